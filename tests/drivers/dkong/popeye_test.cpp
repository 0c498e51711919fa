// The Popeye board end to end (on popeyebl, the working set): the nibble
// background written a nibble at a time, shown only while scroll x is not 0
// and then 398 pixels on with the characters drawn over the sprites, the
// block rows never painted, the dip-switch select on the AY's port A, two
// NMIs a frame, and a golden picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boardvideo/popeye.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/popeye.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/z80_board_scene.h"
#include "video/generic.h"

namespace popeye_test {

namespace {

using namespace vt;

int bit(uint8_t v, int n) { return (v >> n) & 1; }

uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }
uint32_t background_colour(int n) {
    const uint8_t p = popeye_prom_byte(n);
    return rgb(0x1C * bit(p, 0) + 0x31 * bit(p, 1) + 0x47 * bit(p, 2), 0x1C * bit(p, 3) + 0x31 * bit(p, 4) + 0x47 * bit(p, 5),
               0x31 * bit(p, 6) + 0x47 * bit(p, 7));
}
uint32_t char_colour(int l) {
    const uint8_t p = popeye_prom_byte(0x20 + l);
    return rgb(0x21 * bit(p, 0) + 0x47 * bit(p, 1) + 0x97 * bit(p, 2), 0x21 * bit(p, 3) + 0x47 * bit(p, 4) + 0x97 * bit(p, 5),
               0x47 * bit(p, 6) + 0x97 * bit(p, 7));
}
uint32_t sprite_colour(int m) {
    const uint8_t a = popeye_prom_byte(0x40 + m), b = popeye_prom_byte(0x140 + m);
    return rgb(0x21 * bit(a, 0) + 0x47 * bit(a, 1) + 0x97 * bit(a, 2), 0x21 * bit(a, 3) + 0x47 * bit(b, 0) + 0x97 * bit(b, 1),
               0x47 * bit(b, 2) + 0x97 * bit(b, 3));
}

// The character layer's colour at a screen point.
uint32_t char_at(int x, int y) {
    const int c = x / 16, r = (y + 16) / 16;
    return popeye_cell_code(c, r) ? char_colour((r * 32 + c) % 16) : background_colour(0);
}

RunResult run(const PopeyeScene& sc, const std::function<void(int)>& at_frame = {}, int frames = 6,
              RunOptions ro = {}) {
    popeye_video_reset_for_test();
    popeye_board_reset_for_test();
    ro.frames = frames;
    if (at_frame) ro.on_frame = [&] {
        if (current_frame_number() >= 2) at_frame(current_frame_number());
    };
    RunResult r = run_game("popeyebl", popeye_images(game_list[find_game("popeyebl")], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// A solid sprite at (193, 296) covering cells (12, 19) (code 0) and (13, 19)
// (code 1).
PopeyeScene sprite_scene(uint8_t scroll_x) {
    PopeyeScene sc;
    sc.scroll_x = scroll_x;
    sc.scroll_y = 250;
    sc.sprites = {{100, 100, 1, 0}};
    return sc;
}

TEST(PopeyeVideo, ScrollX0HidesTheBackgroundAndTheCharactersAreOpaque) {
    RunResult r = run(sprite_scene(0));
    const uint32_t sprite = sprite_colour(3);
    const auto want = [&](int x, int y) {
        if (x >= 193 && x < 209 && y >= 296 && y < 312) return sprite;
        return char_at(x, y);
    };
    EXPECT_EQ(picture_differences(r, {1, 512, 7, 16, 464, 5}, want, "scroll x 0"), 0);
}

TEST(PopeyeVideo, ScrollX1ShowsTheBackground398PixelsOnUnderTheCharacters) {
    RunResult r = run(sprite_scene(1));
    const uint32_t sprite = sprite_colour(3);
    const auto want = [&](int x, int y) {
        const int c = x / 16, row = (y + 16) / 16;
        if (popeye_cell_code(c, row)) return char_at(x, y);
        if (x >= 193 && x < 209 && y >= 296 && y < 312) return sprite;
        // Background bitmap point (x - 398, y - 12): block column bx / 8,
        // block row (by + 16) / 8, top four rows the low nibble.
        const int bx = x - 398, by = y - 12;
        if (bx < 0) return 0xFFFFFFFFu;  // not checked
        const int n = ((by + 16) / 8) * 64 + bx / 8;
        const int nibble = (by % 8) < 4 ? popeye_block(n) & 0x0F : popeye_block(n) >> 4;
        return background_colour(nibble);
    };
    int wrong = 0;
    for (int y = 32; y < 464; y += 3)
        for (int x = 1; x < 512; x += 5) {
            const uint32_t w = want(x, y);
            if (w != 0xFFFFFFFFu && r.rgb(x, y) != w && wrong++ < 5)
                ADD_FAILURE() << x << "," << y << std::hex << " got " << r.rgb(x, y) << " want " << w;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.rgb(200, 300), sprite) << "under a code-0 cell";
    EXPECT_EQ(r.rgb(208, 300), char_at(208, 300)) << "the character over the sprite";
}

// A character written while scroll x is not 0 (the layer then drawn
// straight onto the screen) stays due for the layer's own bitmap: back at
// scroll x 0 it shows.
TEST(PopeyeVideo, ACharacterWrittenWhileScrolledShowsBackAtScrollX0) {
    PopeyeScene sc = sprite_scene(1);
    sc.sprites.clear();
    const int cell = 10 * 32 + 25;  // code 0 in the scene
    RunResult r = run(sc, [&](int f) {
        if (f == 4) generic_videoram_w(cell, 1);
        if (f == 6) popeye_scroll[0] = 0;
    }, 9);
    const auto want = [&](int x, int y) {
        if (x / 16 == 25 && (y + 16) / 16 == 10) return char_colour(cell % 16);
        return char_at(x, y);
    };
    EXPECT_EQ(picture_differences(r, {1, 512, 7, 16, 464, 5}, want, "scroll x back to 0"), 0);
}

TEST(PopeyeVideo, NibbleWritesAndTheBlockRowsNeverPainted) {
    std::vector<int> seen;
    run(sprite_scene(1), [&](int f) {
        if (f != 4) return;
        // Rows 0-1 and 62-63 are never visited; rows 2-3 are visited but lie
        // above the visible area, so they stay unpainted.
        seen.push_back(popeye_background_dirty[0] + popeye_background_dirty[127] + popeye_background_dirty[0xF80] +
                       popeye_background_dirty[0xFFF]);
        seen.push_back(popeye_background_dirty[128] + popeye_background_dirty[0x200]);
        const uint8_t before = popeye_background_ram[0x10];
        popeye_background_w(0x10, 0x85);
        seen.push_back(popeye_background_ram[0x10]);
        seen.push_back(before & 0x0F);
        seen.push_back(popeye_background_dirty[0x10]);
        popeye_background_dirty[0x10] = 0;
        popeye_background_w(0x10, 0x85);
        seen.push_back(popeye_background_dirty[0x10]);
    });
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0], 4);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(seen[2], 0x50 | seen[3]) << "high nibble 5, low nibble kept";
    EXPECT_EQ(seen[4], 1);
    EXPECT_EQ(seen[5], 0) << "the same value again marks nothing";
}

TEST(PopeyeBoard, DipSelectPicksTheBitOfPort4ReadAsBit7) {
    std::vector<uint32_t> reads;
    run(PopeyeScene{}, [&](int f) {
        if (f != 3) return;
        for (uint32_t s = 0; s < 8; s++) {
            popeye_dsw_select_w(0, (s << 1) | 0xF1);  // only bits 1-3 count
            reads.push_back(popeye_dsw_r(0));
        }
    });
    // Port 4 defaults to 0x3D; port 3 to 0x0F.
    ASSERT_EQ(reads.size(), 8u);
    for (uint32_t s = 0; s < 8; s++) EXPECT_EQ(reads[s], 0x0Fu | ((0x3Du >> s) & 1) << 7) << s;
}

TEST(PopeyeBoard, TwoNmisAFrameAndTheEntries) {
    RunResult r = run(PopeyeScene{}, {}, 12);
    EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(popeye_board_scene(PopeyeScene{}))), 2 * r.frames_run, 2);
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
    } rows[] = {{"popeye", "", GAME_BROKEN | GAME_NO_COCKTAIL_FLIP},
                {"popeye2", "popeye", GAME_BROKEN | GAME_NO_COCKTAIL_FLIP},
                {"popeyebl", "popeye", GAME_NO_COCKTAIL_FLIP}};
    for (const Row& row : rows) {
        const GameEntry* g = game_list[find_game(row.name)];
        EXPECT_STREQ(g->clone_of->name ? g->clone_of->name : "", row.parent);
        EXPECT_EQ(g->flags, row.flags);
    }
    EXPECT_EQ(input_list_problem(input_ports_popeye, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_popeye), 5);
}

TEST(PopeyeVideo, GoldenPicture) {
    PopeyeScene sc = sprite_scene(1);
    sc.sprites.push_back({180, 60, 0x82, 0x0B});  // the marker, mirrored both ways, colour 3
    RunOptions ro;
    ro.png_device_path = "\\popeyebl.png";
    RunResult r = run(sc, {}, 6, ro);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/popeyebl_golden.png"), "");
}

}  // namespace

}  // namespace popeye_test
