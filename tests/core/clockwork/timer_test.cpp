// Timers and the slice scheduler, driven with stub cores.
#include <cmath>
#include <set>

#include "core/cpuint.h"
#include "core/profiler.h"
#include "fixture.h"

namespace {

struct Fired {
    int32_t param;
    double time;
};
std::vector<Fired> fired;
void record(int32_t p) { fired.push_back({p, timer_current_time()}); }
void nothing(int32_t) {}

constexpr int32_t POW2_CLOCK = 1 << 20;  // cycle times are exact in binary

class TimerTest : public ClockworkTest {
protected:
    void SetUp() override {
        ClockworkTest::SetUp();
        fired.clear();
    }
};

TEST_F(TimerTest, TimersFireInExpiryOrderWithTheirParameters) {
    add_cpu(STUB_A_TYPE, POW2_CLOCK);
    start_cpus();
    timer_arm_once(0.3, 3, record);
    timer_arm_once(0.1, 1, record);
    timer_arm_once(0.2, 2, record);
    timer_arm_once(0.2, 20, record);  // same moment: after the one armed first
    timer_arm_once(0.5, 0, nothing);
    run_until(0.4);
    ASSERT_EQ(fired.size(), 4u);
    const int32_t params[] = {1, 2, 20, 3};
    const double times[] = {0.1, 0.2, 0.2, 0.3};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(fired[i].param, params[i]);
        EXPECT_NEAR(fired[i].time, times[i], 1e-12);
    }
    // Then the CPU runs on up to the next timer.
    EXPECT_NEAR(timer_cpu_local_time(0), 0.5, 10.0 / POW2_CLOCK);
}

TEST_F(TimerTest, ExpiriesWithinOneNanosecondKeepTheOrderOfArming) {
    start_cpus();
    timer_arm_once(0.4 + 5e-10, 40, record);
    timer_arm_once(0.4, 41, record);          // earlier, but within 1 ns: after
    timer_arm_once(0.4 - 2e-9, 42, record);   // more than 1 ns earlier: before
    int32_t cpu, cycles;
    timer_schedule_cpu(&cpu, &cycles);
    timer_schedule_cpu(&cpu, &cycles);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].param, 42);
    EXPECT_EQ(fired[1].param, 40);
    EXPECT_EQ(fired[2].param, 41);
}

TEST_F(TimerTest, SliceLengthIsTruncatedCyclesToTheFirstTimer) {
    add_cpu(STUB_A_TYPE, 3072000);
    start_cpus();
    timer_arm_once(1.0 / 1024, 0, nothing);
    int32_t cpu = -1, cycles = 0;
    ASSERT_EQ(timer_schedule_cpu(&cpu, &cycles), 1);
    EXPECT_EQ(cpu, 0);
    EXPECT_EQ(cycles, 3000);
}

TEST_F(TimerTest, ClockScaleOfTheV33RowSpeedsUpItsSlices) {
    TableRowGuard keep(CPU_V33, cpu_type_table[CPU_V33]);
    CpuCoreOps v33 = stub_row(0, CPU_V33, false);
    v33.clock_scale = cpu_type_table[CPU_V33]->clock_scale;
    cpu_type_table[CPU_V33] = &v33;
    add_cpu(CPU_V33, 8000000);
    start_cpus();
    EXPECT_DOUBLE_EQ(cpu_cycles_per_second[0], 8400000.0);
    EXPECT_DOUBLE_EQ(timer_clock_scale(0), 1.05);
    timer_set_clock_scale(0, 0.5);
    EXPECT_DOUBLE_EQ(cpu_cycles_per_second[0], 4000000.0);
    EXPECT_DOUBLE_EQ(cpu_seconds_per_cycle[0], 1.0 / 4000000.0);
}

TEST_F(TimerTest, RepeatingTimerKeepsItsPeriodAcrossBaseTimeMoves) {
    add_cpu(STUB_A_TYPE, 3072000);
    start_cpus();
    const double period = 1.0 / 60;
    timer_arm_repeating(period, 7, record);
    run_until(1.5);
    EXPECT_EQ(timer_base_time(), 1.0);
    EXPECT_NEAR(timer_current_time(), 1.5, 1e-6);
    run_until(100.001);
    ASSERT_EQ(fired.size(), 6000u);
    for (size_t i = 0; i < fired.size(); i += 599)
        EXPECT_NEAR(fired[i].time, (i + 1) * period, 1e-9) << "fire " << i;
    EXPECT_NEAR(fired.back().time, 100.0, 1e-9);
    EXPECT_EQ(timer_base_time(), 100.0);
}

// CPU 0 arms a zero-delay timer from inside its fifth instruction.
int instructions_seen = 0;
void arm_on_fifth() {
    if (++instructions_seen == 5) timer_arm_once(TIME_NOW, 99, record);
}

TEST_F(TimerTest, ZeroDelayTimerEndsTheSliceAfterTheCurrentInstruction) {
    for (bool with_burn : {false, true}) {
        SCOPED_TRACE(with_burn ? "core with burn" : "core without burn");
        fired.clear();
        stub_clear(stub_a);
        stub_clear(stub_b);
        row_a = stub_row(0, STUB_A_TYPE, with_burn);
        instructions_seen = 0;
        desc = MachineDescription{};
        desc.frames_per_second = 60.0f;
        add_cpu(STUB_A_TYPE, POW2_CLOCK);
        add_cpu(STUB_B_TYPE, POW2_CLOCK);
        start_cpus();
        stub_a.hook = arm_on_fifth;
        timer_arm_once(0.01, 0, nothing);

        int32_t cpu, cycles;
        ASSERT_EQ(timer_schedule_cpu(&cpu, &cycles), 1);
        ASSERT_EQ(cpu, 0);
        run_slice(0, cycles);
        EXPECT_EQ(stub_a.regs.pc, 5u);  // five instructions, no more
        EXPECT_EQ(stub_a.burned, with_burn ? cycles - 40 : 0);
        EXPECT_EQ(timer_cpu_local_time(0), 50.0 / POW2_CLOCK);

        // CPU 1, behind, runs up to the moment the timer was armed; then it fires.
        ASSERT_EQ(timer_schedule_cpu(&cpu, &cycles), 1);
        EXPECT_EQ(cpu, 1);
        EXPECT_EQ(cycles, 40);
        run_slice(1, cycles);
        EXPECT_TRUE(fired.empty());
        timer_schedule_cpu(&cpu, &cycles);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0].param, 99);
        EXPECT_EQ(fired[0].time, 40.0 / POW2_CLOCK);
    }
}

TEST_F(TimerTest, AllCpusSuspendedTimeStillAdvancesFromTimerToTimer) {
    add_cpu(STUB_A_TYPE, POW2_CLOCK);
    start_cpus();
    timer_cpu_suspend_reason(0, 1, SUSPEND_DISABLED);
    timer_arm_once(0.25, 1, record);
    timer_arm_once(0.75, 2, record);
    timer_arm_once(2.0, 3, record);
    int32_t cpu, cycles;
    EXPECT_EQ(timer_schedule_cpu(&cpu, &cycles), 0);
    // The suspended CPU's local time follows the timers.
    EXPECT_EQ(timer_cpu_local_time(0), 0.75);
    EXPECT_EQ(timer_schedule_cpu(&cpu, &cycles), 0);
    EXPECT_EQ(timer_cpu_local_time(0), 2.0);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].time, 0.75);
    EXPECT_TRUE(stub_a.executed.empty());
}

// Each CPU waits 10 ms from its first instruction: CPU 1 suspended (the time
// is skipped), CPU 2 held (it makes the cycles up afterwards).
void wait_suspended() {
    if (stub_a.regs.pc == 0) suspend_active_cpu_for_time(0.010);
}
void wait_held() {
    if (stub_b.regs.pc == 0) hold_active_cpu_for_time(0.010);
}

TEST_F(TimerTest, SuspendSkipsTimeWhileHoldMakesItUp) {
    TableRowGuard keep(CPU_M6502, cpu_type_table[CPU_M6502]);
    CpuCoreOps plain = dummy_core_ops;
    plain.cpu_type = CPU_M6502;
    cpu_type_table[CPU_M6502] = &plain;
    add_cpu(CPU_M6502, POW2_CLOCK);   // a CPU that never waits
    add_cpu(STUB_A_TYPE, POW2_CLOCK);
    add_cpu(STUB_B_TYPE, POW2_CLOCK);
    start_cpus();
    stub_a.hook = wait_suspended;
    stub_b.hook = wait_held;
    timer_arm_repeating(1.0 / 256, 0, nothing);

    run_until(0.005);
    EXPECT_TRUE(timer_cpu_is_suspended(1, SUSPEND_WAITING));
    EXPECT_TRUE(timer_cpu_is_held(2, SUSPEND_WAITING));
    EXPECT_FALSE(timer_cpu_is_suspended(2, SUSPEND_WAITING));

    run_until(0.5);
    // Instructions executed (10 cycles each): the suspended CPU lost 10 ms of
    // them, the held one ran them all.
    const double per_second = POW2_CLOCK / 10.0;
    EXPECT_NEAR(stub_a.regs.pc, per_second * 0.490, 3);
    EXPECT_NEAR(stub_b.regs.pc, per_second * 0.500, 3);
    EXPECT_NEAR(timer_cpu_local_time(2), timer_cpu_local_time(0), 10.0 / POW2_CLOCK);
}

TEST_F(TimerTest, ResumedCpuTakesTheTimeOfTheResumeMoment) {
    add_cpu(STUB_A_TYPE, POW2_CLOCK);
    add_cpu(STUB_B_TYPE, POW2_CLOCK);
    start_cpus();
    timer_arm_repeating(1.0 / 128, 0, nothing);
    timer_cpu_suspend_reason(1, 1, SUSPEND_HALTED);
    run_until(0.25);
    EXPECT_LT(timer_cpu_local_time(1), 0.25);
    timer_cpu_suspend_reason(1, 0, SUSPEND_HALTED);
    // It skipped the time it missed: it stands where CPU 0 ended its slice.
    EXPECT_EQ(timer_cpu_local_time(1), timer_cpu_local_time(0));
    EXPECT_NEAR(timer_cpu_local_time(1), 0.25, 10.0 / POW2_CLOCK);
    run_until(0.5);
    EXPECT_NEAR(cpu_run_state[1].total_cycles, POW2_CLOCK * 0.25, 10);
    EXPECT_NEAR(cpu_run_state[0].total_cycles, POW2_CLOCK * 0.5, 10);
}

TEST_F(TimerTest, TriggerWakesOnlyTheCpusWaitingForIt) {
    add_cpu(STUB_A_TYPE, POW2_CLOCK);
    add_cpu(STUB_B_TYPE, POW2_CLOCK);
    start_cpus();
    timer_suspend_cpu_until_trigger(0, 77);
    timer_suspend_cpu_until_trigger(1, 78);
    timer_signal_trigger(77);
    EXPECT_EQ(timer_cpu_is_suspended(0, SUSPEND_ANY), 0);
    EXPECT_EQ(timer_cpu_is_suspended(1, SUSPEND_WAITING), 1);
    // A trigger nobody waits for changes nothing.
    timer_signal_trigger(5);
    EXPECT_EQ(timer_cpu_is_suspended(1, SUSPEND_WAITING), 1);
    // A CPU also in reset stays suspended when its trigger comes.
    timer_cpu_suspend_reason(1, 1, SUSPEND_IN_RESET);
    timer_signal_trigger(78);
    EXPECT_EQ(timer_cpu_is_suspended(1, SUSPEND_WAITING), 0);
    EXPECT_EQ(timer_cpu_is_suspended(1, SUSPEND_IN_RESET), 1);
}

TEST_F(TimerTest, ExhaustedPoolRefusesVisiblyAndKeepsTheArmedTimers) {
    start_cpus();
    std::set<TimerEntry*> timers;
    for (int i = 0; i < MAX_TIMERS; i++) timers.insert(timer_arm_once(0.001 * (i + 1), i, record));
    EXPECT_EQ(timers.size(), 256u);
    EXPECT_EQ(timers.count(nullptr), 0u);
    EXPECT_EQ(timer_arm_once(0.5, 0, record), nullptr);
    EXPECT_EQ(timer_arm_repeating(0.5, 0, record), nullptr);
    EXPECT_EQ(timer_arm_failures(), 2);
    EXPECT_TRUE(logged("all 256 timers are in use"));
    int32_t cpu, cycles;
    while (fired.size() < 256 && timer_schedule_cpu(&cpu, &cycles) == 0 && timer_current_time() < 1.0) {
    }
    EXPECT_EQ(fired.size(), 256u);
    // Every entry went back to the pool.
    for (int i = 0; i < MAX_TIMERS; i++) EXPECT_NE(timer_arm_once(1.0, 0, nothing), nullptr);
}

// The machine's own timers (the frame, the slices, the interrupts) are armed
// again at every reset: a board holding all its timers pending (a cheat that
// writes a latch hundreds of times between two frames leaves that) must not
// leave the machine without them.
TEST_F(TimerTest, MachineTimersNeverWaitOnTheBoards) {
    start_cpus();
    std::vector<TimerEntry*> board;
    for (int i = 0; i < MAX_TIMERS; i++) board.push_back(timer_arm_once(0.5, 0, nothing));
    EXPECT_EQ(timer_arm_once(0.5, 0, nothing), nullptr);
    std::vector<TimerEntry*> machine;
    for (int i = 0; i < MACHINE_TIMERS; i++) {
        machine.push_back(i & 1 ? machine_timer_arm_repeating(0.1, i, nothing) : machine_timer_arm_once(0.1, i, nothing));
        EXPECT_NE(machine.back(), nullptr) << i;
    }
    // The machine's entries are not the boards': releasing them frees
    // nothing for a board, releasing a board's frees one.
    for (TimerEntry* t : machine) timer_release(t);
    EXPECT_EQ(timer_arm_once(0.5, 0, nothing), nullptr);
    timer_release(board[7]);
    EXPECT_NE(timer_arm_once(0.5, 0, nothing), nullptr);
    EXPECT_EQ(timer_arm_once(0.5, 0, nothing), nullptr);
}

TimerEntry* self = nullptr;
TimerEntry* replacement = nullptr;
void release_self(int32_t p) {
    record(p);
    timer_release(self);
}
void release_self_and_arm(int32_t p) {
    record(p);
    timer_release(self);
    replacement = timer_arm_once(0.125, 50, record);  // may reuse the same entry
}
void release_twice(int32_t p) {
    record(p);
    timer_release(self);
    timer_release(self);
}

// After the callbacks, the pool must hold exactly 256 distinct entries again.
void expect_pool_intact(int in_use) {
    std::set<TimerEntry*> timers;
    for (int i = 0; i < MAX_TIMERS - in_use; i++) {
        TimerEntry* t = timer_arm_once(1.0, 0, nothing);
        ASSERT_NE(t, nullptr) << "entry " << i;
        timers.insert(t);
    }
    EXPECT_EQ(timers.size(), static_cast<size_t>(MAX_TIMERS - in_use));
    EXPECT_EQ(timer_arm_once(1.0, 0, nothing), nullptr);
}

TEST_F(TimerTest, TimerReleasedInsideItsOwnCallbackLeavesTheListsIntact) {
    struct Case {
        const char* name;
        bool repeating;
        TimerCallback callback;
    };
    const Case cases[] = {
        {"one-shot", false, release_self},
        {"repeating", true, release_self},
        {"released twice", true, release_twice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_cpus();
        fired.clear();
        self = c.repeating ? timer_arm_repeating(0.25, 1, c.callback) : timer_arm_once(0.25, 1, c.callback);
        int32_t cpu, cycles;
        for (int i = 0; i < 4; i++) timer_schedule_cpu(&cpu, &cycles);
        EXPECT_EQ(fired.size(), 1u);  // released: it never fires again
        expect_pool_intact(0);
    }
}

TEST_F(TimerTest, EntryReleasedAndReusedInItsCallbackBelongsToTheNewTimer) {
    start_cpus();
    self = timer_arm_repeating(0.25, 1, release_self_and_arm);
    int32_t cpu, cycles;
    timer_schedule_cpu(&cpu, &cycles);
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(timer_fire_time(replacement), 0.375);
    timer_schedule_cpu(&cpu, &cycles);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].param, 50);
    EXPECT_EQ(fired[1].time, 0.375);
    expect_pool_intact(0);
}

void rearm_self(int32_t p) {
    record(p);
    if (fired.size() < 3) timer_rearm(self, 0.5);
}

TEST_F(TimerTest, RearmInsideTheCallbackKeepsTheNewExpiry) {
    start_cpus();
    self = timer_arm_once(0.25, 4, rearm_self);
    int32_t cpu, cycles;
    for (int i = 0; i < 5; i++) timer_schedule_cpu(&cpu, &cycles);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[1].time, 0.75);
    EXPECT_EQ(fired[2].time, 1.25);
    expect_pool_intact(0);
}

// A callback that asks for calls at the present moment between arming
// zero-time timers: 11 and 13 through timer_call_now, 12 armed.
void call_now_between_arms(int32_t p) {
    record(p);
    timer_call_now(11, record);
    timer_arm_once(TIME_NOW, 12, record);
    timer_call_now(13, record);
    if (self) timer_release(self);
}

TEST_F(TimerTest, CallsAtThePresentFromACallbackComeWhereZeroTimeTimersWould) {
    struct Case {
        const char* name;
        bool repeating;
        bool same_moment;  // another timer due at the same moment, armed after the caller
        bool release;      // the caller releases itself after the calls
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"one-shot", false, false, false, {10, 11, 12, 13}},
        {"repeating", true, false, false, {10, 11, 12, 13}},
        {"behind a timer of the same moment", false, true, false, {10, 20, 11, 12, 13}},
        {"caller released in its callback", true, false, true, {10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_cpus();
        fired.clear();
        self = nullptr;
        TimerEntry* caller = c.repeating ? timer_arm_repeating(0.25, 10, call_now_between_arms)
                                         : timer_arm_once(0.25, 10, call_now_between_arms);
        if (c.release) self = caller;
        if (c.same_moment) timer_arm_once(0.25, 20, record);
        timer_arm_once(0.375, 0, nothing);
        run_until(0.375);
        std::vector<int32_t> order;
        for (const Fired& f : fired) {
            EXPECT_NEAR(f.time, 0.25, 1e-12);
            order.push_back(f.param);
        }
        EXPECT_EQ(order, c.order);
        self = nullptr;
    }
}

TEST_F(TimerTest, DisabledTimerNeitherFiresNorHoldsBackLaterTimers) {
    start_cpus();
    TimerEntry* early = timer_arm_once(0.1, 1, record);
    timer_arm_once(0.2, 2, record);
    EXPECT_EQ(timer_enable(early, 0), 1);
    timer_arm_once(0.3, 3, record);  // inserted while a disabled entry is in the list
    int32_t cpu, cycles;
    for (int i = 0; i < 3; i++) timer_schedule_cpu(&cpu, &cycles);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].param, 2);
    EXPECT_EQ(fired[1].param, 3);
    EXPECT_EQ(timer_enable(early, 1), 0);
    timer_rearm(early, 0.1);
    timer_schedule_cpu(&cpu, &cycles);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[2].time, 0.4, 1e-12);
}

TEST_F(TimerTest, TimeQueriesOfATimer) {
    start_cpus();
    timer_arm_once(0.5, 0, nothing);
    int32_t cpu, cycles;
    timer_schedule_cpu(&cpu, &cycles);  // the clock now stands at 0.5
    TimerEntry* t = timer_arm_once(0.25, 0, nothing);
    EXPECT_EQ(timer_start_time(t), 0.5);
    EXPECT_EQ(timer_fire_time(t), 0.75);
    EXPECT_EQ(timer_time_to_expiry(t), 0.25);
    EXPECT_EQ(timer_time_since_start(t), 0.0);
}

// The run loop's own steps: every CPU runs up to each timer before it fires,
// slices are counted in the CPUs' totals, and the loop stops after the step
// in which a stop flag was set. With the profiler on, the scheduler's and
// each CPU's sections are marked.
int32_t stop_flag = 0;
void stop_now(int32_t) { stop_flag = 1; }
uint32_t ticks = 0;
uint32_t tick_clock() { return ticks += 10; }

TEST_F(TimerTest, TheRunLoopRunsEveryCpuUpToEachTimerAndStopsWhenAsked) {
    for (const bool profiled : {false, true}) {
        SCOPED_TRACE(profiled);
        fired.clear();
        desc = MachineDescription{};
        desc.frames_per_second = 60.0f;
        add_cpu(STUB_A_TYPE, POW2_CLOCK);
        add_cpu(STUB_B_TYPE, POW2_CLOCK / 2);
        start_cpus();
        ProfilerClock saved = profiler_clock_set(tick_clock);
        profiler_reset();
        if (profiled) profiler_enable();
        stop_flag = 0;
        const int32_t never = 0;
        timer_arm_once(0.125, 1, record);
        timer_arm_once(0.25, 0, stop_now);
        timer_arm_once(0.5, 2, record);
        timer_run_cpus(stop_flag, never);
        profiler_draw_report();
        const std::string report = profiler_last_report();
        profiler_disable();
        profiler_clock_set(saved);

        ASSERT_EQ(fired.size(), 1u);
        EXPECT_NEAR(fired[0].time, 0.125, 1e-12);
        // The stop came at 0.25; the step that fired it ran one more slice.
        EXPECT_GE(timer_cpu_local_time(0) + timer_cpu_local_time(1), 0.5 - 1e-9);
        for (int n = 0; n < 2; n++)
            EXPECT_NEAR(cpu_run_state[n].total_cycles, timer_cpu_local_time(n) * (POW2_CLOCK >> n), 1.0) << n;
        EXPECT_EQ(report.find("CPU 1") != std::string::npos, profiled) << report;
        EXPECT_EQ(report.find("CPU 2") != std::string::npos, profiled) << report;
    }
}

}  // namespace
