// The Cheeky Mouse board end to end: the port-register sprites (single and
// paired, the enable bit, the flip's code choice) under the character layer,
// the man-area scroll that redraws only its cells, the DAC, the coin NMI and
// frame IRQ, the inputs, the golden picture and the game entry.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/cheekyms.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/cheekyms.h"
#include "support/board_harness.h"
#include "support/cheekyms_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/probes.h"
#include "video/generic.h"

namespace {

using namespace vt;

RunResult run_cheekyms(const CheekymsScene& s, int frames = 4, RunOptions ro = {}) {
    cheekyms_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("cheekyms", cheekyms_images(game_list[find_game("cheekyms")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// Sprite colour c, pen p.
uint32_t sprite_rgb(int c, int p) { return cheekyms_colour(128 + 4 * c + p); }

TEST(CheekymsScreen, SpritesUnderTheCharactersEnableBitPairsAndTheFlippedSingleCode) {
    for (int flip : {0, 1}) {
        CheekymsScene s;
        s.video[8 * 32 + 18] = 1;  // x 144-151, y 64-71 (turned with the flip)
        s.control = static_cast<uint8_t>(0x04 | flip << 7);
        s.outs = {
            // A single sprite (base 4) at x 56, y 100.
            {0x20, 0x8D}, {0x21, 100}, {0x22, 200}, {0x23, 0x08 | 1},
            // A pair side by side (base 0: codes 32, 33) at x 136, y 60.
            {0x24, 0x0F}, {0x25, 60}, {0x26, 120}, {0x27, 0x08 | 2},
            // A stacked pair (base 4: codes 36, 37) at x 196, y 140.
            {0x28, 0x0D}, {0x29, 140}, {0x2A, 60}, {0x2B, 0x08 | 1},
            // Enable bit clear: not drawn at x 156, y 180.
            {0x2C, 0x8D}, {0x2D, 180}, {0x2E, 100}, {0x2F, 0x07},
        };
        RunResult r = run_cheekyms(s);
        const int cx = flip ? 255 - 151 : 144, cy = flip ? 255 - 71 : 64;  // the character cell
        const uint32_t chr = cheekyms_colour(1), blank = cheekyms_colour(0);
        expect_probes(r,
                      {{60, 104, sprite_rgb(1, flip ? 1 : 2)},
                       {140, 64, sprite_rgb(2, 1)},
                       {160, 70, sprite_rgb(2, 2)},
                       {200, 145, sprite_rgb(1, 3)},
                       {196, 156, sprite_rgb(1, 3)},
                       {197, 156, sprite_rgb(1, 1)},
                       {196, 157, sprite_rgb(1, 2)},
                       {160, 185, blank},
                       {cx + 3, cy + 3, chr}},
                      "flip " + std::to_string(flip));
        if (!flip) {
            EXPECT_EQ(r.rgb(146, 66), chr);  // the character over the sprite
        }
    }
}

TEST(CheekymsScreen, AScrollChangeRedrawsOnlyTheManArea) {
    for (bool scrolled : {false, true}) {
        CheekymsScene s;
        for (auto& v : s.video) v = 1;
        if (scrolled) s.late_frame = 6, s.late_control = 0x04 | 3 << 3;
        RunOptions ro;
        // Cells (4, 10) outside and (9, 10) inside the man area change in
        // video RAM behind the board's back: only a redraw shows them.
        ro.on_frame = [] {
            if (videoram && current_frame_number() >= 3) videoram[10 * 32 + 4] = videoram[10 * 32 + 9] = 2;
        };
        RunResult r = run_cheekyms(s, 10, ro);
        const uint32_t red = cheekyms_colour(1), green = cheekyms_colour(2);
        EXPECT_EQ(r.rgb(35, 82), red) << scrolled;
        EXPECT_EQ(r.rgb(75, 78), scrolled ? green : red) << scrolled;  // drawn 3 lines higher
        EXPECT_EQ(r.rgb(75, 84), scrolled ? green : red) << scrolled;
        EXPECT_EQ(cheekyms_scroll, scrolled ? 3 : 0);
    }
}

TEST(CheekymsBoard, CoinNmiFrameIrqInputsAndTheDacSetOnce) {
    CheekymsScene s;
    s.outs = {{0x40, 0x85}, {0x40, 0x81}};
    RunOptions ro;
    ro.keys = {{5, VK_COIN1, true}, {7, VK_COIN1, false}, {9, VK_START1, true}};
    RunResult r = run_cheekyms(s, 20, ro);
    EXPECT_EQ(r.mem(CHEEKYMS_NMIS), 1);
    EXPECT_EQ(r.mem(CHEEKYMS_IRQS) + r.mem(CHEEKYMS_NMIS), r.frames_run);
    EXPECT_EQ(r.mem(CHEEKYMS_IN0), 0x75);  // the dip defaults
    EXPECT_EQ(r.mem(CHEEKYMS_IN1), 0xFE);  // start 1 held
    EXPECT_EQ(cheekyms_last_dac, 0x80);
    // The DAC holds one level: the second write changed nothing.
    ASSERT_GT(r.pcm.size(), 1000u);
    const int16_t level = r.pcm[r.pcm.size() / 2];
    EXPECT_GT(level, 0);
    for (size_t i = r.pcm.size() / 4; i < r.pcm.size(); i++) ASSERT_EQ(r.pcm[i], level) << i;

    // Control bit 2 clear: no IRQ.
    s.outs.clear();
    s.control = 0;
    RunResult quiet = run_cheekyms(s, 10);
    EXPECT_EQ(quiet.mem(CHEEKYMS_IRQS), 0);
}

TEST(CheekymsScreen, GoldenPicture) {
    CheekymsScene s;
    for (size_t c = 128; c < 0x380; c++) s.video[c] = static_cast<uint8_t>(c % 7 < 4 ? c % 7 : 0);
    s.video[12 * 32 + 10] = 4;
    s.outs = {{0x20, 0x8D}, {0x21, 100}, {0x22, 200}, {0x23, 0x08 | 1}, {0x24, 0x0D}, {0x25, 140},
              {0x26, 60},   {0x27, 0x08 | 2}};
    s.control = 0x04 | 0x40 | 2 << 3;
    RunOptions ro;
    ro.png_device_path = "\\cheekyms.png";
    RunResult r = run_cheekyms(s, 4, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/cheekyms_golden.png"), "");
}

TEST(CheekymsFamily, EntryAndInputList) {
    const int i = find_game("cheekyms");
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->flags, 6u | 0x10u | 0x80u);
    EXPECT_EQ(input_list_problem(input_ports_cheekyms, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_cheekyms), 3);
    RunResult r = run_cheekyms(CheekymsScene{}, 2);
    EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << r.output;
}

}  // namespace
