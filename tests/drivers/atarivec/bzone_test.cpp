// The Battle Zone and Red Baron boards run whole on the headless device:
// interrupts and the service switch, the one-stick translation, Red Baron's
// stick axis and EAROM file, the sound latch's switch of the whole output,
// the recorded point lists and a golden picture, the input lists and every
// entry's start. The discrete sound generators are also driven directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/driver.h"
#include "core/romload.h"
#include "drivers/bzone.h"
#include "support/atari_vector_scenes.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/temp_root.h"
#include "vector_fixture.h"

namespace {

using vt::RunOptions;
using vt::RunResult;

class BzoneBoard : public ::testing::Test {
protected:
    // Tests that loop over games or latch values call this again on each pass, since the fixture
    // does it only once per test.
    void SetUp() override { vec::reset_board_state(); }
};

// Both boards' scenes keep their results in the same 64 bytes from 0x0200, so unlike a lookup by
// game the range is fixed here.
RunOptions memory_of(int frames) {
    RunOptions o;
    o.frames = frames;
    o.capture_ranges = {{0, 0x0200, 0x023F}};
    return o;
}

TEST_F(BzoneBoard, NmisPerFrameOnlyWithTheServiceSwitchOff) {
    struct Case {
        const char* game;
        uint16_t service;
        int per_frame;
    };
    // Bit 0x10 set means the service switch is off. Battle Zone then takes 6 NMIs a frame and Red
    // Baron 4; with the bit clear neither takes one.
    for (const Case c : {Case{"bzone", 0x10, 6}, Case{"bzone", 0x00, 0}, Case{"redbaron", 0x10, 4},
                         Case{"redbaron", 0x00, 0}}) {
        SCOPED_TRACE(std::string(c.game) + (c.service ? "" : " service on"));
        vec::reset_board_state();
        RunOptions o = memory_of(4);
        o.dips = {{0, 0x10, c.service}};
        const RunResult r = vt::run_game(c.game, vt::atari_vector_default_images(c.game), o);
        ASSERT_EQ(r.result, 0) << r.output;
        // The tolerance is one frame's worth, so it shrinks to zero for the service cases and a
        // single stray NMI fails them. The counter is read as one byte, which is ample here (6 x 4
        // = 24) but would wrap past 255 in a much longer run.
        EXPECT_NEAR(r.ram(0, 0x0200), c.per_frame * r.frames_run, c.per_frame);
    }
}

TEST_F(BzoneBoard, OneStickAddsTheTreadsAndNothingWithFire) {
    struct Case {
        uint16_t port3, stick;
        // The expected byte is the port's own upper bits with the tread bits added. With port 3 at
        // 0x20, stick left adds 0x06 and gives 0x26. With fire held, up (0x11) adds nothing, and
        // 0x40 with right and fire stays 0x40. Left and right together also cancel to 0.
        uint8_t want;
    };
    // Stick bits: 1 up, 2 down, 4 left, 8 right, 0x10 fire.
    const Case cases[] = {{0x00, 0x01, 10}, {0x00, 0x02, 5},  {0x00, 0x05, 2},  {0x00, 0x0A, 4},
                          {0x20, 0x04, 0x26}, {0x00, 0x11, 0}, {0x40, 0x18, 0x40}, {0x00, 0x0C, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stick);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene("bzone");
        s.loop_steps.push_back(vt::step_copy(0x1828, 0x0221));  // the POKEY's all-pot read
        RunOptions o = memory_of(3);
        o.dips = {{3, 0xFF, c.port3}, {4, 0xFF, c.stick}};
        const RunResult r =
            vt::run_game("bzone", vt::atari_vector_images("bzone", s, vt::atari_vector_rom("bzone")), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, 0x0221), c.want);
    }
}

TEST_F(BzoneBoard, RedBaronStickAxisFollowsLatchBitZero) {
    // 0xF3 has bit 0 set along with several others, so it must pick the same axis as 0x01; that
    // shows the other latch bits have no say in the choice.
    for (const uint8_t latch : {uint8_t(0x01), uint8_t(0x00), uint8_t(0xF3)}) {
        SCOPED_TRACE(latch);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene("redbaron");
        // The latch is written once in the setup steps, before the loop starts copying, so the
        // last stored value reflects the chosen axis.
        s.steps = {vt::step_write(0x1808, latch)};
        s.loop_steps.push_back(vt::step_copy(0x1818, 0x0221));
        RunOptions o = memory_of(3);
        // The two ports hold different values so that the byte read back tells which one was
        // selected: 0x50 from port 5, 0x70 from port 6.
        o.dips = {{5, 0xFF, 0x50}, {6, 0xFF, 0x70}};
        const RunResult r =
            vt::run_game("redbaron", vt::atari_vector_images("redbaron", s, vt::atari_vector_rom("redbaron")), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.ram(0, 0x0221), (latch & 1) ? 0x50 : 0x70);
    }
}

TEST_F(BzoneBoard, RedBaronKeepsItsEarom) {
    const vt::TempRoot root;
    vt::M6502BoardScene s = vt::atari_vector_scene("redbaron");
    // Data for cell 9 is written before the control register, the order the store needs; byte 9 of
    // the 64-byte file must then hold 0xC3.
    s.steps = {vt::step_write(0x1820 + 9, 0xC3), vt::step_write(0x180C, 0x0C)};
    RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\redbaron.nv";
    const RunResult r = vt::run_game("redbaron", vt::atari_vector_images("redbaron", s), o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(r.fetched.size(), 64u);
    EXPECT_EQ(r.fetched[9], 0xC3);
}

TEST_F(BzoneBoard, SoundEnableBitSwitchesTheWholeOutputWhileTheStateRuns) {
    // The two values differ only in bit 0x20, the output switch. Bit 7 is set in both, so the
    // engine should run either way.
    for (const uint8_t latch : {uint8_t(0xA0), uint8_t(0x80)}) {
        SCOPED_TRACE(latch);
        vec::reset_board_state();
        vt::M6502BoardScene s = vt::atari_vector_scene("bzone");
        // A POKEY tone, and the engine on.
        s.steps = {vt::step_write(0x182F, 0x03), vt::step_write(0x1820, 0x50), vt::step_write(0x1821, 0xAF),
                   vt::step_write(0x1840, latch)};
        RunOptions o;
        o.frames = 10;
        o.capture_memory = false;
        const RunResult r = vt::run_game("bzone", vt::atari_vector_images("bzone", s), o);
        ASSERT_EQ(r.result, 0) << r.output;
        const size_t skip = size_t(r.pcm_rate) / 10;
        ASSERT_GT(r.pcm.size(), skip * 2);
        // Peak-to-peak range is measured after the first tenth of a second. With the output off it
        // must be exactly 0, which asks for a flat line rather than merely a quiet one.
        const auto [lo, hi] = std::minmax_element(r.pcm.begin() + long(skip), r.pcm.end());
        if (latch & 0x20)
            EXPECT_GT(*hi - *lo, 2000);
        else
            EXPECT_EQ(*hi - *lo, 0) << "the POKEY silenced too";
        // The probe reads the generator's state, not its output, so it can show progress even in
        // the silent case.
        EXPECT_GT(bzone_sound_probe().engine_speed, 20) << "the engine ran on";
    }
}

// Samples straight from a generator, one call each, for following its state.
constexpr int32_t RATE = 44100;

TEST_F(BzoneBoard, HeldBurstsStayFullAndDecayOnlyWithTheirNoiseBit) {
    struct Case {
        const char* name;
        uint8_t trigger;
        // Pointers to members let one test body follow either burst, each with the noise bit that
        // gates its own decay.
        int32_t BzoneSoundProbe::*amplitude;
        int32_t BzoneSoundProbe::*noise;
    };
    for (const Case& c : {Case{"shell", 0x01, &BzoneSoundProbe::shell, &BzoneSoundProbe::shell_noise},
                          Case{"explosion", 0x04, &BzoneSoundProbe::explosion, &BzoneSoundProbe::explosion_noise}}) {
        SCOPED_TRACE(c.name);
        bzone_sound_reset_for_tests();
        bzone_sound_set_latch_for_tests(c.trigger);
        std::vector<int16_t> out(RATE / 2);
        // Half a second with the trigger held must leave the amplitude at its full 32767; decay
        // may start only after release.
        bzone_sound_render_for_tests(RATE, out.data(), int32_t(out.size()));
        EXPECT_EQ(bzone_sound_probe().*c.amplitude, 32767) << "held";
        bzone_sound_set_latch_for_tests(0);
        int decayed_with_noise = 0;
        int32_t before = bzone_sound_probe().*c.amplitude;
        // One sample is rendered per step because a larger block would hide which noise level went
        // with each change of amplitude.
        for (int i = 0; i < RATE; i++) {
            int16_t sample = 0;
            bzone_sound_render_for_tests(RATE, &sample, 1);
            const BzoneSoundProbe p = bzone_sound_probe();
            if (p.*c.amplitude != before) {
                // Amplitude and noise bit are both probed after the same sample, so this relies on
                // the generator updating the two within one sample.
                ASSERT_TRUE(p.*c.noise) << "decayed at sample " << i << " with its noise bit clear";
                decayed_with_noise++;
            }
            before = p.*c.amplitude;
        }
        // Without a minimum number of decay steps, an amplitude that never moved would pass the
        // check inside the loop.
        EXPECT_GT(decayed_with_noise, 100);
        EXPECT_LT(before, 32767);
    }
}

TEST_F(BzoneBoard, EngineSpeedsUpAndFreezesWithBitSevenClear) {
    bzone_sound_reset_for_tests();
    bzone_sound_set_latch_for_tests(0x90);  // engine on, fast: 224 speed steps a second
    std::vector<int16_t> out(RATE * 2);
    // Two seconds at 224 steps a second allow 448 steps, more than the 240 expected, so the speed
    // must have stopped at its upper limit.
    bzone_sound_render_for_tests(RATE, out.data(), RATE * 2);
    const BzoneSoundProbe fast = bzone_sound_probe();
    EXPECT_EQ(fast.engine_speed, 240);
    EXPECT_GE(fast.engine_level, 0);
    EXPECT_LE(fast.engine_level, 32767);
    bzone_sound_set_latch_for_tests(0x80);
    bzone_sound_render_for_tests(RATE, out.data(), RATE);
    // Clearing bit 0x10 while bit 7 stays set makes the engine slow down: one second later the
    // speed has dropped by 56, from 240 to 184.
    EXPECT_EQ(bzone_sound_probe().engine_speed, 184) << "slow";
    const BzoneSoundProbe on = bzone_sound_probe();
    bzone_sound_set_latch_for_tests(0x00);
    bzone_sound_render_for_tests(RATE, out.data(), RATE / 4);
    const BzoneSoundProbe off = bzone_sound_probe();
    // With bit 7 clear, a quarter of a second of rendering must change nothing. Speed, level and
    // target hold their values instead of falling to zero.
    EXPECT_EQ(off.engine_speed, on.engine_speed);
    EXPECT_EQ(off.engine_level, on.engine_level);
    EXPECT_EQ(off.engine_target, on.engine_target);
}

TEST_F(BzoneBoard, RedBaronSquealKeepsItsHighLevelWhenSwitchedOff) {
    for (const int keep_high : {1, 0}) {
        SCOPED_TRACE(keep_high);
        redbaron_sound_reset_for_tests();
        redbaron_sound_set_latch_for_tests(0x02);
        int16_t sample = 0;
        // Three bounded waits reach a fresh change into the wanted level: first arrive at it, then
        // leave it, then come back. Each gives up after one second of samples, so a squeal that
        // never toggles ends in the assertion below and not in an endless loop.
        for (int i = 0; i < RATE && redbaron_sound_probe().wave_high != keep_high; i++)
            redbaron_sound_render_for_tests(RATE, &sample, 1);
        // Let the wave leave its first state before stopping it where wanted.
        for (int i = 0; i < RATE && redbaron_sound_probe().wave_high == keep_high; i++)
            redbaron_sound_render_for_tests(RATE, &sample, 1);
        for (int i = 0; i < RATE && redbaron_sound_probe().wave_high != keep_high; i++)
            redbaron_sound_render_for_tests(RATE, &sample, 1);
        ASSERT_EQ(redbaron_sound_probe().wave_high, keep_high);
        redbaron_sound_set_latch_for_tests(0x00);  // noise volume 0, no explosion
        std::vector<int16_t> out(RATE / 10);
        redbaron_sound_render_for_tests(RATE, out.data(), int32_t(out.size()));
        EXPECT_EQ(redbaron_sound_probe().sweep, 0);
        // The wave stays where it was stopped, so a tenth of a second of output is constant: 13106
        // if it stopped high, 0 if low.
        for (int16_t v : out) ASSERT_EQ(v, keep_high ? 13106 : 0);
    }
}

TEST_F(BzoneBoard, RedBaronLoudestSumIsClampedNotWrapped) {
    // Full noise, squeal, then the explosion from full: at the moments the
    // three peak together the sum passes 32,767.
    int16_t lo = 0, hi = 0;
    // Where the peaks meet depends on how long noise and squeal have run, so many starting points
    // are tried. The step of 37 is shorter than the 40 samples checked after each start, so
    // neighbouring windows overlap and leave no gap.
    for (int start = 0; start < 4000; start += 37) {
        redbaron_sound_reset_for_tests();
        redbaron_sound_set_latch_for_tests(0xF2);
        std::vector<int16_t> out(size_t(start) + 1);
        redbaron_sound_render_for_tests(RATE, out.data(), int32_t(out.size()));
        // 0xF6 is 0xF2 with bit 0x04 added, so the explosion begins while noise and squeal carry
        // on undisturbed.
        redbaron_sound_set_latch_for_tests(0xF6);
        out.assign(40, 0);
        redbaron_sound_render_for_tests(RATE, out.data(), int32_t(out.size()));
        lo = std::min(lo, *std::min_element(out.begin(), out.end()));
        hi = std::max(hi, *std::max_element(out.begin(), out.end()));
    }
    // A 16-bit sum that wrapped would come out negative and pull the minimum under its starting
    // value of 0.
    EXPECT_EQ(lo, 0) << "no wrap below zero";
    // Reaching exactly 32767 shows that the limit was really hit in at least one window; otherwise
    // the check for wrapping would prove nothing.
    EXPECT_EQ(hi, 32767);
}

TEST_F(BzoneBoard, PointListsAreGolden) {
    for (const char* game : {"bzone", "redbaron"}) {
        SCOPED_TRACE(game);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 3;
        o.capture_memory = false;
        std::string text;
        o.on_frame = [&] { text = vec::point_list_text(); };
        const RunResult r = vt::run_game(game, vt::atari_vector_default_images(game), o);
        ASSERT_EQ(r.result, 0) << r.output;
        // An empty list is reported on its own, so a run that drew nothing is not mistaken for a
        // mere difference from the golden text.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(vec::compare_text_with_golden(text, std::string(VORN_FIXTURE_DIR) + "/" + game + "_points.txt"), "");
    }
}

TEST_F(BzoneBoard, GoldenPicture) {
    RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\bzone_golden.png";
    const RunResult r = vt::run_game("bzone", vt::atari_vector_default_images("bzone"), o);
    // The picture must exist before it is compared; if it does not, the run's output is shown as
    // the reason.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/bzone_golden.png"), "");
}

TEST_F(BzoneBoard, InputListsAndEveryEntryStarts) {
    EXPECT_EQ(vt::input_list_problem(input_ports_bzone), "");
    EXPECT_EQ(vt::input_list_problem(input_ports_redbaron), "");
    // Three entries are started against two input lists. The frame count is a lower bound, as a
    // run may go past the number asked for.
    for (const char* name : {"bzone", "bzone2", "redbaron"}) {
        SCOPED_TRACE(name);
        vec::reset_board_state();
        RunOptions o;
        o.frames = 2;
        o.capture_memory = false;
        const RunResult r = vt::run_game(name, vt::atari_vector_default_images(name), o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
}

}  // namespace
