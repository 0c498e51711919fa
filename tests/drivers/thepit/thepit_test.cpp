// The Pit board end to end: the PROM palette with its primaries, the
// scrolled character layer under both flips, each cell's background
// primary, the second pass over low-priority sprites, sprite placement, the
// joystick port swapped by the x flip, the sound enable, the Intrepid
// graphics bank (stored but unused on Super Mouse), a character set without
// a blank element, the input lists, the golden picture and every entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boardvideo/thepit.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/thepit.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "support/thepit_scenes.h"

namespace {

using namespace vt;

RunResult run(const ThepitScene& sc, int frames = 4, RunOptions ro = {}, const char* name = "thepit") {
    thepit_reset_state();
    ro.frames = frames;
    RunResult r = run_game(name, thepit_images(game_list[find_game(name)], sc), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Every cell code 0 (blank) on black, no scroll.
ThepitScene blank() {
    ThepitScene sc;
    sc.video.assign(0x400, 0);
    sc.colours.assign(0x400, 0x80);
    sc.attributes.assign(64, 0);
    return sc;
}

// What the standard cells show at (x, y); `turn` gives the pen of a solid code.
uint32_t standard(int x, int y, bool fx, bool fy, int granularity = 4, int (*turn)(int) = nullptr) {
    const int col = fx ? 31 - x / 8 : x / 8;
    const int s = thepit_scroll(col);
    const int ty = fy ? (y - s) & 255 : (y + s) & 255;
    const int row = fy ? 31 - ty / 8 : ty / 8;
    const int j = row * 32 + col;
    const int pen = turn ? turn(thepit_cell_code(j)) : thepit_cell_code(j);
    return thepit_rgb(8 + granularity * (thepit_cell_colour(j) & 7) + pen);
}

TEST(ThepitScreen, ScrolledColumnsUnderBothFlips) {
    for (int flips = 0; flips < 3; flips++) {
        ThepitScene sc;
        sc.flip_x = flips == 1;
        sc.flip_y = flips == 2;
        RunResult r = run(sc);
        const auto want = [&](int x, int y) { return standard(x, y, sc.flip_x, sc.flip_y); };
        EXPECT_EQ(picture_differences(r, {0, 256, 3, 16, 240, 3}, want, "flips " + std::to_string(flips)), 0);
    }
}

TEST(ThepitScreen, CellBackgroundsAndTheSecondPassOverLowPrioritySprites) {
    ThepitScene sc = blank();
    sc.video[10 * 32 + 3] = 4, sc.colours[10 * 32 + 3] = 0x80 | 0x50 | 2;  // marker on primary 5 (bit 7: pass 0 only)
    sc.colours[10 * 32 + 10] = 0x35;                                      // covers priority-0 sprites
    sc.colours[10 * 32 + 20] = 0xB5;                                      // does not
    sc.colours[20 * 32 + 10] = 0x35;
    sc.sprites = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
                  {164, 2, 1, 75},          // priority 0 over the 0x35 cell at x 80, y 80
                  {164, 2, 1, 155},         // priority 0 over the 0xB5 cell at x 160
                  {84, 2, 0x08 | 1, 75}};   // priority 1 over the 0x35 cell at y 160
    RunResult r = run(sc);
    const uint32_t sprite = thepit_rgb(8 + 4 * 1 + 2);
    expect_probes(r, {{24, 80, thepit_rgb(8 + 8 + 3)}, {28, 84, thepit_rgb(5)},  // marker corner, its background
                      {83, 83, thepit_rgb(3)}, {78, 78, sprite},                  // covered, sprite outside the cell
                      {163, 83, sprite}, {83, 163, sprite}, {100, 100, 0}},
                  "priorities");
}

TEST(ThepitScreen, SpritePlacementAndTheFirstFourOneLineLower) {
    for (bool flip : {false, true}) {
        ThepitScene sc = blank();
        sc.flip_y = flip;
        // Entry 0 and entry 4 at the same y byte; entry 5 at x byte 16.
        sc.sprites = {{100, 1, 3, 40}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {100, 1, 3, 80}, {60, 1, 3, 16}};
        RunResult r = run(sc);
        const uint32_t corner = thepit_rgb(8 + 12 + 3);
        // Flipped in y, y = byte 0 and the sprite is mirrored: its corner is its last line.
        const int y4 = flip ? 100 + 15 : 140, y5 = flip ? 60 + 15 : 180;
        expect_probes(r, {{41, y4 + 1, corner}, {81, y4, corner}, {17, y5, corner}}, flip ? "flip y" : "plain");
    }
}

TEST(ThepitBoard, FlipXSwapsTheJoystickPortAndInputsReachRam) {
    for (bool flip : {false, true}) {
        ThepitScene sc = blank();
        sc.flip_x = flip;
        RunOptions ro;
        ro.keys = {{3, VK_LEFT, true}, {3, VK_COIN1, true}};
        RunResult r = run(sc, 10, ro);
        const Z80BoardScene s = thepit_main_scene(game_list[find_game("thepit")], sc);
        EXPECT_EQ(r.mem(board_scene_copy(s, 0)), flip ? 0x00 : 0x01) << flip;
        EXPECT_EQ(r.mem(board_scene_copy(s, 1)), 0x01) << flip;
    }
}

TEST(ThepitSound, TheCommandSetsTheToneAndNothingSoundsWhileDisabled) {
    for (uint8_t enable : {1, 0}) {
        ThepitScene sc = blank();
        sc.sound_enable = enable;
        RunResult r = run(sc, 30);
        ASSERT_GT(r.pcm.size(), 1000u);
        EXPECT_EQ(r.cpu_mem(1, THEPIT_SOUND_LATCH), enable ? 0x50 : 0x00) << int(enable);
        if (enable) {
            const double want = r.pcm_rate * 16.0 * 0x50 / 1536000.0;
            EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02);
        } else {
            const auto [lo, hi] = std::minmax_element(r.pcm.begin() + r.pcm.size() / 3, r.pcm.end());
            EXPECT_EQ(*lo, *hi);
        }
    }
}

TEST(ThepitScreen, IntrepidBankSelectsSetsTwoAndThreeSuperMouseKeepsSetsZeroAndOne) {
    const auto turned = [](int n) { return n % 3 + 1; };
    for (int bank : {0, 1}) {
        ThepitScene sc;
        sc.bank = static_cast<uint8_t>(bank);
        RunResult r = run(sc, 4, {}, "intrepid");
        const auto want = [&](int x, int y) { return standard(x, y, false, false, 4, bank ? +turned : nullptr); };
        EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 5}, want, "bank " + std::to_string(bank)), 0);
    }
    ThepitScene sc;
    sc.bank = 1;
    RunResult r = run(sc, 4, {}, "suprmous");
    EXPECT_EQ(thepit_graphics_bank, 2);
    const auto want = [&](int x, int y) { return standard(x, y, false, false, 8); };
    EXPECT_EQ(picture_differences(r, {0, 256, 5, 16, 240, 5}, want, "super mouse"), 0);
}

TEST(ThepitScreen, ASetWithoutABlankElementSkipsTheSecondPassAndSaysSo) {
    errorlog_capture(true);
    errorlog_clear_captured();
    ThepitScene sc = blank();
    sc.no_blank = true;
    sc.colours[10 * 32 + 10] = 0x35;
    sc.sprites = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {164, 2, 1, 75}};
    RunResult r = run(sc);
    errorlog_capture(false);
    EXPECT_EQ(r.rgb(81, 81), thepit_rgb(8 + 4 + 2));  // the sprite stays in view
    const auto& lines = errorlog_captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("no blank element") != std::string::npos; }),
              1);
}

TEST(ThepitBoard, InputListsAreWhole) {
    for (const InputPortTemplate* list : {input_ports_roundup, input_ports_fitter, input_ports_thepit,
                                          input_ports_portman, input_ports_suprmous, input_ports_intrepid})
        EXPECT_EQ(input_list_problem(list), "");
}

TEST(ThepitScreen, GoldenPicture) {
    ThepitScene sc;
    sc.colours.resize(0x400), sc.video.resize(0x400);
    for (int j = 0; j < 0x400; j++)
        sc.video[j] = (j >> 5) % 4 ? thepit_cell_code(j) : 4,
        sc.colours[j] = (j & 31) % 5 ? thepit_cell_colour(j) : static_cast<uint8_t>(0x10 * (1 + j % 7) | 2);
    sc.sprites = {{120, 1, 3, 60}, {120, 0x40 | 1, 4, 100}, {90, 0x80 | 2, 5, 140}, {150, 3, 0x08 | 6, 40}};
    RunOptions ro;
    ro.png_device_path = "\\thepit.png";
    RunResult r = run(sc, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/thepit_golden.png"), "");
}

TEST(ThepitFamily, EveryEntryStartsAndTheUnknownSetsReportNoGoodDump) {
    for (const char* game : {"roundup", "fitter", "thepit", "portman", "suprmous", "suprmou2", "machomou", "intrepid",
                             "intrepi2"}) {
        RunResult r = run(blank(), 2, {}, game);
        const bool known = std::string(game) == "thepit";
        EXPECT_EQ(r.output.find("NO GOOD DUMP KNOWN") != std::string::npos, !known) << game << ": " << r.output;
    }
}

}  // namespace
