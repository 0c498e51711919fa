// The retriggerable one-shot on the core's timers, with the two-CPU sound
// board's parts (33 kohm, 33 uF: 0.74052 s). With no CPU to run, each
// scheduling step moves time to the next timer and fires it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "boardlogic/oneshot.h"
#include "core/timer.h"

namespace {

std::vector<std::pair<double, int>> calls;  // (time, output) per callback
void record(int32_t, int32_t output) { calls.push_back({timer_current_time(), output}); }
const OneShotConfig parts{33000, 33e-6, record};
constexpr double PULSE = 0.74052;

// Fires the next timer; returns the time it fired at.
double next_timer() {
    int32_t cpu = 0, cycles = 0;
    timer_schedule_cpu(&cpu, &cycles);
    return timer_current_time();
}
void advance_to(double t) {
    timer_arm_once(t - timer_current_time(), 0, nullptr);
    while (timer_current_time() < t - 1e-12) next_timer();
}

class OneShot : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        for (OneShotUnit& u : oneshot_units) u = OneShotUnit{};
        calls.clear();
        oneshot_config(0, &parts);
        // Ready to trigger on A falling.
        oneshot_b_w(0, 1);
    }
};

TEST_F(OneShot, ConfigurationReportsOneAndAPulseLastsPointSixEightRC) {
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, 1);
    EXPECT_EQ(oneshot_output_r(0), 1);
    oneshot_a_w(0, 0);
    EXPECT_EQ(calls.size(), 2u) << "the pulse starts with a callback of 1";
    EXPECT_NEAR(next_timer(), PULSE, 1e-9);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].second, 0);
    EXPECT_EQ(oneshot_output_inverted_r(0), 1);
    // Unit 4 and up are ignored.
    oneshot_config(4, &parts);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(OneShot, RetriggerExtendsWithoutACallbackAndClearEndsAtTheNextSlot) {
    oneshot_a_w(0, 0);
    advance_to(0.3);
    oneshot_a_w(0, 1);
    oneshot_a_w(0, 0);  // a second falling edge
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_NEAR(next_timer(), 0.3 + PULSE, 1e-9);
    EXPECT_EQ(calls.back().second, 0);

    // B rising with A high, or A falling with clear low: no trigger.
    oneshot_a_w(0, 1);
    oneshot_b_w(0, 0);
    oneshot_b_w(0, 1);
    oneshot_clear_w(0, 0);
    oneshot_a_w(0, 0);
    oneshot_clear_w(0, 1);  // clear rising with B high and A low does trigger
    const size_t before = calls.size();
    EXPECT_EQ(calls.back().second, 1);
    advance_to(timer_current_time() + 0.1);
    oneshot_clear_w(0, 0);
    EXPECT_EQ(calls.size(), before) << "the end waits for the timer";
    const double at = timer_current_time();
    EXPECT_NEAR(next_timer(), at, 1e-9);
    EXPECT_EQ(calls.back().second, 0);
    // Clear low with no pulse: nothing but the level.
    oneshot_clear_w(0, 0);
    EXPECT_EQ(oneshot_units[0].clear, 0);
    EXPECT_EQ(oneshot_output_r(0), 0);
}

TEST_F(OneShot, ReconfiguringDuringAPulseLeavesOneEndingAfterTheNewPulse) {
    oneshot_a_w(0, 0);
    advance_to(0.5);
    calls.clear();
    // What the board's machine init does at a reset: configure, then trigger.
    oneshot_config(0, &parts);
    oneshot_a_w(0, 0);
    advance_to(0.5 + 2 * PULSE);
    const std::vector<std::pair<double, int>> want = {{0.5, 1}, {0.5, 1}, {0.5 + PULSE, 0}};
    ASSERT_EQ(calls.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_NEAR(calls[i].first, want[i].first, 1e-9) << i;
        EXPECT_EQ(calls[i].second, want[i].second) << i;
    }
}

}  // namespace
