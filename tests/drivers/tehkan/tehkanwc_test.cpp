// The Tehkan World Cup board end to end on synthetic programs: trackballs
// read against their origin, the direction keys that force them, the sub
// CPU's reset line, characters under and over the sprites, the LED digits,
// the ADPCM address, the interrupts of the three CPUs, the AY tone, the
// golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/tehkanwc.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/romload.h"
#include "drivers/tehkanwc.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/probes.h"
#include "support/tehkan_scenes.h"

namespace tehkanwc_test {

namespace {

using namespace vt;

class TehkanWorldCup : public ::testing::Test {
protected:
    void SetUp() override {
        tehkanwc_video_reset_state();
        tehkanwc_reset_state();
    }
    RunResult run(const Z80BoardScene& s, int frames, RunOptions ro = {}, const char* name = "tehkanwc",
                  uint16_t adpcm = 0, bool adpcm_run = false, const std::vector<uint8_t>& sound1 = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, tehkanwc_images(game_list[find_game(name)], s, adpcm, adpcm_run, sound1), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    RunResult quiet(const Z80BoardScene& s, int frames) {
        RunOptions ro;
        ro.sound = false;
        return run(s, frames, ro);
    }
};

uint32_t pen_rgb(int base, int colour, int code) { return tehkanwc_rgb(base + 16 * colour + tehkan_pen(code, 16)); }

// With the ball at rest (0x80), an origin write of 0x10 sets 0x90 and reads
// give -0x10; the player's right key forces -63 on X whatever the ball does.
TEST_F(TehkanWorldCup, TrackballsReadAgainstTheirOrigin) {
    for (bool right : {false, true}) {
        tehkanwc_reset_state();
        Z80BoardScene s = tehkanwc_scene();
        s.pokes = {{0xF800, 0x10}, {0xF811, 0x05}};
        s.reads = {0xF800, 0xF801, 0xF810, 0xF811};
        RunOptions ro;
        if (right) ro.keys = {{2, VK_RIGHT, true}};
        RunResult r = run(s, 8, ro);
        EXPECT_EQ(tehkanwc_trackball_origin[0], 0x90);
        EXPECT_EQ(tehkanwc_trackball_origin[3], 0x85);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), right ? 0xC1 : 0xF0);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 1)), 0x80);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 2)), 0x80);
        EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 3)), 0xFB);
    }
}

// Port 3 at 0x90 and 0x10 written at 0xF800: the origin is 0xA0 and the ball
// reads 0xF0; moved on to 0xA5 it reads 0x05.
TEST_F(TehkanWorldCup, MovedTrackballReadsItsDistanceFromTheOrigin) {
    Z80BoardScene s = tehkanwc_scene();
    s.pokes = {{0xF800, 0x10}};
    s.reads = {0xF800};
    RunOptions ro;
    ro.dips = {{3, 0xFF, 0x90}};
    int before_move = -1;
    ro.on_frame = [&] {
        if (current_frame_number() != 4 || before_move >= 0) return;
        const uint8_t* cpu = memory_region_base(MEMREGION_CPU1);
        before_move = cpu ? cpu[board_scene_copy(s, 0)] : -1;
        input_port_set_analog(3, 0xA5);
    };
    RunResult r = run(s, 8, ro);
    EXPECT_EQ(tehkanwc_trackball_origin[0], 0xA0);
    EXPECT_EQ(before_move, 0xF0);
    EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, 0)), 0x05);
}

// One IRQ a frame on each CPU; the sub CPU stays in reset while 0xF840
// holds 0; each command is an NMI on the sound CPU.
TEST_F(TehkanWorldCup, InterruptsSubCpuResetAndCommands) {
    for (uint8_t run_sub : {uint8_t(1), uint8_t(0)}) {
        Z80BoardScene s = tehkanwc_scene();
        s.pokes = {{0xF840, run_sub}};
        s.late_pokes = {{0xF820, 0x5C}};
        s.reads = {0xF840, 0xF850, 0xF870, 0xF802, 0xF803};
        RunResult r = run(s, 12);
        EXPECT_NEAR(cpu_word(r, 0, scene_irq_count(s)), r.frames_run, 1);
        EXPECT_NEAR(cpu_word(r, 1, 0xC002), run_sub ? r.frames_run : 0, 1);
        EXPECT_NEAR(cpu_word(r, 2, TEHKAN_SOUND_IRQS), r.frames_run, 1);
        EXPECT_EQ(cpu_word(r, 2, TEHKAN_SOUND_NMIS), 1);
        EXPECT_EQ(r.cpu_mem(2, TEHKAN_SOUND_COMMAND), 0x5C);
        const uint8_t want[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};  // dip and button defaults
        for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.cpu_mem(0, board_scene_copy(s, i)), want[i]) << i;
    }
}

// A character with bit 5 lies under the sprites, one without over them;
// pen 0 of either shows the background.
TEST_F(TehkanWorldCup, CharacterPriorityAndBackground) {
    Z80BoardScene s = tehkanwc_scene();
    std::vector<uint8_t> video(0x400, 0), colour(0x400, 0), bg(0x800, 0), sprites(0x400, 0);
    for (size_t j = 0; j < bg.size(); j += 2) bg[j] = 3, bg[j + 1] = 2;
    video[10 * 32 + 5] = 7, colour[10 * 32 + 5] = 0x21;  // under, at (40, 80)
    video[10 * 32 + 9] = 8, colour[10 * 32 + 9] = 0x04;  // over, at (72, 80)
    const uint8_t a[4] = {6, 3, 40 + 128 - 4, 76}, b[4] = {6, 3, 72 + 128 - 4, 76};
    std::copy(a, a + 4, sprites.begin());
    std::copy(b, b + 4, sprites.begin() + 4);
    s.blocks.insert(s.blocks.end(), {{0xD000, video}, {0xD400, colour}, {0xE000, bg}, {0xE800, sprites}});
    RunResult r = quiet(s, 3);
    expect_probes(r,
                  {{42, 82, pen_rgb(256, 3, 6)}, {74, 82, pen_rgb(0, 4, 8)}, {100, 120, pen_rgb(512, 2, 3)},
                   {38, 78, pen_rgb(256, 3, 6)}},
                  "priority");
}

// LED 0x86 shows character 192 in colour 10 at (0, 232); 0x06 (bit 7
// clear) and 0x80 (no such digit) show nothing.
TEST_F(TehkanWorldCup, LedDigits) {
    EXPECT_EQ(tehkanwc_led_character(0x86), 192);
    EXPECT_EQ(tehkanwc_led_character(0xF1), 201);
    EXPECT_EQ(tehkanwc_led_character(0x06), -1);
    EXPECT_EQ(tehkanwc_led_character(0x80), -1);
    errorlog_capture(true);
    for (uint8_t led : {uint8_t(0x86), uint8_t(0x80)}) {
        errorlog_clear_captured();
        Z80BoardScene s = tehkanwc_scene();
        std::vector<uint8_t> bg(0x800, 0);
        for (size_t j = 0; j < bg.size(); j += 2) bg[j] = 3, bg[j + 1] = 2;
        s.blocks.push_back({0xE000, bg});
        s.pokes = {{0xF802, led}};
        RunResult r = quiet(s, 3);
        EXPECT_EQ(r.rgb(4, 236), led == 0x86 ? pen_rgb(0, 10, 192) : pen_rgb(512, 2, 3)) << std::hex << int(led);
        int unknown = 0;
        for (const std::string& line : errorlog_captured()) unknown += line == "unknown LED 80 for player 0\n";
        EXPECT_EQ(unknown > 0, led == 0x80) << std::hex << int(led);
    }
    errorlog_capture(false);
}

// The MSM5205 takes two nibbles a byte at 8 kHz: the address moves on by
// about 4,000 a second and reads wrap at 0x8000; held in reset it is silent.
TEST_F(TehkanWorldCup, AdpcmAddressAdvancesAndWraps) {
    std::vector<uint8_t> samples(0x8000);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = uint8_t(i * 37 + (i >> 3));
    for (bool running : {true, false}) {
        tehkanwc_reset_state();
        std::vector<int> address;
        RunOptions ro;
        ro.on_frame = [&] { address.push_back(tehkanwc_adpcm_address); };
        ro.frames = 30;
        RunResult r = run_game("tehkanwc",
                               tehkanwc_images(game_list[find_game("tehkanwc")], tehkanwc_scene(), 0x7F00, running,
                                               samples, 0),
                               ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_FALSE(address.empty());
        EXPECT_NEAR(address.back() - 0x7F00, 4000 * r.frames_run / 60, 200);
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 2));
        if (running)
            EXPECT_GT(level, 50);
        else
            EXPECT_LT(level, 5);
    }
}

std::vector<int> fed;
void record_nibble(int32_t n) { fed.push_back(n); }

// From 0x7FF0 the nibbles fed rebuild the sample bytes high nibble first,
// going on from 0x7FFF to 0x0000.
TEST_F(TehkanWorldCup, AdpcmFeedsHighNibbleFirstAndWrapsAt0x8000) {
    std::vector<uint8_t> samples(0x8000);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = uint8_t(i * 37 + (i >> 3) + 0x5A);
    std::vector<uint8_t> want;
    for (uint32_t a = 0x7FF0; a < 0x8030; a++) want.push_back(samples[a & 0x7FFF]);
    fed.clear();
    tehkanwc_nibble_observer = record_nibble;
    RunOptions ro;
    ro.frames = 6;
    RunResult r = run_game("tehkanwc",
                           tehkanwc_images(game_list[find_game("tehkanwc")], tehkanwc_scene(), 0x7FF0, true, samples, 0),
                           ro);
    tehkanwc_nibble_observer = nullptr;
    ASSERT_EQ(r.result, 0) << r.output;
    bool found = false;
    for (size_t k = 0; !found && k + 2 * want.size() <= fed.size(); k++) {
        size_t i = 0;
        while (i < want.size() && (fed[k + 2 * i] << 4 | fed[k + 2 * i + 1]) == want[i]) i++;
        found = i == want.size();
    }
    EXPECT_TRUE(found) << fed.size() << " nibbles";
}

TEST_F(TehkanWorldCup, AyPlaysItsTone) {
    RunResult r = run(tehkanwc_scene(), 20);
    ASSERT_GT(r.pcm.size(), 2000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1536000.0, 0.3);
}

TEST_F(TehkanWorldCup, GoldenPicture) {
    Z80BoardScene s = tehkanwc_scene();
    std::vector<uint8_t> video(0x400), colour(0x400), bg(0x800), sprites(0x400, 0);
    for (size_t i = 0; i < video.size(); i++)
        video[i] = uint8_t(i % 9 == 0 ? 1 + i % 60 : 0), colour[i] = uint8_t(i % 16 | (i % 4 == 0 ? 0x20 : 0));
    for (size_t j = 0; j < bg.size(); j += 2) bg[j] = uint8_t(1 + j % 29), bg[j + 1] = uint8_t(j / 64 % 16);
    for (int k = 0; k < 10; k++) {
        uint8_t* e = &sprites[static_cast<size_t>(4 * k)];
        e[0] = uint8_t(2 + k), e[1] = uint8_t(k & 7), e[2] = uint8_t(140 + 20 * k), e[3] = uint8_t(40 + 18 * k);
    }
    s.blocks.insert(s.blocks.end(), {{0xD000, video}, {0xD400, colour}, {0xE000, bg}, {0xE800, sprites}});
    s.pokes = {{0xEC00, 12}, {0xEC02, 20}, {0xF802, 0xCF}, {0xF812, 0xDB}};
    RunOptions ro;
    ro.sound = false;
    ro.png_device_path = "\\tehkanwc.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/tehkanwc_golden.png"), "");
}

TEST_F(TehkanWorldCup, SetsStartWithoutChecksumsAndAMissingFileIsReported) {
    for (const char* name : {"tehkanwc", "gridiron", "teedoff"}) {
        RunOptions ro;
        ro.sound = false;
        RunResult r = run(tehkanwc_scene(), 2, ro, name);
        EXPECT_NE(r.output.find(std::string(name) + ".92.0"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
        EXPECT_GT(r.frames_run, 0) << name;
    }
    RunOptions ro;
    ro.sound = false;
    ro.omit_files = {"tehkanwc.8b.0"};
    RunResult r = run(tehkanwc_scene(), 2, ro);
    EXPECT_EQ(undumped_file_problem(r, "tehkanwc.8b.0"), "");
}

}  // namespace

}  // namespace tehkanwc_test
