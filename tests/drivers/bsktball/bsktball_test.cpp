// Basketball run whole on the headless device: the trackball multiplexer,
// the eight interrupts a frame, the tone, noise and level voices, the
// playfield and the objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "device/device_headless.h"
#include "drivers/bsktball.h"
#include "support/board_harness.h"
#include "support/bsktball_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

RunResult run(const vt::BsktballScene& scene, int frames, std::function<void()> on_frame = {}) {
    RunOptions o;
    o.frames = frames;
    o.on_frame = std::move(on_frame);
    o.capture_ranges = {{0, vt::BSKTBALL_NMI_COUNT, vt::BSKTBALL_IRQ_COUNT}};
    return vt::run_game("bsktball", vt::bsktball_images(scene), o);
}

// Player 1 X's bit (0x40) is set by a fall: 10 to 5, and 5 to 250 (a fall
// of 11 through the wrap); 250 to 5 (a rise of 11) clears it. Player 1 Y's
// bit (0x80) is set by a rise. The lines pick the nibbles of a player or
// the bits with the buttons (a start pulled low by its player's button).
TEST(Bsktball, TrackballMultiplexer) {
    std::vector<uint32_t> bits, nibbles;
    bsktball_reset_for_tests();
    const RunResult r = run({}, 2, [&] {
        if (current_frame_number() != 1 || !bits.empty()) return;
        bsktball_reset_for_tests();
        input_port_set_value(4, 0x0F);
        for (int x : {10, 5, 250, 5}) {
            input_port_set_analog(0, x);
            bits.push_back(bsktball_mux_r(0));
        }
        input_port_set_analog(1, 20);
        bits.push_back(bsktball_mux_r(0));
        input_port_set_value(4, 0x0B);  // player 1's button: start 1 reads 0
        bits.push_back(bsktball_mux_r(0));
        input_port_set_analog(0, 0x35);
        input_port_set_analog(1, 0x07);
        input_port_set_analog(2, 0x0C);
        input_port_set_analog(3, 0xA9);
        for (auto [a, b] : {std::pair{1u, 1u}, {0u, 1u}, {1u, 0u}}) {
            bsktball_mux_a_w(a, 0);
            bsktball_mux_b_w(b, 0);
            nibbles.push_back(bsktball_mux_r(0));
        }
    });
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(bits, (std::vector<uint32_t>{0x03, 0x43, 0x43, 0x03, 0x83, 0x82}));
    // Last: X and P2 X rose, Y and P2 Y fell (by less than 129), so no bit
    // is set; player 1's button pulls start 1 low.
    EXPECT_EQ(nibbles, (std::vector<uint32_t>{0x75, 0x9C, 0x02}));
}

// Seven NMIs to each IRQ while enabled; none while disabled: seven of the
// eight calls raise nothing.
TEST(Bsktball, EightInterruptsAFrame) {
    for (bool enabled : {true, false}) {
        vt::BsktballScene scene;
        if (enabled) scene.pokes = {{0x102F, 0}};
        bsktball_reset_for_tests();
        std::vector<int32_t> codes;
        int32_t none = 0;
        const RunResult r = run(scene, 4, [&] {
            if (current_frame_number() != 3 || !codes.empty()) return;
            none = interrupt_gen_none();
            for (int i = 0; i < 8; i++) codes.push_back(bsktball_eighth_interrupt());
        });
        ASSERT_EQ(r.result, 0) << r.output;
        const int irqs = r.ram(0, vt::BSKTBALL_IRQ_COUNT), nmis = r.ram(0, vt::BSKTBALL_NMI_COUNT);
        EXPECT_GE(irqs, 3);
        if (enabled) {
            EXPECT_NEAR(nmis, 7 * irqs, 7);
        } else {
            EXPECT_EQ(nmis, 0);
            ASSERT_EQ(codes.size(), 8u);
            EXPECT_EQ(std::count(codes.begin(), codes.end(), none), 7) << "seven calls raise nothing";
        }
    }
}

// Note 0: a square of 256 steps of 21.164 us, high above 128. Note 255
// stops the tone at its next step; a later note starts it again (0x80: 128
// steps). A second run in the same process plays again. (The device takes
// a frame's samples a frame late: each part skips its first frame.)
TEST(Bsktball, ToneStopsAtNote255AndRestarts) {
    const double rate_step = 21.164e-6;
    bsktball_reset_for_tests();  // once: each run must start its own tone
    for (int pass = 0; pass < 2; pass++) {
        vt::BsktballScene scene;
        scene.pokes = {{0x1030, 0x00}};
        std::vector<size_t> marks;
        const RunResult r = run(scene, 10, [&] {
            const int f = current_frame_number();
            if (f == 3 && marks.empty()) {
                bsktball_tone_w(0, 255);
                marks.push_back(headless_audio().size());
            } else if (f == 6 && marks.size() == 1) {
                bsktball_tone_w(0, 0x80);
                marks.push_back(headless_audio().size());
            }
        });
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(marks.size(), 2u);
        ASSERT_LE(marks[1], r.pcm.size());
        const size_t frame = size_t(r.pcm_rate / 60);
        ASSERT_GT(marks[1], marks[0] + 2 * frame) << marks[0] << " " << marks[1] << " " << r.pcm.size();
        ASSERT_GT(r.pcm.size(), marks[1] + 3 * frame);
        const double rate = r.pcm_rate;
        const std::vector<int16_t> first(r.pcm.begin() + std::ptrdiff_t(marks[0] / 3), r.pcm.begin() + std::ptrdiff_t(marks[0]));
        const std::vector<int16_t> stopped(r.pcm.begin() + std::ptrdiff_t(marks[0] + frame), r.pcm.begin() + std::ptrdiff_t(marks[1]));
        const std::vector<int16_t> second(r.pcm.begin() + std::ptrdiff_t(marks[1] + frame), r.pcm.end());
        const std::vector<int16_t> a = vt::ac_part(first, 0), b = vt::ac_part(second, 0);
        EXPECT_NEAR(vt::mean_period(a, 0, a.size()), rate * 256 * rate_step, 0.03 * rate * 256 * rate_step) << pass;
        EXPECT_LT(vt::rms(vt::ac_part(stopped, 0)), 1.0) << pass;
        EXPECT_NEAR(vt::mean_period(b, 0, b.size()), rate * 128 * rate_step, 0.03 * rate * 128 * rate_step) << pass;
    }
}

// The noise voice at level 0xF0, started by the clear write, and the level
// voice; again in a second run.
TEST(Bsktball, NoiseAndLevelReachThePcm) {
    bsktball_reset_for_tests();
    for (int pass = 0; pass < 2; pass++) {
        const struct {
            uint8_t sound_a;
            bool clear;
            bool heard;
        } cases[] = {{0x0F, true, true}, {0x0F, false, false}};
        for (const auto& c : cases) {
            vt::BsktballScene scene;
            scene.pokes = {{0x1010, c.sound_a}};
            if (c.clear) scene.pokes.push_back({0x102C, 0});
            const RunResult r = run(scene, 4);
            ASSERT_EQ(r.result, 0) << r.output;
            const double level = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 3));
            if (c.heard) {
                EXPECT_GT(level, 500.0) << pass;
            } else {
                EXPECT_LT(level, 1.0) << pass;
            }
        }
    }
    // The level voice: bit 4 of 0x1010 holds DAC 1 high.
    double means[2] = {};
    for (int high = 0; high < 2; high++) {
        vt::BsktballScene scene;
        scene.pokes = {{0x1010, uint8_t(high ? 0x10 : 0x00)}};
        const RunResult r = run(scene, 3);
        ASSERT_EQ(r.result, 0) << r.output;
        const std::vector<int16_t> tail(r.pcm.begin() + std::ptrdiff_t(r.pcm.size() / 2), r.pcm.end());
        for (int16_t v : tail) means[high] += v;
        means[high] /= double(tail.size() ? tail.size() : 1);
    }
    EXPECT_GT(means[1] - means[0], 1000.0);
}

// Cell byte: code from bits 0-3 and 4-5, colour bit 6, flip bit 7. Objects
// take colour k's pens (1, k >> 2 & 3, k & 3, k >> 4 & 3).
TEST(Bsktball, PlayfieldAndObjects) {
    vt::BsktballScene scene;
    scene.pokes = {{0x1800 + 32 + 1, 0x10}, {0x1800 + 32 + 2, 0x50}, {0x1800 + 32 + 3, 0xD0},
                   {0x1BC0, 0x00}, {0x1BC1, 224 - 100}, {0x1BC2, 40}, {0x1BC3, 0x03},
                   {0x1BC4, 0x80}, {0x1BC5, 224 - 100}, {0x1BC6, 80}, {0x1BC7, 0x02}};
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.png_device_path = "\\bsktball_golden.png";
    bsktball_reset_for_tests();
    const RunResult r = vt::run_game("bsktball", vt::bsktball_images(scene), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(8, 8), 0x000000u) << "code 1, colour 0: pen 0";
    EXPECT_EQ(r.rgb(9, 8), 0x808080u);
    EXPECT_EQ(r.rgb(16, 8), 0xFFFFFFu) << "colour 1: pen 3";
    EXPECT_EQ(r.rgb(31, 8), 0xFFFFFFu) << "flipped: the right column";
    EXPECT_EQ(r.rgb(24, 8), 0x808080u);
    EXPECT_EQ(r.rgb(40, 100), 0xFFFFFFu) << "object colour 3: value 2 is pen 3";
    EXPECT_EQ(r.rgb(40, 131), 0xFFFFFFu) << "32 lines tall";
    EXPECT_EQ(r.rgb(41, 100), 0x808080u) << "pen 0 transparent";
    EXPECT_EQ(r.rgb(87, 100), 0x505050u) << "colour 2, flipped: value 2 is pen 2";
    EXPECT_EQ(r.rgb(80, 100), 0x808080u);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bsktball_golden.png"), "");
}

TEST(Bsktball, InputListAndTheEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_bsktball), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_bsktball), 7);
    bsktball_reset_for_tests();
    const RunResult r = run({}, 2);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
}

}  // namespace
