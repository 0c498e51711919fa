// The Meteoroids board end to end: the main CPU's RST 7.5 every frame, the
// sound CPU's interrupt on a falling bit 3 of 0x7001, the P2 strobes of the
// three SN76496s and their tone, the command through the BUS, T0's random
// bit, the per-cell offsets and colours, the entry and the golden picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boardvideo/meteor.h"
#include "core/driver.h"
#include "core/random.h"
#include "drivers/meteor.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/meteor_scenes.h"

namespace {

using namespace vt;

// Runs a MeteorScene on the whole board and judges it by pixels, RAM, PCM and the global meteor
// state. run() resets that state, builds the ROM images for the scene and fails the test unless
// the game ends with result 0. The reset has to come first, because the tests read meteor.p1, p2
// and control after the run. The golden test repeats these steps itself, since run() takes no PNG
// path.
RunResult run(const MeteorScene& s, int frames, bool sound = false) {
    meteor_reset_for_test();
    RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    RunResult r = run_game("meteor", meteor_images(game_list[find_game("meteor")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(MeteorSound, OnlyAFallingBit3InterruptsTheSoundCpu) {
    // Bit 3 falls in 0x08, 0x00 and in 0x0F, 0x07; it rises in the second case and stays set in
    // 0x08, 0x0C. Without a tone the scene leaves its interrupt count in P1.
    const struct {
        uint8_t first, second;
        int interrupts;
    } cases[] = {{0x08, 0x00, 1}, {0x00, 0x08, 0}, {0x0F, 0x07, 1}, {0x08, 0x0C, 0}};
    for (const auto& c : cases) {
        MeteorScene s;
        s.pokes = {{0x7001, c.first}, {0x7001, c.second}};
        run(s, 4, true);
        EXPECT_EQ(meteor.p1, c.interrupts) << std::hex << int(c.first) << " then " << int(c.second);
        EXPECT_EQ(meteor.control, c.second);
    }
}

TEST(MeteorSound, P2StrobesTheChipsWithTheP1ByteAndTheCommandArrivesOnTheBus) {
    double single = 0, all = 0;
    // The strobes are active low: 0xBF, 0xDF and 0xEF clear bit 6, 5 or 4 alone, 0x8F clears the
    // three together. The first pass sets the reference level for the next two, so 0x8F must not
    // come first.
    for (uint8_t strobe : {uint8_t{0xBF}, uint8_t{0xDF}, uint8_t{0xEF}, uint8_t{0x8F}}) {
        MeteorScene s;
        s.tone = true;
        s.strobe = strobe;
        s.pokes = {{0x7000, 0x5C}};
        RunResult r = run(s, 12, true);
        EXPECT_EQ(meteor.p1, 0x5C) << "the command through the BUS";
        EXPECT_EQ(meteor.p2, 0xFF);
        const std::vector<int16_t> tone = ac_part(r.pcm, r.pcm.size() / 2);
        // One tone cycle takes 32 clocks times the divisor: 32 * 0x40 = 2,048 clocks at 2 MHz,
        // about 45.2 samples at a rate of 44,100.
        EXPECT_NEAR(mean_period(tone, 0, tone.size()), r.pcm_rate * 32.0 * 0x40 / 2000000.0, 0.3) << int(strobe);
        if (strobe == 0x8F)
            all = rms(tone);
        else if (single == 0)
            single = rms(tone);
        else
            EXPECT_NEAR(rms(tone), single, single * 0.05) << "each chip alone plays alike";
    }
    // Chips written by the same strobe run in phase, so their amplitudes add up to 3; unrelated
    // phases would give only about 1.7.
    EXPECT_NEAR(all / single, 3.0, 0.3) << "0x8F strobes all three";
}

TEST(MeteorSound, T0ReadsABitOfTheSeededGenerator) {
    vorn_random_seed(1234);
    int ones = 0;
    for (int i = 0; i < 64; i++) {
        const uint32_t b = meteor_t0_r(0);
        ASSERT_LE(b, 1u);
        ones += static_cast<int>(b);
    }
    EXPECT_GT(ones, 8);
    EXPECT_LT(ones, 56);
}

TEST(MeteorScreen, CellOffsetsColourNibblesAndTheSecondBank) {
    MeteorScene s;
    // Cell (4, 5): character 1, colour nibble 0 (code 7: pen 2 is red), offset x + 2, y - 3.
    s.pokes = {{0x8000 + 5 * 32 + 4, 1}, {0x9000 + 5 * 32 + 4, 0x00}, {0xA000 + 5 * 32 + 4, 0x23},
               // Cell (10, 5): character 0x101, nibble 3 (code 4: pen 3 is (4 + 3) AND 7, white).
               {0x8000 + 5 * 32 + 10, 1}, {0x9000 + 5 * 32 + 10, 0x31}};
    RunResult r = run(s, 3);
    // The moved cell covers x 34 to 41 and y 37 to 44, so the four checks take its first and last
    // pixel and one neighbour just outside each.
    EXPECT_EQ(r.rgb(4 * 8 + 2, 5 * 8 - 3), 0xFF0000u);
    EXPECT_EQ(r.rgb(4 * 8 + 1, 5 * 8 - 3), 0x000000u) << "x moved by 2";
    EXPECT_EQ(r.rgb(4 * 8 + 9, 5 * 8 + 4), 0xFF0000u);
    EXPECT_EQ(r.rgb(4 * 8 + 9, 5 * 8 + 5), 0x000000u) << "y moved by -3";
    EXPECT_EQ(r.rgb(10 * 8 + 3, 5 * 8 + 3), 0xFFFFFFu);
}

TEST(MeteorBoard, TheEntryTakesRst75EveryFrameAndItsInputs) {
    MeteorScene s;
    s.reads = {0x7000, 0x7001};
    RunResult r = run(s, 5);
    EXPECT_NEAR(r.cpu_mem(0, 0x4000) | r.cpu_mem(0, 0x4001) << 8, r.frames_run, 1);
    EXPECT_EQ(r.mem(0x4002), 0x2A) << "the switches' defaults";
    EXPECT_EQ(r.mem(0x4003), 0xFF);
    EXPECT_EQ(input_list_problem(input_ports_meteor, 2), "");
    EXPECT_EQ(input_list_ports(input_ports_meteor), 3);
}

TEST(MeteorBoard, GoldenPicture) {
    MeteorScene s;
    for (int i = 0; i < 1024; i += 7) {
        s.pokes.push_back({uint16_t(0x8000 + i), 1});
        // The colour nibble is the row modulo 8 and bit 0 alternates the character bank: i = 35 is
        // row 1 and odd, giving 0x11, with offset byte 0x0F.
        s.pokes.push_back({uint16_t(0x9000 + i), uint8_t(((i >> 5) & 7) << 4 | (i & 1))});
        s.pokes.push_back({uint16_t(0xA000 + i), uint8_t((i * 37) & 0xFF)});
    }
    RunOptions ro;
    ro.frames = 3;
    ro.sound = false;
    ro.png_device_path = "\\meteor.png";
    meteor_reset_for_test();
    RunResult r = run_game("meteor", meteor_images(game_list[find_game("meteor")], s), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/meteor_golden.png"), "");
}

}  // namespace
