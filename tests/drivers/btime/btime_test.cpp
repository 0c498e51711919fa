// The Burger Time board end to end on synthetic programs: the character
// layer and its transposed window in both flips, sprites wrapping from the
// top edge, the ROM background pages at the scroll extremes, coin interrupts,
// the sound path and the golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/btime.h"
#include "boardvideo/btime.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/btime_scenes.h"
#include "support/golden.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

// Palette RAM bytes as the program writes them: pen k of the characters and
// sprites, pens 8-15 of the background tiles.
const std::vector<uint8_t> kPalette = {0xFF, 0xF8, 0xC7, 0x3F, 0xC0, 0x07, 0x38, 0x00,
                                       0xFE, 0xF7, 0xCF, 0x7F, 0xBF, 0xFD, 0xEF, 0xDF};

uint32_t pen_rgb(int pen) { return btime_ram_rgb(kPalette[size_t(pen)]); }

struct CellX {
    int x, y;
};
CellX cell(int i, bool flip) {
    return flip ? CellX{8 * (i >> 5), 8 * (31 - (i & 31))} : CellX{8 * (31 - (i >> 5)), 8 * (i & 31)};
}

// A video RAM image with the marker character in the given cells.
BtimeScene scene(bool flip, const std::vector<int>& cells) {
    BtimeScene s;
    std::vector<uint8_t> video(0x400, 0);
    for (int i : cells) video[size_t(i)] = 2;
    s.blocks = {{0x0C00, kPalette}, {0x1000, video}};
    if (flip) s.pokes.push_back({0x4002, 1});
    return s;
}

class Btime : public ::testing::Test {
protected:
    void SetUp() override {
        btime_reset_state();
        btime_reset_board_state();
    }
    RunResult run(const BtimeScene& s, int frames, RunOptions ro = {}, const char* name = "btime") {
        ro.frames = frames;
        RunResult r = run_game(name, btime_images(name, game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

RunOptions silent() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

TEST_F(Btime, CellsAndTransposedWritesInBothFlips) {
    // Cells on the corners of the visible area and inside it; a transposed
    // write at offset 0x85 lands in cell (5 x 32) + 4.
    const std::vector<int> cells = {33, 62, 37, 990, 961};
    for (bool flip : {false, true}) {
        SetUp();
        BtimeScene s = scene(flip, cells);
        s.pokes.push_back({0x1800 + 0x85, 1});
        RunResult r = run(s, 3, silent());
        const std::string what = flip ? "flipped" : "upright";
        for (int i : cells) {
            const CellX c = cell(i, flip);
            // Flipped, the character is mirrored in both axes too.
            expect_probes(r, {{c.x + 1, c.y + 1, pen_rgb(flip ? 4 : 1)}, {c.x + 6, c.y + 1, pen_rgb(flip ? 3 : 2)},
                              {c.x + 6, c.y + 6, pen_rgb(flip ? 1 : 4)}},
                          what + " cell " + std::to_string(i));
        }
        const CellX t = cell(5 * 32 + 4, flip);
        expect_probes(r, {{t.x + 3, t.y + 3, pen_rgb(1)}}, what + " transposed");
        const CellX wrong = cell(4 * 32 + 5, flip);
        expect_probes(r, {{wrong.x + 3, wrong.y + 3, pen_rgb(0)}}, what + " untransposed cell");
        // The transposed window reads back the same cell.
        EXPECT_EQ(r.cpu_mem(0, 0x1000 + 5 * 32 + 4), 1) << what;
    }
}

TEST_F(Btime, SpritesWrapFromTheTopEdgeOnly) {
    BtimeScene s = scene(false, {});
    std::vector<uint8_t> video(0x400, 0);
    // Sprite 0 at y -12 (byte 251): its copy 256 lower shows rows 0-3 at the
    // bottom. Sprite 1 at y 239 (byte 0) shows at the bottom and never on top.
    const auto sprite = [&](int n, uint8_t code, uint8_t y, uint8_t x) {
        video[size_t(128 * n)] = 1, video[size_t(128 * n + 32)] = code, video[size_t(128 * n + 64)] = y,
                             video[size_t(128 * n + 96)] = x;
    };
    sprite(0, 0x30, 251, 140);  // x 100
    sprite(1, 0x31, 0, 40);     // x 200
    s.blocks = {{0x0C00, kPalette}, {0x1000, video}};
    RunResult r = run(s, 3, silent());
    expect_probes(r, {{101, 244, pen_rgb(1)}, {109, 247, pen_rgb(2)}, {101, 243, pen_rgb(0)}}, "top sprite's copy");
    expect_probes(r, {{204, 240, pen_rgb(5)}, {204, 8, pen_rgb(0)}, {204, 12, pen_rgb(0)}}, "bottom sprite");
}

TEST_F(Btime, RomBackgroundPagesFollowTheControl) {
    // Page p holds tile p + 1 everywhere, but page 1's tile 0 (top right
    // when upright) is tile 9.
    std::vector<uint8_t> map(0x800);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(i / 256 + 1);
    map[256] = 9;
    const auto tile_rgb = [](int code) { return pen_rgb(8 + 1 + code % 7); };
    // Scroll bits 8-9 come from control bits 0-1: at 0 the first page of
    // the list (1, 2, 3, 0 upright, each OR control bit 2) shows, each 256
    // moves one page on. Flipped, the list is 0, 1, 2, 3.
    struct Case {
        uint8_t control;
        bool flip;
        int page;
    };
    for (const Case c : {Case{0x10, false, 1}, Case{0x14, false, 5}, Case{0x11, false, 2}, Case{0x13, false, 0},
                         Case{0x10, true, 0}, Case{0x16, true, 6}}) {
        SetUp();
        BtimeScene s = scene(c.flip, {37});
        s.tile_map = map;
        s.pokes.push_back({0x4004, c.control});
        RunResult r = run(s, 3, silent());
        const std::string what = "control " + std::to_string(c.control) + (c.flip ? " flipped" : "");
        expect_probes(r, {{100, 100, tile_rgb(c.page + 1)}, {30, 200, tile_rgb(c.page + 1)}}, what);
        // Characters sit over the background with pen 0 clear.
        const CellX k = cell(37, c.flip);
        expect_probes(r, {{k.x + 1, k.y + 1, pen_rgb(c.flip ? 4 : 1)}}, what);
        if (c.control == 0x10 && !c.flip) expect_probes(r, {{244, 9, tile_rgb(9)}, {236, 9, tile_rgb(2)}}, what);
    }
}

TEST_F(Btime, CoinInterruptsOncePerInsertionAndTheSoundPath) {
    BtimeScene s = scene(false, {});
    s.pokes.push_back({0x4003, 0x5A});
    s.pokes.push_back({0x2000, 0x77});  // no route: nothing stored
    s.ay[0] = {{0, 100}, {1, 0}, {7, 0x3E}, {8, 0x0F}};
    s.reads = {0x4000, 0x4001, 0x4002, 0x4003, 0x4004};
    RunOptions ro;
    // Coin 1 held four frames, then coin 2 straight after it: one insertion.
    // Coin 1 again after an idle frame: a second one.
    ro.keys = {{3, VK_COIN1, true}, {6, VK_COIN2, true}, {7, VK_COIN1, false}, {9, VK_COIN2, false},
               {12, VK_COIN1, true}, {13, VK_COIN1, false}, {16, VK_START1, true}, {16, VK_DOWN, true}};
    RunResult r = run(s, 24, ro);
    EXPECT_EQ(btime_word(r, 0, BTIME_IRQS), 2);
    EXPECT_EQ(btime_word(r, 0, BTIME_NMIS), 0);
    EXPECT_NEAR(btime_word(r, 0, BTIME_FRAMES), r.frames_run, 2);
    EXPECT_NEAR(btime_word(r, 1, BTIME_SND_NMIS), 16 * r.frames_run, 16);
    EXPECT_EQ(r.cpu_mem(1, BTIME_SND_IRQS), 1);
    EXPECT_EQ(r.cpu_mem(1, BTIME_SND_LATCH), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0x2000), 0);
    // P1 down and start 1 (active low); the dip defaults with the vblank bit clear.
    EXPECT_EQ(r.cpu_mem(0, BTIME_READS + 0), 0xF7);
    EXPECT_EQ(r.cpu_mem(0, BTIME_READS + 2) & 0x3F, 0x3E);
    EXPECT_EQ(r.cpu_mem(0, BTIME_READS + 3) & 0x7F, 0x3F);
    EXPECT_EQ(r.cpu_mem(0, BTIME_READS + 4), 0x1F);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
}

TEST(BtimeControls, ARepeatedValueMarksNothingDirty) {
    std::vector<uint8_t> dirty(0x400, 0);
    uint8_t* const saved = video_dirty_cells;
    const int32_t saved_size = videoram_size;
    video_dirty_cells = dirty.data();
    videoram_size = 0x400;
    const auto all = [&](uint8_t v) { return std::all_of(dirty.begin(), dirty.end(), [v](uint8_t d) { return d == v; }); };
    for (auto control : {btime_screen_control_w, zoar_video_control_w}) {
        btime_reset_state();
        std::fill(dirty.begin(), dirty.end(), 0);
        control(0, 0x91);
        EXPECT_TRUE(all(1));
        std::fill(dirty.begin(), dirty.end(), 0);
        control(0, 0x91);
        EXPECT_TRUE(all(0));
        control(0, 0x90);
        EXPECT_TRUE(all(1));
    }
    // zoar's control: flip in bit 7, colour bank from bits 4-5.
    EXPECT_EQ(btime_flip_screen, 0x80);
    EXPECT_EQ(btime_colour_bank, 2);
    // Turning the background off redraws every cell; other changes do not.
    std::fill(dirty.begin(), dirty.end(), 0);
    btime_background_control_w(0, 0x10);
    btime_background_control_w(0, 0x14);
    EXPECT_TRUE(all(0));
    btime_background_control_w(0, 0);
    EXPECT_TRUE(all(1));
    video_dirty_cells = saved;
    videoram_size = saved_size;
    btime_reset_state();
}

TEST_F(Btime, GoldenPicture) {
    std::vector<uint8_t> map(0x800);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t((i * 7 + i / 16) % 13);
    std::vector<uint8_t> video(0x400, 0);
    for (int i : {37, 70, 300, 600, 990}) video[size_t(i)] = 2;
    for (int i = 400; i < 420; i++) video[size_t(i)] = 1;
    video[0] = 1, video[32] = 0x30, video[64] = 100, video[96] = 120;
    video[128] = 5, video[160] = 0x31, video[192] = 200, video[224] = 30;
    BtimeScene s;
    s.blocks = {{0x0C00, kPalette}, {0x1000, video}};
    s.tile_map = map;
    s.pokes = {{0x4004, 0x10}};
    RunOptions ro = silent();
    ro.png_device_path = "\\btime.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/btime_golden.png"), "");
}

}  // namespace
