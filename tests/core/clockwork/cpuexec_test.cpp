// The CPU loop with stub cores: frames, vblank and timed interrupts, resets,
// the watchdog and the frame-timing queries.
#include "core/cpuexec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/cpuint.h"
#include "fixture.h"

namespace {

// A power of two, so whole cycle counts convert to seconds exactly in a double. A frame at 60 a
// second is about 17476 cycles.
constexpr int32_t CLOCK = 1 << 20;

int inits = 0;
std::vector<double> screen_times;
std::vector<double> reset_times;
// Optional hook for tests that must look at the CPUs during the run; once the loop has ended,
// total_cpu_count() is 0.
void (*at_quit)() = nullptr;

void count_init() {
    inits++;
    reset_times.push_back(timer_current_time());
}
void kick_init() {
    count_init();
    watchdog_kick_w(0, 0);
}
void record_screen(Bitmap*, int32_t) { screen_times.push_back(timer_current_time()); }
// Timer callback. It only raises the flag, so the loop still finishes the slice already granted,
// and the hook runs while the CPUs are active.
void quit(int32_t) {
    if (at_quit) at_quit();
    quit_requested = 1;
}

// Runs stub CPUs through the real loop and records when the machine was initialised and the screen
// drawn. The records are globals, so SetUp() clears them for each test.
class RunLoopTest : public ClockworkTest {
protected:
    void SetUp() override {
        ClockworkTest::SetUp();
        inits = 0;
        screen_times.clear();
        reset_times.clear();
        at_quit = nullptr;
        desc.init_machine = count_init;
        desc.vh_update = record_screen;
        // Any nonzero rate means sound is on; the sound CPU test sets it to 0 to get its CPU
        // suspended.
        Machine->sample_rate = 22050;
    }

    // Runs the machine until the given time (choose one between vblanks).
    void run_for(double seconds) {
        cpu_interface_init();
        timer_arm_once(seconds, 0, quit);
        run_cpu_loop();
    }
};

TEST_F(RunLoopTest, VblankInterruptsPerFrame) {
    int a = add_cpu(STUB_A_TYPE, CLOCK);
    int b = add_cpu(STUB_B_TYPE, CLOCK);
    desc.cpu[a].vblank_interrupt = interrupt_gen_irq;
    desc.cpu[a].vblank_interrupts_per_frame = 1;
    desc.cpu[b].vblank_interrupt = interrupt_gen_irq;
    desc.cpu[b].vblank_interrupts_per_frame = 4;
    run_for(10.4 / 60);
    // The vblank timer ticks four times a frame: CPU b takes an interrupt at each tick, CPU a at
    // one tick in four.
    EXPECT_EQ(vblank_multiplier, 4);
    EXPECT_EQ(screen_times.size(), 10u);
    EXPECT_EQ(stub_a.acknowledged.size(), 10u);
    EXPECT_EQ(stub_b.acknowledged.size(), 41u);  // 4 a frame, 1 in the unfinished one
    // Held lines were cleared by the acknowledge each time.
    EXPECT_EQ(irq_line_state[a][0], LINE_CLEAR);
    EXPECT_EQ(irq_line_state[b][0], LINE_CLEAR);
    // Ten rising edges need the line to drop between interrupts. A line that stayed held would
    // show one edge only.
    EXPECT_EQ(stub_a.regs.irq_edges[0], 10);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(total_cpu_count(), 0);  // the loop's end
    for (size_t i = 0; i < screen_times.size(); i++) EXPECT_NEAR(screen_times[i], (i + 1) / 60.0, 1e-9);
}

TEST_F(RunLoopTest, VblankMultiplierIsTheLeastCommonMultipleOfTheCounts) {
    struct Case {
        int32_t first, second, multiplier;
    };
    // Covers a count that divides the other (1 and 4), counts with no common factor (2 and 3), a
    // shared factor (4 and 6 give 12, not 24) and CPUs without vblank interrupts.
    for (const Case& c : {Case{1, 4, 4}, Case{2, 3, 6}, Case{0, 0, 1}, Case{4, 6, 12}, Case{5, 0, 5}}) {
        // Emptied first so that add_cpu() fills slots 0 and 1 again in every case.
        desc.cpu[0] = CpuSlot{};
        desc.cpu[1] = CpuSlot{};
        add_cpu(STUB_A_TYPE, CLOCK);
        add_cpu(STUB_B_TYPE, CLOCK);
        desc.cpu[0].vblank_interrupts_per_frame = c.first;
        desc.cpu[1].vblank_interrupts_per_frame = c.second;
        cpu_interface_init();
        // Called directly instead of running the loop, since only the values derived at start are
        // checked.
        cpu_timers_init();
        EXPECT_EQ(vblank_multiplier, c.multiplier) << c.first << " and " << c.second;
        // The number of timer ticks per interrupt of CPU 0: for 4 and 6 it is 12 / 4 = 3. A CPU
        // without vblank interrupts gets -1.
        EXPECT_EQ(cpu_run_state[0].vblank_multiplier, c.first > 0 ? c.multiplier / c.first : -1);
        // For 2 and 3 the multiplier is 6, so a tick comes every 1/360 s.
        EXPECT_DOUBLE_EQ(vblank_period, 1.0 / (60.0 * c.multiplier));
    }
}

TEST_F(RunLoopTest, TimedInterruptRatesAndNanosecondPeriods) {
    struct Case {
        int32_t rate;
        size_t taken;
    };
    // 10.3 frames at 60 a second: 0.171666... s.
    const Case cases[] = {{240, 41}, {49999, 8583}, {50000, 3433}, {1000000, 171}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        // The stub keeps its record between runs, so it is cleared or the counts would add up
        // across cases.
        stub_clear(stub_a);
        desc.cpu[0] = CpuSlot{};
        add_cpu(STUB_A_TYPE, CLOCK);
        desc.cpu[0].timed_interrupt = interrupt_gen_irq;
        desc.cpu[0].timed_interrupts_per_second = c.rate;
        run_for(10.3 / 60);
        EXPECT_EQ(stub_a.acknowledged.size(), c.taken);
    }
    EXPECT_EQ(timed_interrupt_period(0), 0.0);
    EXPECT_EQ(timed_interrupt_period(-1), 0.0);
    EXPECT_EQ(timed_interrupt_period(60), 1.0 / 60);
    EXPECT_EQ(timed_interrupt_period(49999), 1.0 / 49999);
    // The two sides of the limit: 49999 is a rate with a period of about 20 microseconds, while
    // 50000 is itself a period of 50.
    EXPECT_EQ(timed_interrupt_period(50000), 50000 * 1e-9);
}

TEST_F(RunLoopTest, FrameArithmeticUsesTheDescriptionsFloat) {
    add_cpu(STUB_A_TYPE, CLOCK);
    desc.frames_per_second = 60.606f;
    desc.cpu_slices_per_frame = 3;
    desc.vblank_duration = 2500;
    desc.visible_area = ClipRect{0, 255, 16, 239};
    desc.cpu[0].vblank_interrupts_per_frame = 4;
    cpu_interface_init();
    cpu_timers_init();
    const double fps = 60.605998992919921875;  // 60.606 as a 32-bit float
    EXPECT_EQ(refresh_period, 1.0 / fps);
    // Written as the double reciprocal on purpose: the comparison is exact, and dividing twice may
    // round to something other than fps.
    EXPECT_EQ(refresh_rate, 1.0 / (1.0 / fps));
    // The product is rounded to float before it is widened, so computing fps * 3 in double would
    // give a slightly different value.
    EXPECT_EQ(timeslice_period, 1.0 / 181.81799316406250);  // 60.606f * 3 in float
    EXPECT_EQ(vblank_period, 1.0 / 242.42399597167969);      // 60.606f * 4 in float
    EXPECT_EQ(scanline_period, (1.0 / fps - 2500 * 1e-6) / 224);
    EXPECT_EQ(cpu_run_state[0].vblank_int_period, 1.0 / 242.42399597167969);
    // Makes sure the float and the double 60.606 can be told apart here; otherwise the exact
    // checks above would prove nothing.
    EXPECT_NE(refresh_period, 1.0 / 60.606);
}

void kick_and_count() { kick_init(); }

TEST_F(RunLoopTest, WatchdogResetsTheMachineWhenNotKicked) {
    add_cpu(STUB_A_TYPE, CLOCK);
    desc.frames_per_second = 60.606f;
    desc.init_machine = kick_and_count;  // kicked once per reset, then never
    run_for(130.5 / 60.606);
    // 60.606 frames a second truncate to 60 frames of watchdog. The reset
    // runs once the slice granted with the request has run: one frame later.
    EXPECT_EQ(inits, 3);
    // Two resets by the watchdog and the reset at the start of the run make up the three that are
    // counted here.
    EXPECT_EQ(logged_count("reset caused by the watchdog"), 2);
    EXPECT_EQ(logged_count("Machine reset"), 3);
    ASSERT_EQ(reset_times.size(), 3u);
    // (within the few cycles the last instruction of a slice runs over)
    EXPECT_NEAR(reset_times[1], 61 / 60.606, 20.0 / CLOCK);
    // The new count begins at the reset in frame 61, so the next one comes 61 frames later, at
    // 122.
    EXPECT_NEAR(reset_times[2], 122 / 60.606, 20.0 / CLOCK);
    // A reset restarts the frame count: 130.5 - 122 leaves 8.5 frames, of which 8 are complete.
    EXPECT_EQ(current_frame_number(), 8);
    EXPECT_EQ(stub_a.regs.resets, 3);
}

TEST_F(RunLoopTest, WatchdogNeverStartedNeverResets) {
    add_cpu(STUB_A_TYPE, CLOCK);
    // The same length as the watchdog run above, which is long enough for two resets had the
    // watchdog been started by a kick.
    run_for(130.5 / 60);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(current_frame_number(), 130);
    EXPECT_FALSE(logged("watchdog"));
}

void ask_reset(int32_t) { request_machine_reset(); }

TEST_F(RunLoopTest, ResetRequestRerunsMachineInitAndClearsTheCycleTotals) {
    add_cpu(STUB_A_TYPE, CLOCK);
    // Any address the test can recognise will do; it has to arrive at the core's reset unchanged.
    desc.cpu[0].reset_param = &desc;
    cpu_interface_init();
    timer_arm_once(3.5 / 60, 0, ask_reset);
    timer_arm_once(5.5 / 60, 0, quit);
    run_cpu_loop();
    // Once at the start of the run and once for the request.
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(stub_a.regs.resets, 2);
    EXPECT_EQ(stub_a.regs.reset_param, &desc);
    // The reset takes place at the next timer (the vblank at 4/60); the run
    // ends after the slice granted with the quit (up to 6/60).
    ASSERT_EQ(reset_times.size(), 2u);
    EXPECT_NEAR(reset_times[1], 4.0 / 60, 10.0 / CLOCK);
    // Counted from the reset at 4/60 to the end at 6/60: two frames, about 34953 cycles. Without
    // clearing, the four frames before it would be included.
    EXPECT_NEAR(cpu_run_state[0].total_cycles, 2.0 / 60 * CLOCK, 20);
    // Only the vblank at 5/60 falls between the reset and the end of the run.
    EXPECT_EQ(current_frame_number(), 1);
}

void reset_and_quit(int32_t) {
    request_machine_reset();
    quit(0);
}

TEST_F(RunLoopTest, ResetAndQuitInOneFrameEndTheRun) {
    add_cpu(STUB_A_TYPE, CLOCK);
    cpu_interface_init();
    timer_arm_once(2.5 / 60, 0, reset_and_quit);
    run_cpu_loop();
    // The quit wins over the pending reset, so machine init does not run a second time.
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(total_cpu_count(), 0);
}

TEST_F(RunLoopTest, SoundCpuWithoutSoundStaysSuspended) {
    add_cpu(STUB_A_TYPE, CLOCK);
    add_cpu(STUB_B_TYPE | CPU_AUDIO_FLAG, CLOCK);
    // The CPU is given an interrupt each frame, so an empty acknowledge list shows that it was
    // suspended and not merely idle.
    desc.cpu[1].vblank_interrupt = interrupt_gen_irq;
    desc.cpu[1].vblank_interrupts_per_frame = 1;
    Machine->sample_rate = 0;
    cpu_interface_init();
    // A reset in the middle of the run checks that resetting the machine does not wake the
    // suspended CPU.
    timer_arm_once(2.5 / 60, 0, ask_reset);
    timer_arm_once(4.5 / 60, 0, quit);
    run_cpu_loop();
    EXPECT_TRUE(stub_b.executed.empty());
    EXPECT_TRUE(stub_b.acknowledged.empty());
    EXPECT_EQ(cpu_run_state[1].interrupt_loop_index, -1);
    EXPECT_FALSE(stub_a.executed.empty());
}

struct PcPair {
    uint32_t pc0, pc1;
    int32_t swap0, swap1;
};
PcPair seen;
// Runs as the at_quit hook, while both CPUs still exist and their registers can be read.
void read_pcs() {
    seen = {read_cpu_register(0, 1), read_cpu_register(1, 1), cpu_needs_context_swap(0),
            cpu_needs_context_swap(1)};
}

TEST_F(RunLoopTest, CpusOfOneCoreKeepTheirOwnRegisters) {
    add_cpu(STUB_A_TYPE, CLOCK);
    // Twice the clock, so the two program counters must differ; a mix-up of the register sets
    // would show.
    add_cpu(STUB_A_TYPE, 2 * CLOCK);
    at_quit = read_pcs;
    run_for(0.5 / 60);
    // Both CPUs use the same core, so each one's registers must be saved and loaded around its
    // slices.
    EXPECT_EQ(seen.swap0, 1);
    EXPECT_EQ(seen.swap1, 1);
    // Each PC counts that CPU's own instructions (10 cycles each).
    EXPECT_NEAR(seen.pc0, 0.5 / 60 * CLOCK / 10, 2);
    // Half a frame is about 8738 cycles, or 874 instructions, for the first CPU and 1748 for this
    // one.
    EXPECT_NEAR(seen.pc1, 0.5 / 60 * 2 * CLOCK / 10, 2);
}

TEST_F(RunLoopTest, CpusOfDifferentCoresNeedNoSwap) {
    add_cpu(STUB_A_TYPE, CLOCK);
    add_cpu(STUB_B_TYPE, CLOCK);
    at_quit = read_pcs;
    run_for(0.5 / 60);
    // Each core serves a single CPU, so its registers can stay in place between slices.
    EXPECT_EQ(seen.swap0, 0);
    EXPECT_EQ(seen.swap1, 0);
    EXPECT_NEAR(seen.pc0, 0.5 / 60 * CLOCK / 10, 2);
    EXPECT_NEAR(seen.pc1, 0.5 / 60 * CLOCK / 10, 2);
}

uint32_t no_context(void*) { return 0; }

TEST_F(RunLoopTest, CoreClaimingNoContextIsAFatalStop) {
    row_a.get_context = no_context;
    add_cpu(STUB_A_TYPE, CLOCK);
    cpu_interface_init();
    // A fatal stop arrives as an exception here; if the loop returns normally, FAIL() reports it.
    try {
        run_cpu_loop();
        FAIL() << "no fatal stop";
    } catch (const FatalStop& stop) {
        EXPECT_EQ(stop.status, 1);
        EXPECT_STREQ(stop.what(), "CPU #0 claims to need no context buffer!\n");
    }
    // The check comes before the first slice, so no instruction has run.
    EXPECT_TRUE(stub_a.executed.empty());
}

TEST_F(RunLoopTest, ScreenUpdateAtVblankStartOrEnd) {
    for (bool at_end : {false, true}) {
        SCOPED_TRACE(at_end ? "drawn at the end of vblank" : "drawn at vblank");
        screen_times.clear();
        desc.cpu[0] = CpuSlot{};
        add_cpu(STUB_A_TYPE, CLOCK);
        desc.vblank_duration = 2000;
        desc.video_attributes = at_end ? VIDEO_DRAW_AT_VBLANK_END : 0;
        run_for(3.5 / 60);
        ASSERT_EQ(screen_times.size(), 3u);
        // Vblank lasts 2 ms and ends on the frame boundary: the first drawing comes at about 14.67
        // ms by default and at 16.67 ms with the attribute set.
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(screen_times[i], (i + 1) / 60.0 - (at_end ? 0.0 : 0.002), 1e-9);
    }
}

// Results of all the beam queries, taken at one moment. look_at_beam() fills it by position, so
// the order of the members must match the order of the calls there.
struct Beam {
    int scanline, since_start, per_frame, per_scanline, until_end, progress, negative, beam_x, frame;
    double until_line_10, until_line_200;
};
Beam beam;
void look_at_beam(int32_t) {
    beam = {current_scanline(), cycles_since_frame_start(), cycles_per_frame(), cycles_per_scanline(),
            cycles_until_frame_end(), scale_by_frame_progress(100), scale_by_frame_progress(-100),
            beam_x_position(), current_frame_number(), time_until_scanline(10), time_until_scanline(200)};
}

TEST_F(RunLoopTest, BeamQueriesFollowTheRefreshTimer) {
    add_cpu(STUB_A_TYPE, CLOCK);
    cpu_interface_init();
    // 4 ms into the second frame (the vertical blank takes no time).
    timer_arm_once(1.0 / 60 + 0.004, 0, look_at_beam);
    timer_arm_once(1.5 / 60, 0, quit);
    run_cpu_loop();
    // A frame is divided into 256 lines of about 65.1 microseconds each.
    const double line = 1.0 / 60 / 256;
    EXPECT_EQ(beam.scanline, 61);  // 0.004 / line = 61.44
    EXPECT_EQ(beam.since_start, static_cast<int>(0.004 * CLOCK));
    EXPECT_EQ(beam.per_frame, static_cast<int>(1.0 / 60 * CLOCK));
    // 68.27 cycles, cut to 68; the cycle queries drop fractions instead of rounding.
    EXPECT_EQ(beam.per_scanline, static_cast<int>(line * CLOCK));
    EXPECT_NEAR(beam.until_end, (1.0 / 60 - 0.004) * CLOCK, 1);
    // 4 ms of a frame of 16.67 ms is 0.24 of it, so a scale of 100 gives 24.
    EXPECT_EQ(beam.progress, 24);
    EXPECT_EQ(beam.negative, -24);
    EXPECT_EQ(beam.beam_x, 112);  // 0.44 of a 256-pixel line
    EXPECT_EQ(beam.frame, 1);
    EXPECT_NEAR(beam.until_line_200, 200 * line - 0.004, 1e-9);
    // Line 10 has passed in this frame: the time to it in the next one.
    EXPECT_NEAR(beam.until_line_10, 10 * line + 1.0 / 60 - 0.004, 1e-9);
}

// A CPU that arms zero-delay and short timers (and ends its slice with a
// trigger) every few instructions: its cycle total, inside a slice and
// booked after it, stays its local time times its clock.
int hook_calls = 0;
// Largest difference seen, in cycles, between the running total and local time times the clock.
int64_t worst_gap = 0;
void arm_often() {
    hook_calls++;
    // Rounded to the nearest cycle, because the time is a double and may lie a hair below the
    // whole count.
    const int64_t expected = std::llround(timer_current_time() * CLOCK);
    worst_gap = std::max(worst_gap, std::abs(active_cpu_total_cycles() - expected));
    // The intervals 7, 11 and 29 share no factor, so the events fall together in changing
    // combinations: call 77 arms both timers.
    if (hook_calls % 7 == 0) timer_arm_once(TIME_NOW, 0, nullptr);
    if (hook_calls % 11 == 0) timer_arm_once(3.3e-5, 0, nullptr);
    if (hook_calls % 29 == 0) timer_signal_trigger(1234);
}

TEST_F(RunLoopTest, CycleTotalLeavesOutTheCyclesOfCutSlices) {
    for (bool with_burn : {false, true}) {
        SCOPED_TRACE(with_burn ? "core with burn" : "core without burn");
        stub_clear(stub_a);
        // Rebuilds the core's row for each pass, so the same load runs with and without the burn
        // function.
        row_a = stub_row(0, STUB_A_TYPE, with_burn);
        desc.cpu[0] = {};
        add_cpu(STUB_A_TYPE, CLOCK);
        stub_a.hook = arm_often;
        hook_calls = 0;
        worst_gap = 0;
        run_for(3.5 / 60);
        // 3.5 frames are about 61167 cycles, or some 6100 instructions of 10 cycles. The lower
        // bound guards against a pass where the hook hardly ran and the gap stayed 0 for that
        // reason.
        EXPECT_GT(hook_calls, 5000);
        EXPECT_EQ(worst_gap, 0);
        // The time the CPU has really reached, which may lie a few cycles past the quit because
        // the last slice is finished first.
        const double ran = timer_base_time() + timer_cpu_local_time(0);
        EXPECT_NEAR(ran, 3.5 / 60, 20.0 / CLOCK);
        // Exact on purpose: a single cycle counted twice, or lost when a slice is cut short, fails
        // the test.
        EXPECT_EQ(cpu_run_state[0].total_cycles, std::llround(ran * CLOCK));
    }
}

}  // namespace
