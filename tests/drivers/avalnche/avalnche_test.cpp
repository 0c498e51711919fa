// Avalanche run whole on the headless device: the merged program, the
// bitmap drawn as written, the inversion latch, the two DAC voices and the
// eight NMIs a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/driver.h"
#include "drivers/avalnche.h"
#include "support/avalnche_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

RunResult run(const vt::AvalncheScene& scene, int frames = 2, const char* png = nullptr) {
    avalnche_reset_for_tests();
    RunOptions o;
    o.frames = frames;
    if (png) o.png_device_path = png;
    return vt::run_game("avalnche", vt::avalnche_images(scene), o);
}

// 0x80 at 0x0200 lights (0, 16) only; a 0 written to 0x4002 swaps the two
// colours, not the pixels. The program runs from the merged bytes, the same
// at 0x6000 + i and 0xE000 + i.
TEST(Avalnche, BitmapInversionAndMergedProgram) {
    for (bool invert : {false, true}) {
        vt::AvalncheScene scene;
        scene.pokes = {{0x0200, 0x80}};
        if (invert) scene.pokes.push_back({0x4002, 0x00});
        const RunResult r = run(scene);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint32_t lit = invert ? 0x000000 : 0xFFFFFF, dark = invert ? 0xFFFFFF : 0x000000;
        EXPECT_EQ(r.rgb(0, 16), lit) << invert;
        for (int x = 1; x < 8; x++) EXPECT_EQ(r.rgb(x, 16), dark) << invert << " " << x;
        EXPECT_NE(r.pen(0, 16), r.pen(1, 16)) << "the pixels keep their pens";
        const std::vector<uint8_t> program = vt::avalnche_program(scene);
        for (size_t i = 0; i < program.size(); i += 97) {
            EXPECT_EQ(r.cpu_mem(0, uint32_t(0x6800 + i)), program[i]) << i;
            EXPECT_EQ(r.cpu_mem(0, uint32_t(0xE800 + i)), program[i]) << i;
        }
    }
}

// Tone 1 is a square at half the call rate (32 calls a frame: 960 Hz);
// attract holds the tone DAC at 0. NMIs come 8 a frame either way.
TEST(Avalnche, ToneAttractAndNmis) {
    for (bool attract : {false, true}) {
        vt::AvalncheScene scene;
        scene.pokes = {{0x4006, 0x01}};
        if (attract) scene.pokes.push_back({0x4001, 0x01});
        RunOptions o;
        o.frames = 6;
        o.capture_ranges = {{0, vt::AVALNCHE_NMI_COUNT, vt::AVALNCHE_NMI_COUNT}};
        avalnche_reset_for_tests();
        const RunResult r = vt::run_game("avalnche", vt::avalnche_images(scene), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const std::vector<int16_t> tone = vt::ac_part(r.pcm, r.pcm.size() / 3);
        if (attract) {
            EXPECT_LT(vt::rms(tone), 1.0);
        } else {
            const double expected = r.pcm_rate / (60.0 * 16);
            EXPECT_NEAR(vt::mean_period(tone, 0, tone.size()), expected, 0.05 * expected);
        }
        EXPECT_NEAR(r.ram(0, vt::AVALNCHE_NMI_COUNT), 8 * r.frames_run, 8) << attract;
    }
}

// The noise on the second DAC at the level written to 0x5000, silenced by
// the audio-off latch.
TEST(Avalnche, NoiseAtItsLevel) {
    for (bool off : {false, true}) {
        vt::AvalncheScene scene;
        scene.pokes = {{0x5000, 0x3F}};
        if (off) scene.pokes.push_back({0x4004, 0x01});
        const RunResult r = run(scene, 6);
        ASSERT_EQ(r.result, 0) << r.output;
        const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 3));
        if (off) {
            EXPECT_LT(level, 1.0);
        } else {
            EXPECT_GT(level, 100.0);
        }
    }
}

TEST(Avalnche, GoldenPicture) {
    vt::AvalncheScene scene;
    for (uint16_t i = 0; i < 32; i++) {
        scene.pokes.push_back({uint16_t(0x0200 + 40 * 32 + i), uint8_t(i & 1 ? 0xF0 : 0x0F)});
        scene.pokes.push_back({uint16_t(0x0200 + 100 * 32 + i), 0xFF});
        scene.pokes.push_back({uint16_t(0x0200 + (100 + i) * 32 + 10), 0x81});
    }
    const RunResult r = run(scene, 2, "\\avalnche_golden.png");
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/avalnche_golden.png"), "");
}

TEST(Avalnche, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_avalnche), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_avalnche), 3);
    const RunResult r = run({});
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
