// The Goindol board end to end: the layer writers' dirty cells, the bank
// port's ROM bank and front element half, the front layer's scroll and
// transparent colour 0, the sprites' hiding rules and stacked halves, the
// sound CPU's SSG tone and IRQ rate, both entries and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/goindol.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/goindol.h"
#include "support/board_harness.h"
#include "support/goindol_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// The board state is reset first because the tests share one process and latches or dirty-cell
// counts could otherwise carry over from an earlier scene. `frames` overrides whatever `ro.frames`
// held, and a failed run is reported but still returned, so the caller's own checks go on.
RunResult run(const GoindolScene& s, int frames, RunOptions ro = {}, const char* name = "goindol") {
    goindol_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game(name, goindol_images(game_list[find_game(name)], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// For tests that look only at memory or the picture; the sound test must use the default options,
// since it measures `pcm`.
RunOptions quiet() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

// Each cell takes two bytes, so cell 70's colour byte is at 0xD800 + 140 = 0xD88C. The late poke
// writes either the 0x08 already there, which must redraw nothing, or 0x10, which must redraw
// exactly one cell.
TEST(GoindolLayers, AnUnchangedByteLeavesItsCellClean) {
    for (uint8_t late : {uint8_t{0x08}, uint8_t{0x10}}) {
        GoindolScene s;
        s.cell(0xD800, 70, 0x08, 1);
        s.main.late_pokes = {{0xD800 + 2 * 70, late}};
        uint32_t before = 0;
        RunOptions ro = quiet();
        ro.on_frame = [&before] {
            // The snapshot has to fall after the first full draw and before the late poke; the
            // 2048 checked below is two layers of 1024 cells.
            if (current_frame_number() == 2) before = goindol.cells_drawn;
        };
        run(s, 6, ro);
        EXPECT_EQ(before, 2048u);
        EXPECT_EQ(goindol.cells_drawn - before, late == 0x08 ? 0u : 1u) << int(late);
    }
}

// The port value holds two fields: bits 0-1 pick the ROM bank and bit 4 the front element half.
// 0x13 therefore reads back 0xB3 and shows pen 2 of colour 1 (entry 8 + 2 = 10), while 0x01 gives
// 0xB1 and entry 9.
TEST(GoindolBank, Write0x13MapsBank3AndTheFrontLayersSecondHalf) {
    for (uint8_t bank : {uint8_t{0x01}, uint8_t{0x13}}) {
        GoindolScene s;
        s.poke(0xC810, bank);
        s.main.reads = {0x8000};
        s.cell(0xE800, 5 * 32 + 4, 0x08, 1);  // front element 1 (0x801 with the bank bit), colour 1
        RunResult r = run(s, 3, quiet());
        EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xB0 + (bank & 3));
        EXPECT_EQ(r.rgb(4 * 8 + 3, 5 * 8 + 3), goindol_colour(8 + (bank & 0x10 ? 2 : 1))) << int(bank);
    }
}

TEST(GoindolLayers, TheFrontLayerScrollsOverTheBackWithColour0Clear) {
    GoindolScene s;
    s.cell(0xD800, 5 * 32 + 4, 0x10, 1);   // back: colour 2 at (32, 40)
    s.cell(0xE800, 5 * 32 + 10, 0x18, 1);  // front: colour 3 at (80, 40)
    // 0xC830 scrolls x and 0xC820 scrolls y, so the front cell at (80, 40) lands at (64, 32),
    // clear of the back cell being probed.
    s.poke(0xC830, 16), s.poke(0xC820, 8);
    RunResult r = run(s, 3, quiet());
    EXPECT_EQ(r.rgb(4 * 8 + 3, 5 * 8 + 3), goindol_colour(17)) << "the back layer shows through colour 0";
    EXPECT_EQ(r.rgb(80 - 16 + 3, 40 - 8 + 3), goindol_colour(25)) << "moved left 16 and up 8";
}

TEST(GoindolSprites, HiddenAtYUpTo7AndXFrom248AndDrawnInTwoHalves) {
    const struct {
        uint8_t x, y;
        bool shown;
    } cases[] = {{100, 120, true}, {100, 7, false}, {100, 8, true}, {248, 120, false}, {247, 120, true}};
    for (const auto& c : cases) {
        GoindolScene s;
        const uint8_t bytes[4] = {c.x, c.y, 0x08, 3};  // element pair 6/7, colour 1
        for (int i = 0; i < 4; i++) s.poke(uint16_t(0xE000 + i), bytes[i]);
        RunResult r = run(s, 3, quiet());
        const int top = 240 - c.y;
        const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(r.rgb(c.x + 3, top + 3), c.shown ? goindol_colour(8 + 3) : goindol_colour(0)) << what;
        if (top + 11 <= 239) {
            EXPECT_EQ(r.rgb(c.x + 3, top + 11), c.shown ? goindol_colour(8 + 4) : goindol_colour(0)) << what;
        }
    }
    // Bank 1 (0xD000) draws from the back set.
    GoindolScene s;
    // Byte 0x10 is colour 2, so the upper half's pen 3 gives entry 19.
    const uint8_t bytes[4] = {60, 120, 0x10, 3};
    for (int i = 0; i < 4; i++) s.poke(uint16_t(0xD000 + i), bytes[i]);
    RunResult r = run(s, 3, quiet());
    EXPECT_EQ(r.rgb(63, 123), goindol_colour(16 + 3));
}

TEST(GoindolSound, TheSsgToneAndFourIrqsAFrame) {
    GoindolScene s;
    s.poke(0xC800, 40);
    RunResult r = run(s, 12);
    EXPECT_EQ(r.cpu_mem(1, 0xC004), 40);
    EXPECT_NEAR(cpu_word(r, 1, 0xC002), 4 * r.frames_run, 4);
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // The expected period is 32 x 40 / 2,000,000 s = 0.64 ms, about 1562.5 Hz, converted to
    // samples.
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 32.0 * 40 / 2000000.0, 0.3);
}

TEST(GoindolFamily, BothEntriesStartAndTheirInputListsAreSound) {
    for (const char* name : {"goindol", "homo"}) {
        GoindolScene s;
        s.main.reads = {0xF000};
        RunResult r = run(s, 3, quiet(), name);
        EXPECT_GE(cpu_word(r, 0, scene_irq_count(s.main)), 2) << name;
        // The two entries' values at 0xF000 differ only in bit 6.
        EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), std::string(name) == "goindol" ? 0xCE : 0x8E) << name;
    }
    EXPECT_EQ(input_list_problem(input_ports_goindol, 2), "");
    EXPECT_EQ(input_list_problem(input_ports_homo, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_goindol), 5);
}

TEST(GoindolFamily, GoldenPicture) {
    GoindolScene s;
    for (int n = 0; n < 1024; n += 3) s.cell(0xD800, n, uint8_t((n & 31) << 3), 1);
    for (int n = 1; n < 1024; n += 11) s.cell(0xE800, n, uint8_t(((n >> 5) & 31) << 3), 1);
    const uint8_t sp[8] = {60, 120, 0x28, 3, 150, 90, 0x48, 3};
    for (int i = 0; i < 8; i++) s.poke(uint16_t(0xE000 + i), sp[i]);
    // Scrolls that aren't multiples of 8 make front cells straddle back cells, so the picture also
    // covers partial overlap.
    s.poke(0xC830, 4), s.poke(0xC820, 2);
    RunOptions ro = quiet();
    ro.png_device_path = "\\goindol.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/goindol_golden.png"), "");
}

}  // namespace
