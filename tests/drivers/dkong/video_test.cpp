// Donkey Kong board video end to end: PROM colours with the colour code per
// 4-row band, the palette bank, the flip that turns characters and sprites,
// the sprites, Radar Scope's radar grid and stars, and one golden picture
// each of dkong and radarscp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boardsound/dkong.h"
#include "boardvideo/dkong.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/dkong.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/golden.h"
#include "support/probes.h"
#include "video/bitmap.h"
#include "video/generic.h"

namespace video_test {

namespace {

using namespace vt;

int bit(uint8_t v, int n) { return (v >> n) & 1; }

// Palette entry n as the inverted resistor sums of the two PROMs.
uint32_t colour(int n) {
    const uint8_t a = dkong_prom_byte(n), b = dkong_prom_byte(0x100 + n);
    const uint32_t r = 255 - (0x21 * bit(b, 1) + 0x47 * bit(b, 2) + 0x97 * bit(b, 3));
    const uint32_t g = 255 - (0x21 * bit(a, 2) + 0x47 * bit(a, 3) + 0x97 * bit(b, 0));
    const uint32_t bl = 255 - (0x55 * bit(a, 0) + 0xAA * bit(a, 1));
    return r << 16 | g << 8 | bl;
}

uint32_t cell_rgb(int sx, int sy, int code, int x, int y, int bank) {
    return colour(4 * (dkong_cell_colour(sx, sy) + 16 * bank) + dkong_char_pen(code, x, y));
}

void fresh() {
    dkong_video_reset_for_test();
    dkong_sound_reset_for_test();
}

RunResult run(const char* game, const DkongScene& sc, RunOptions ro = {}) {
    fresh();
    if (ro.frames == 30) ro.frames = 8;
    RunResult r = run_game(game, dkong_images(game_list[find_game(game)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The marker sprite (code 6) at (60, 100) in colour 2, and a solid sprite
// with Y 0.
DkongScene sprite_scene() {
    DkongScene sc;
    sc.cells = {{5 * 32 + 3, 4}};  // the marker character at (3, 5)
    sc.sprites = {{100, 6, 2, 60}, {0, 5, 3, 120}};
    return sc;
}

TEST(DkongVideo, CharactersTakeTheColourCodeOfTheirBand) {
    for (int bank = 0; bank < 2; bank++) {
        DkongScene sc;
        // 0x03 at 0x7D86 sets bank bit 0 only; 0x7D87 stays 0.
        if (bank) sc.pokes = {{0x7D86, 0x03}};
        RunResult r = run("dkong", sc);
        const auto want = [&](int x, int y) {
            return cell_rgb(x / 8, y / 8, dkong_fill_code(x / 8, y / 8), x % 8, y % 8, bank);
        };
        EXPECT_EQ(picture_differences(r, {1, 256, 7, 16, 240, 5}, want, "bank " + std::to_string(bank)), 0);
        EXPECT_EQ(dkong_video_state().palette_bank, bank);
    }
}

TEST(DkongVideo, ZeroAtTheFlipRegisterTurnsCharactersAndSprites) {
    for (int flipped = 0; flipped < 2; flipped++) {
        DkongScene sc = sprite_scene();
        sc.pokes = {{0x7D82, static_cast<uint8_t>(!flipped)}};
        RunResult r = run("dkong", sc);
        const int cc = dkong_cell_colour(3, 5);
        const uint32_t spr3 = colour(4 * 2 + 3), spr1 = colour(4 * 2 + 1), spr2 = colour(4 * 2 + 2);
        if (!flipped) {
            expect_probes(r,
                          {{24, 40, colour(4 * cc + 3)}, {25, 40, colour(4 * cc + 1)}, {24, 41, colour(4 * cc + 2)},
                           {52, 147, spr3}, {53, 147, spr1}, {52, 148, spr2}},
                          "unflipped");
        } else {
            // The cell lands at (28, 26); the sprite at (248 - X, Y - 7), both mirrored.
            expect_probes(r,
                          {{231, 215, colour(4 * cc + 3)}, {230, 215, colour(4 * cc + 1)},
                           {231, 214, colour(4 * cc + 2)}, {203, 108, spr3}, {202, 108, spr1}, {203, 107, spr2}},
                          "flipped");
        }
        EXPECT_EQ(dkong_video_state().flip_screen, flipped);
    }
}

TEST(DkongVideo, ABankWriteOfTheSameValueMarksNothingDirty) {
    std::vector<int> dirty;
    RunOptions ro;
    ro.on_frame = [&] {
        if (current_frame_number() != 4 || !dirty.empty()) return;
        auto count = [] {
            int n = 0;
            for (int i = 0; i < videoram_size; i++) n += video_dirty_cells[i];
            return n;
        };
        std::memset(video_dirty_cells, 0, static_cast<size_t>(videoram_size));
        dkong_palette_select_w(0, 0x03);  // bit 0 already set
        dirty.push_back(count());
        dkong_palette_select_w(1, 0x02);  // data bit 0 clear: bit 1 stays clear
        dirty.push_back(count());
        dkong_char_bank_w(0, 0);
        dirty.push_back(count());
        dkong_palette_select_w(1, 0x01);
        dirty.push_back(count());
    };
    DkongScene sc;
    sc.pokes = {{0x7D86, 0x03}};
    run("dkong", sc, ro);
    EXPECT_EQ(dirty, (std::vector<int>{0, 0, 0, 0x400}));
}

// The radar table's upper half drives the unflipped screen: every row has a
// radar point at x 20 and 80 and a star at x 40.
std::vector<uint8_t> radar_table() {
    std::vector<uint8_t> t(0x800, 0);
    for (size_t i = 0; i < 0x400; i++) t[0x400 + i] = std::vector<uint8_t>{0x05, 0x8A, 0x14}[i % 3];
    return t;
}

TEST(RadarscpVideo, RadarPointsNeedTheEnableAndTurnBlueAtThePenWrite) {
    struct Row {
        uint8_t enable;
        bool pen_write;
        bool drawn;
    } rows[] = {{0, true, false}, {1, false, true}, {1, true, true}};
    for (const Row& row : rows) {
        DkongScene sc;
        sc.radar = radar_table();
        sc.pokes = {{0x7D81, row.enable}};
        if (row.pen_write) sc.pokes.push_back({0x7C80, 0x00});
        RunResult r = run("radarscp", sc);
        for (int y : {16, 100, 239}) {
            const uint32_t background = cell_rgb(20 / 8, y / 8, dkong_fill_code(20 / 8, y / 8), 20 % 8, y % 8, 0);
            const uint32_t got = r.rgb(20, y);
            if (!row.drawn)
                EXPECT_EQ(got, background) << "y " << y;
            else if (row.pen_write)
                EXPECT_EQ(got, 0x0000FFu) << "y " << y;
            else
                EXPECT_NE(got, background) << "y " << y;
            if (row.drawn) {
                EXPECT_EQ(r.rgb(80, y), got) << "y " << y;
            }
        }
    }
}

// Stars blink: each is shown on about half of the frames, and the same in
// every run (the generator is seeded at machine start).
TEST(RadarscpVideo, StarsShowOnAboutHalfTheFramesTheSameInEveryRun) {
    auto stars = [] {
        std::string shown;
        RunOptions ro;
        ro.frames = 60;
        ro.on_frame = [&] {
            if (current_frame_number() < 3) return;
            shown += pixel_read_current(Machine->scrbitmap, 40, 120) == Machine->pens[256] ? '*' : '.';
        };
        DkongScene sc;
        sc.radar = radar_table();
        run("radarscp", sc, ro);
        return shown;
    };
    const std::string first = stars();
    const auto on = std::count(first.begin(), first.end(), '*');
    EXPECT_GT(on, static_cast<long>(first.size() / 4)) << first;
    EXPECT_LT(on, static_cast<long>(first.size() * 3 / 4)) << first;
    EXPECT_EQ(stars(), first);
}

// A table whose x values keep rising wraps too rarely to reach the last
// visible row: the walk ends at the region's end.
TEST(RadarscpVideo, TheWalkStopsAtTheEndOfTheTable) {
    DkongScene sc;
    sc.radar.resize(0x800);
    for (size_t i = 0; i < sc.radar.size(); i++) sc.radar[i] = static_cast<uint8_t>(i & 0x7F);
    sc.pokes = {{0x7D81, 1}, {0x7C80, 0}};
    RunResult r = run("radarscp", sc);
    EXPECT_EQ(r.rgb(0, 16), 0x0000FFu);
    EXPECT_EQ(r.rgb(4, 16 + 7), 0x0000FFu) << "eight rows drawn from 0x400 bytes";
    EXPECT_NE(r.rgb(4, 16 + 8), 0x0000FFu);
}

TEST(DkongVideo, GoldenPictures) {
    struct Row {
        const char* game;
        const char* file;
    } rows[] = {{"dkong", "dkong_golden.png"}, {"radarscp", "radarscp_golden.png"}};
    for (const Row& row : rows) {
        DkongScene sc = sprite_scene();
        sc.sprites.push_back({180, 0x85, 0x47, 200});  // solid, flipped Y, code 0x85 & 0x7F + 0x80 = 0x85
        sc.sprites.push_back({150, 6, 0x81, 120});     // the marker mirrored
        sc.radar = radar_table();
        sc.pokes = {{0x7D81, 1}, {0x7C80, 0}};
        RunOptions ro;
        ro.png_device_path = std::string("\\") + row.game + ".png";
        RunResult r = run(row.game, sc, ro);
        ASSERT_FALSE(r.png.empty()) << r.output;
        EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/" + row.file), "") << row.game;
    }
}

}  // namespace

}  // namespace video_test
