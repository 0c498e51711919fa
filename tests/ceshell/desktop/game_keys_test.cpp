// The frame-rate keys reach the pacing through the core's default key
// settings in a whole game run: "Frameskip Inc" (F9) and "Throttle" (F10).
#include <gtest/gtest.h>

#include "ceshell/pacing.h"
#include "core/driver.h"
#include "device/device_headless.h"
#include "support/board_harness.h"

namespace {

TEST(GameRun, FrameRateKeysChangeSkippingAndThrottleWhileTheGameRuns) {
    const int index = vt::find_game("pacman");
    if (index < 0) GTEST_SKIP() << "no game to run";
    vt::RunOptions o;
    o.frames = 40;
    o.sound = false;
    o.keys = {{3, 120, true}, {4, 120, false}, {6, 121, true}, {7, 121, false}};
    const vt::RunResult r = vt::run_game("pacman", vt::blank_regions(game_list[index]), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(pacing_state().frameskip_level, 1);
    EXPECT_EQ(pacing_state().auto_frameskip, 0);
    EXPECT_EQ(pacing_state().throttle, 1);
    // Level 1 leaves out the last frame of every 12: fewer frames were shown than run.
    EXPECT_LT(headless_frame_count() - vt::start_frames_for(game_list[index]), r.frames_run);
}

}  // namespace
