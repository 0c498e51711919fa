// The Hexa board end to end: the ROM bank and character bank of 0xD008,
// the cell attribute's colour and code bits, flips, the inputs and the AY
// tone through the AY, the golden picture and the entry.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/hexa.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/hexa.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/hexa_scenes.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace {

using namespace vt;

// The tests read the global hexa state after the run, so it is reset before each one. The frames
// argument replaces whatever ro.frames held, and a failed run is reported without stopping the
// caller's own checks.
RunResult run_scene(const HexaScene& s, int frames = 3, RunOptions ro = {}) {
    hexa_reset_for_test();
    ro.frames = frames;
    RunResult r = run_game("hexa", hexa_images(game_list[find_game("hexa")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(HexaBanks, BitFourMaps0x14000AndRedrawsNothingWhileBitFiveRedrawsAll) {
    for (uint8_t late : {uint8_t{0x10}, uint8_t{0x20}}) {
        HexaScene s;
        s.main.reads = {0x8000};
        // The poke lands at frame 3, after the count was taken at frame 2, so a later rise in
        // cells_drawn comes from this write alone: 1024 stays 1024 for 0x10 and becomes 2048 for
        // 0x20.
        s.main.late_pokes = {{0xD008, late}};
        s.main.late_frame = 3;
        uint32_t before = 0;
        RunOptions ro;
        ro.on_frame = [&before] {
            if (current_frame_number() == 2) before = hexa.cells_drawn;
        };
        RunResult r = run_scene(s, 6, ro);
        EXPECT_EQ(before, 1024u) << "the first frame draws every cell";
        if (late == 0x10) {
            EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xB4);
            EXPECT_EQ(hexa.cells_drawn, before) << "the ROM bank redraws nothing";
        } else {
            EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xB0);
            EXPECT_EQ(hexa.cells_drawn, before + 1024) << "the character bank redraws every cell";
        }
    }
}

TEST(HexaScreen, AttributeFFGivesColour31AndCodeBits0x700) {
    HexaScene s;
    // The attribute's upper five bits are the colour and its low three are code bits 8 to 10: 0xFF
    // gives 31 and 7 << 8 = 0x700, and pen 1 is 31 * 8 + 1 = 249.
    s.cell(32 * 4 + 3, 0xFF, 0x00);  // code 0x700, colour 31: pen 1 is colour 249
    s.cell(32 * 4 + 5, 0x08, 0x01);  // code 1, colour 1: colour 9
    RunResult r = run_scene(s);
    EXPECT_EQ(r.rgb(8 * 3 + 2, 34), hexa_colour(249));
    EXPECT_EQ(r.rgb(8 * 5 + 2, 34), hexa_colour(9));
    EXPECT_EQ(r.rgb(8 * 4 + 2, 34), hexa_colour(0));
}

TEST(HexaScreen, FlipsAndTheCharacterBank) {
    for (uint8_t d008 : {uint8_t{0x03}, uint8_t{0x20}}) {
        HexaScene s;
        s.cell(32 * 4 + 3, 0x08, 0x01);  // code 1, colour 1
        // Attribute 0x10 is colour 2, so pen 2 shows as 2 * 8 + 2 = 18.
        s.cell(32 * 6 + 1, 0x10, 0x02);  // code 2: blank in bank 0, pen 2 in bank 1
        s.poke(0xD008, d008);
        RunResult r = run_scene(s);
        if (d008 == 0x03) {
            EXPECT_EQ(r.rgb(8 * 28 + 2, 8 * 27 + 2), hexa_colour(9)) << "cell (3, 4) flipped to (28, 27)";
            EXPECT_EQ(r.rgb(8 * 1 + 2, 8 * 6 + 2), hexa_colour(0));
        } else {
            EXPECT_EQ(r.rgb(8 * 1 + 2, 8 * 6 + 2), hexa_colour(18)) << "bank 1's code 2, colour 2";
            // A blank character still paints pen 0 of its own colour, here 1 * 8 + 0 = 8, not
            // colour 0.
            EXPECT_EQ(r.rgb(8 * 3 + 2, 8 * 4 + 2), hexa_colour(8)) << "bank 1's code 1 is blank";
        }
    }
}

TEST(HexaSound, InputsThroughTheAyAndItsTone) {
    HexaScene s;
    // Each register number must go to 0xD000 before its data goes to 0xD001. Registers 0 and 1 set
    // a tone period of 100; below, 0x3E enables tone A alone and leaves both ports as inputs.
    s.poke(0xD000, 0), s.poke(0xD001, 100), s.poke(0xD000, 1), s.poke(0xD001, 0);
    s.poke(0xD000, 7), s.poke(0xD001, 0x3E), s.poke(0xD000, 8), s.poke(0xD001, 15);
    // Register 15 stays selected last, so that the program's read of 0xD001 returns the port and
    // not a sound register.
    s.poke(0xD000, 15);  // port B: the switches
    s.main.reads = {0xD001};
    RunOptions ro;
    ro.dips = {{1, 0x03, 0x02}};
    RunResult r = run_scene(s, 12, ro);
    EXPECT_EQ(r.mem(board_scene_copy(s.main, 0)), 0xFA) << "1 Coin/2 Credits, the rest at their defaults";
    const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
    // A period of 100 lasts 16 * 100 / 1500000 s, about 1.07 ms, which is turned into samples at
    // the PCM rate.
    EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 16.0 * 100 / 1500000.0, 0.3);
}

TEST(HexaFamily, GoldenPicture) {
    HexaScene s;
    // Steps of 3 reach all 32 colours, since 3 and 32 share no factor. Bit 2 of n picks the code:
    // n = 3 draws code 1 in colour 3, n = 6 draws code 0x700 in colour 6.
    for (int n = 0; n < 1024; n += 3) s.cell(n, static_cast<uint8_t>((n % 32) << 3 | ((n & 4) ? 7 : 0)), (n & 4) ? 0 : 1);
    RunOptions ro;
    ro.png_device_path = "\\hexa.png";
    RunResult r = run_scene(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/hexa_golden.png"), "");
}

TEST(HexaFamily, TheEntryStartsWithItsInterrupt) {
    const int i = find_game("hexa");
    // A negative index must stop the test here, before it is used on game_list.
    ASSERT_GE(i, 0);
    EXPECT_EQ(game_list[i]->drv, &machine_hexa);
    HexaScene s;
    RunResult r = run_scene(s, 3);
    EXPECT_GE(r.mem(scene_irq_count(s.main)), 2);
    EXPECT_EQ(input_list_problem(input_ports_hexa, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_hexa), 2);
}

}  // namespace
