// Irem M107 board end to end on synthetic V33 programs: the four playfields,
// tile priority and sprites by probes, firebarr's line-118 interrupt, and
// dsoccr94 drawing its screen on skipped frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardlogic/m92.h"
#include "boardvideo/m107.h"
#include "ceshell/pacing.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/machine.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m92_scenes.h"

extern const GameEntry driver_firebarr;
extern const GameEntry driver_dsoccr94;

namespace {

uint8_t pen(int set, int n, int x, int y) {
    return set == 0 ? vt::m72_tile_pen(n, x, y) : vt::m72_sprite_pen(n, x, y);
}

constexpr uint32_t PALETTE = 0xF9000;
void colour(vt::V33Scene& s, int c, int r, int g, int b) {
    const uint16_t w = vt::xbgr555(r, g, b);
    s.pokes.push_back({PALETTE + 2 * uint32_t(c), uint8_t(w)});
    s.pokes.push_back({PALETTE + 2 * uint32_t(c) + 1, uint8_t(w >> 8)});
}
void tile(vt::V33Scene& s, uint32_t page, int col, int row, int code, uint8_t b2, uint8_t b3) {
    const uint32_t at = 0xD0000 + page + 4 * uint32_t(col) + 256 * uint32_t(row);
    s.pokes.push_back({at, uint8_t(code)}), s.pokes.push_back({at + 1, uint8_t(code >> 8)});
    s.pokes.push_back({at + 2, b2}), s.pokes.push_back({at + 3, b3});
}

// D red with playfield C's green stripe, a marker on B, two tiles on A (the
// pen-9 one with priority 1) around a pass-0 sprite. Bases: A 0xC000,
// B 0x8000, C 0x4000, D 0.
vt::V33Scene scene(int vector_base) {
    vt::V33Scene s;
    s.vector_base = vector_base;
    colour(s, 17, 31, 0, 0), colour(s, 18, 0, 31, 0);
    colour(s, 33, 0, 0, 31), colour(s, 34, 31, 31, 0), colour(s, 35, 31, 31, 31);
    colour(s, 48 + 5, 31, 0, 31), colour(s, 48 + 9, 0, 31, 31);
    for (int p = 1; p < 16; p++) colour(s, 64 + p, 2 * p, 31 - p, p);
    s.fills.push_back({0xD0000, 4096, 1, 1});
    for (int row = 0; row < 64; row++) tile(s, 0x4000, 30, row, 2, 1, 0);
    tile(s, 0x8000, 20, 30, 16, 2, 0);
    tile(s, 0xC000, 25, 25, 5, 3, 0);
    tile(s, 0xC000, 26, 26, 9, 3, 0x02);
    const int sx = 200 + 16, sy = 496 - 200;
    const uint8_t sp[8] = {uint8_t(sy), uint8_t(sy >> 8), 1, 0, 4, 0, uint8_t(sx), uint8_t(sx >> 8)};
    for (int i = 0; i < 8; i++) s.pokes.push_back({0xF8000 + uint32_t(i), sp[i]});
    s.start = {{0x91, 12}, {0x93, 8}, {0x95, 4}, {0x97, 0}, {0xB0, 0}};
    return s;
}

uint32_t sprite_rgb(int p) { return vt::rgb555(2 * p, 31 - p, p); }

TEST(M107, Dsoccr94PictureAndVblank) {
    m107_reset_state();
    vt::RunOptions ro;
    ro.frames = 10;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    ro.png_device_path = "\\dsoccr94.png";
    ro.keys = {{6, vt::VK_START1, true}, {6, vt::VK_LEFT, true}};  // held to the end
    vt::RunResult r = vt::run_game("dsoccr94", vt::v33_images("dsoccr94", scene(128), pen), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, 0xE0000 + vt::V33_VBLANKS), r.frames_run, 2);
    EXPECT_FALSE(r.pcm.empty());
    EXPECT_TRUE(std::all_of(r.pcm.begin(), r.pcm.end(), [](int16_t v) { return v == 0; }));  // no sound section
    EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_INPUTS + 2), 0xFE);  // start 1; bit 7 outside the vblank phase
    EXPECT_EQ(r.ram(0, 0xE0000 + vt::V33_INPUTS + 0), 0xFD);  // left
    EXPECT_EQ(r.rgb(150, 150), vt::rgb555(31, 0, 0));
    EXPECT_EQ(r.rgb(241, 150), vt::rgb555(0, 31, 0));       // C: 1 right
    EXPECT_EQ(r.rgb(159, 240), vt::rgb555(31, 31, 31));     // B: 1 left
    EXPECT_EQ(r.rgb(164, 240), vt::rgb555(0, 0, 31));
    EXPECT_EQ(r.rgb(202, 202), sprite_rgb(2));              // A priority 0 under the sprite
    EXPECT_EQ(r.rgb(208, 210), vt::rgb555(0, 31, 31));      // A priority 1 over it
    EXPECT_EQ(r.rgb(214, 202), sprite_rgb(2));
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/dsoccr94_golden.png"), "");
}

// firebarr (vector base 32): the line-118 vector every frame beside the
// vblank one, with no raster line set.
TEST(M107, FirebarrLine118InterruptEveryFrame) {
    std::vector<const GameEntry*> list = vt::program_list_with({&driver_firebarr});
    game_list = list.data();
    m107_reset_state();
    vt::RunOptions ro;
    ro.frames = 10;
    ro.sound = false;
    ro.capture_ranges = {{0, 0xE2000, 0xE203F}};
    vt::RunResult r = vt::run_game("firebarr", vt::v33_images("firebarr", scene(32), pen), ro);
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    const int vblanks = r.word(0, 0xE0000 + vt::V33_VBLANKS);
    EXPECT_GE(vblanks, 7);
    EXPECT_NEAR(r.word(0, 0xE0000 + vt::V33_SPRITES), vblanks, 1);
    EXPECT_EQ(r.word(0, 0xE0000 + vt::V33_RASTERS), 0);
}

// A frame the pacing skips: dsoccr94's vblank generator still draws the
// screen (a pixel spoiled before it is drawn again), the M92 one does not.
// The generators are called between frames, with frame skipping turned to
// its highest level for the call.
TEST(M107, Dsoccr94DrawsSkippedFrames) {
    auto redraws = [](const char* game, int vector_base, int32_t (*generator)()) {
        int result = -1;
        vt::RunOptions ro;
        ro.frames = 12;
        ro.sound = false;
        ro.capture_memory = false;
        ro.on_frame = [&] {
            Bitmap* b = Machine->scrbitmap;
            if (!b || current_frame_number() < 4 || result >= 0) return;
            pacing_frameskip_dec(), pacing_frameskip_dec();  // manual, highest level
            if (pacing_frame_skipped()) {
                auto pixel = [&]() -> uint32_t {
                    return b->depth == 16 ? reinterpret_cast<uint16_t*>(b->line[150])[150] : b->line[150][150];
                };
                const uint32_t drawn = pixel();
                if (b->depth == 16) reinterpret_cast<uint16_t*>(b->line[150])[150] = uint16_t(drawn ^ 0xFF);
                else b->line[150][150] = uint8_t(drawn ^ 0xFF);
                generator();
                result = pixel() == drawn ? 1 : 0;
            }
            pacing_frameskip_inc(), pacing_frameskip_inc();  // back to no skipping
        };
        vt::RunResult r = vt::run_game(game, vt::v33_images(game, scene(vector_base), pen), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return result;
    };
    EXPECT_EQ(redraws("dsoccr94", 128, m107_vblank_interrupt), 1);
    EXPECT_EQ(redraws("bmaster", 128, m92_vblank_interrupt), 0);
}

TEST(M107Entries, InputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(driver_firebarr.input_ports), "");
    EXPECT_EQ(vt::input_list_problem(driver_dsoccr94.input_ports), "");
    EXPECT_EQ(vt::input_list_ports(driver_dsoccr94.input_ports), 8);
}

}  // namespace
