// Frame skipping, throttling, the automatic skip level and the speed text,
// on the headless device's virtual clock. A test makes the machine "slow" by
// moving the clock on by the time each emulated frame would take.
#include "ceshell/pacing.h"
#include "desktop_fixture.h"

namespace {

constexpr double PERIOD = HEADLESS_COUNTER_FREQUENCY / 60.0;

class Pacing : public DesktopTest {
protected:
    void start_game() {
        start();
        open_screen(224, 288);
    }
    // One emulated frame that takes `cost` counts of real time.
    void frame(double cost = 0.0) {
        if (cost > 0.0) device_wait_until(headless_clock() + static_cast<int64_t>(cost));
        host_frame_update();
    }
    // Runs whole 12-frame cycles at the given share of full speed.
    void cycles(int n, double speed) {
        for (int i = 0; i < 12 * n; i++) frame(PERIOD / speed);
    }
};

TEST_F(Pacing, ThrottledGameRunsAtItsOwnFrameRate) {
    desc.frames_per_second = 57.5f;
    start_game();
    for (int i = 0; i < 575; i++) frame();
    // Ten seconds of emulated frames take ten seconds, to a count per frame.
    EXPECT_NEAR(static_cast<double>(headless_clock()), 10.0 * HEADLESS_COUNTER_FREQUENCY, 575.0);
    EXPECT_EQ(headless_frame_count(), 575);
    EXPECT_EQ(pacing_state().frameskip_level, 0);
    EXPECT_EQ(pacing_state().speed_percent, 100);
}

TEST_F(Pacing, UnthrottledRunDoesNotWaitButStillMeasures) {
    port_options_get()->throttle = 0;
    start_game();
    for (int i = 0; i < 36; i++) frame();
    // Only the device's own time for showing each frame has passed.
    EXPECT_EQ(headless_clock(), 36 * HEADLESS_FRAME_TICKS);
    cycles(3, 0.5);
    EXPECT_EQ(pacing_state().speed_percent, 50);
    EXPECT_EQ(pacing_state().frameskip_level, 0);  // no automatic adjustment
}

TEST_F(Pacing, SkipLevelDecidesWhichFramesAreShown) {
    port_options_get()->throttle = 0;
    port_options_get()->frameskip = 11;
    start_game();
    std::vector<int32_t> skipped;
    for (int i = 0; i < 24; i++) {
        skipped.push_back(host_frame_skip_check());
        frame();
    }
    EXPECT_EQ(headless_frame_count(), 2);  // position 0 of each cycle
    EXPECT_EQ(skipped[0], 0);
    EXPECT_EQ(skipped[1], 1);
    EXPECT_EQ(skipped[12], 0);
}

TEST_F(Pacing, LevelElevenWaitsTwelvePeriodsPerShownFrame) {
    port_options_get()->throttle = 1;
    start_game();
    pacing_frameskip_dec();  // automatic -> manual level 11
    ASSERT_EQ(pacing_state().frameskip_level, 11);
    for (int i = 0; i < 12 * 5; i++) frame();
    EXPECT_NEAR(static_cast<double>(headless_clock()), 5 * 12 * PERIOD, 12.0);
}

// Automatic skipping by measured speed: below 60 % up by 3, below 80 % up by
// 2, below 99 % up by 1 (never above 8 this way), 99 % unchanged, at full
// speed down by one every third cycle.
TEST_F(Pacing, AutomaticLevelFollowsTheMeasuredSpeed) {
    struct Case {
        double speed;
        int cycles;
        int32_t level;
    };
    const Case cases[] = {
        {0.55, 1, 0}, {0.55, 2, 3}, {0.55, 3, 6}, {0.55, 6, 8},
        {0.70, 2, 2}, {0.70, 6, 8}, {0.90, 3, 2}, {0.99, 4, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        start_game();
        cycles(c.cycles, c.speed);
        EXPECT_EQ(pacing_state().frameskip_level, c.level) << c.speed << " x" << c.cycles;
        TearDown();
    }
}

TEST_F(Pacing, FullSpeedLowersTheLevelEveryThirdCycle) {
    start_game();
    cycles(4, 0.5);
    ASSERT_EQ(pacing_state().frameskip_level, 8);
    const int32_t percent_before = pacing_state().speed_percent;
    EXPECT_EQ(percent_before, 50);
    std::vector<int32_t> levels;
    for (int i = 0; i < 7; i++) {
        cycles(1, 10.0);  // fast: the throttle waits
        levels.push_back(pacing_state().frameskip_level);
    }
    // The first fast cycle still measures the slow one before it.
    EXPECT_EQ(levels, (std::vector<int32_t>{8, 8, 8, 7, 7, 7, 6}));
    EXPECT_EQ(pacing_state().speed_percent, 100);
}

TEST_F(Pacing, FrameRateKeysStepTheLevelAndSwitchAutomaticMode) {
    port_options_get()->throttle = 0;
    start_game();
    ASSERT_EQ(pacing_state().auto_frameskip, 0);
    pacing_frameskip_dec();  // level 0, manual -> automatic
    EXPECT_EQ(pacing_state().auto_frameskip, 1);
    pacing_frameskip_inc();  // automatic -> manual level 0
    EXPECT_EQ(pacing_state().auto_frameskip, 0);
    EXPECT_EQ(pacing_state().frameskip_level, 0);
    for (int i = 0; i < 11; i++) pacing_frameskip_inc();
    EXPECT_EQ(pacing_state().frameskip_level, 11);
    pacing_frameskip_inc();  // 11 -> automatic at 0
    EXPECT_EQ(pacing_state().auto_frameskip, 1);
    EXPECT_EQ(pacing_state().frameskip_level, 0);
    pacing_frameskip_dec();  // automatic -> manual 11
    EXPECT_EQ(pacing_state().auto_frameskip, 0);
    EXPECT_EQ(pacing_state().frameskip_level, 11);
    pacing_frameskip_dec();
    EXPECT_EQ(pacing_state().frameskip_level, 10);
    // A level key shows the speed for two seconds of frames; throttle does not.
    EXPECT_EQ(pacing_state().speed_countdown, 120);
    pacing_throttle_toggle();
    EXPECT_EQ(pacing_state().throttle, 1);
}

TEST_F(Pacing, SpeedTextShowsLevelSpeedAndShownFrames) {
    port_options_get()->show_frame_rate = 1;
    start_game();
    cycles(2, 10.0);
    EXPECT_STREQ(pacing_speed_text(), " 0100%(60/60)    ");
    cycles(2, 0.5);
    // The first slow cycle measures 92 % (one slow frame in it): up 1, then up 3.
    EXPECT_STREQ(pacing_speed_text(), " 4 50%(20/60)    ");
}

TEST_F(Pacing, SpeedTextAfterALevelKeyLastsTwoSecondsOfShownFrames) {
    port_options_get()->throttle = 0;
    start_game();
    frame();
    EXPECT_STREQ(pacing_speed_text(), "");
    pacing_frameskip_inc();
    pacing_frameskip_dec();
    for (int i = 0; i < 119; i++) frame();
    EXPECT_EQ(pacing_state().speed_countdown, 1);
    EXPECT_STRNE(pacing_speed_text(), "");
}

}  // namespace
