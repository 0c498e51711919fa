// The Got-Ya board end to end: the scroll bit and the flip of 0x6004 and
// what they redraw, the halves of the 512-pixel playfield, the status
// columns at both edges, a sprite, the silent entry and the golden picture.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/gotya.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/gotya.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/gotya_scenes.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// Turns small scenes of memory writes into Got-Ya ROM images, runs the emulated board for a few
// frames and checks the pixels, RAM bytes and draw counter left behind. Each test fills a scene
// and hands it to run, which resets the shared gotya state first, so that exact counts of
// cells_drawn owe nothing to an earlier test. Sound is switched off whatever options the caller
// passes, and a failed run is reported without ending the test.
RunResult run(const GotyaScene& s, int frames = 2, RunOptions ro = {}) {
    gotya_reset_for_test();
    ro.frames = frames;
    ro.sound = false;
    RunResult r = run_game("gotya", gotya_images(game_list[find_game("gotya")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(GotyaControl, TheScrollBitRedrawsNothingAndTheFlipRedrawsEveryCell) {
    for (uint8_t late : {uint8_t{0x01}, uint8_t{0x02}}) {
        GotyaScene s;
        s.main.late_pokes = {{0x6004, late}};
        s.main.late_frame = 3;
        uint32_t before = 0;
        RunOptions ro;
        ro.on_frame = [&before] {
            // Sampled before the late write at frame 3, when one full pass over the 2048 cells has
            // been counted. The scroll bit must leave that count alone; the flip bit 0x02 must
            // bring it to 4096.
            if (current_frame_number() == 2) before = gotya.cells_drawn;
        };
        run(s, 6, ro);
        EXPECT_EQ(before, 2048u);
        EXPECT_EQ(gotya.cells_drawn, late == 0x01 ? before : before + 2048) << int(late);
    }
}

TEST(GotyaScreen, TheFirst1024CellsAreTheRightHalfAndTheScrollBitBringsThemIn) {
    for (uint8_t control : {uint8_t{0x00}, uint8_t{0x01}}) {
        GotyaScene s;
        // Columns and rows run backwards on the bitmap: column 20 lands at (31 - 20) * 8 = 88 and
        // row 10 at y 168. With the bit clear, 88 + 16 = 104 puts the left cell under the probe at
        // x 106; with it set, 344 + 256 + 16 - 512 = 104 puts the right one there.
        s.cell(10 * 32 + 20, 1, 1);         // right half: bitmap x 344
        s.cell(1024 + 10 * 32 + 20, 2, 0);  // left half: bitmap x 88
        s.poke(0x6004, control);
        RunResult r = run(s);
        // Bitmap x + scroll byte + 256 * bit 8 + 16, wrapped at 512.
        EXPECT_EQ(r.rgb(106, 170), control ? gotya_colour(5) : gotya_colour(2)) << int(control);
    }
}

TEST(GotyaScreen, StatusColumnsAtScreenColumns0To2And33To35) {
    GotyaScene s;
    // Pairs of screen column and byte offset in a 32-byte row; the colour byte lies 16 bytes
    // further on.
    const int sources[6][2] = {{0, 1}, {1, 0}, {2, 2}, {33, 13}, {35, 14}, {34, 15}};
    for (int k = 0; k < 6; k++) {
        s.poke(static_cast<uint16_t>(0xD000 + 32 * 10 + sources[k][1]), 1);
        s.poke(static_cast<uint16_t>(0xD000 + 32 * 10 + sources[k][1] + 16), static_cast<uint8_t>(k));
    }
    RunResult r = run(s);
    for (int k = 0; k < 6; k++)
        EXPECT_EQ(r.rgb(sources[k][0] * 8 + 3, 21 * 8 + 3), gotya_colour((4 * k + 1) & 7)) << "column " << sources[k][0];
    EXPECT_EQ(r.rgb(3 * 8 + 3, 21 * 8 + 3), gotya_colour(0)) << "column 3 is the playfield";
}

TEST(GotyaScreen, ASpriteAt256PlusBit0LessX) {
    GotyaScene s;
    s.poke(0xD3E4, 100), s.poke(0xD3E5, 3 << 2 | 0), s.poke(0xD3F4, 150), s.poke(0xD3F5, 2);
    RunResult r = run(s);
    // The probe is 8 pixels in from the corner at x 256 - 150 = 106, y 100, and the colour index
    // is 11 & 7 = 3.
    EXPECT_EQ(r.rgb(256 - 150 + 8, 108), gotya_colour((4 * 2 + 3) & 7));
}

TEST(GotyaBoard, TheSilentEntryStartsWithItsInterruptAndInputs) {
    GotyaScene s;
    s.main.reads = {0x6002};
    RunResult r = run(s, 4);
    EXPECT_GE(r.mem(scene_irq_count(s.main)), 3);
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0x2D) << "coin, starts high; bonus 15000";
    EXPECT_TRUE(r.pcm.empty() || rms(r.pcm) == 0.0);
    EXPECT_EQ(input_list_problem(input_ports_gotya, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_gotya), 3);
}

TEST(GotyaBoard, GoldenPicture) {
    GotyaScene s;
    // The odd step makes the codes alternate between 1 and 2 while the colours pass through all 16
    // values.
    for (int i = 0; i < 2048; i += 7) s.cell(i, static_cast<uint8_t>(1 + (i & 1)), static_cast<uint8_t>(i & 15));
    for (int n = 0; n < 30; n += 2)
        for (int b : {0, 1, 2, 13, 14, 15}) s.poke(static_cast<uint16_t>(0xD000 + 32 * n + b), 1);
    s.poke(0xD3E4, 100), s.poke(0xD3E5, 3 << 2), s.poke(0xD3F4, 150), s.poke(0xD3F5, 2);
    s.poke(0x6006, 40);
    RunOptions ro;
    ro.png_device_path = "\\gotya.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/gotya_golden.png"), "");
}

}  // namespace
