// The Time Pilot sound board through the Time Pilot machine: the interrupt
// trigger's edges, the timer sequence and its position after a machine
// reset, an AY tone commanded through the board and its filters, and a
// machine with sound off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "boardsound/timeplt.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "support/board_harness.h"
#include "support/rc_filter_checks.h"
#include "support/timeplt_scenes.h"

namespace {

using namespace vt;


RunResult run_sound(int frames, const std::vector<uint8_t>& sound, RunOptions ro = {}) {
    timeplt_sound_reset_state();
    ro.frames = frames;
    TimepltScene s;
    RunResult r = run_game("timeplt", timeplt_images(game_list[find_game("timeplt")], s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

TEST(TimepltSound, OnlyRisingEdgesOfTheTriggerInterrupt) {
    RunOptions ro;
    ro.on_frame = at_frames({{2, [] { write_sound_latch1_w(0, 0x6B); timeplt_sound_irq_trigger_w(0, 0); }},
                             {3, [] { timeplt_sound_irq_trigger_w(0, 1); }},
                             {4, [] { timeplt_sound_irq_trigger_w(0, 1); }},
                             {5, [] { timeplt_sound_irq_trigger_w(0, 0); }},
                             {6, [] { timeplt_sound_irq_trigger_w(0, 0x80); }}});
    RunResult r = run_sound(10, timeplt_sound_program(0x100, 0x8000), ro);
    EXPECT_EQ(r.cpu_mem(1, SOUND_IRQ_COUNT), 2);
    EXPECT_EQ(r.cpu_mem(1, SOUND_LATCH_COPY), 0x6B);
}

TEST(TimepltSound, TimerSteps512CyclesApartAndRepeatsEvery5120) {
    RunResult r = run_sound(3, timeplt_sound_program(0x100, 0x8000));
    for (int k = 0; k < 20; k++)
        EXPECT_EQ(r.cpu_mem(1, SOUND_TIMER_READS + k), timeplt_timer_table[k % 10]) << k;
    EXPECT_EQ(timeplt_timer_table[6], 0xA0);
    EXPECT_EQ(timeplt_timer_table[8], 0xA0);
}

TEST(TimepltSound, TimerStaysInItsPeriodAfterAMachineReset) {
    RunOptions ro;
    // The cycle count restarts at 0 while the last read's count is kept.
    ro.on_frame = at_frames({{4, [] { request_machine_reset(); }}});
    RunResult r = run_sound(8, timeplt_sound_program(0x100, 0x8000), ro);
    const int32_t clock_after = timeplt_timer_clock;
    EXPECT_GE(clock_after, 0);
    EXPECT_LT(clock_after, 5120);
    bool consecutive = false;
    for (int i0 = 0; i0 < 10 && !consecutive; i0++) {
        consecutive = true;
        for (int k = 0; k < 20; k++)
            consecutive = consecutive && r.cpu_mem(1, SOUND_TIMER_READS + k) == timeplt_timer_table[(i0 + k) % 10];
    }
    EXPECT_TRUE(consecutive);
    // A count far behind the cycle counter gives a position in range as well.
    timeplt_sound_reset_state();
    timeplt_timer_last_cycles = 0x7FFFFFF0;
    ro.on_frame = {};
    ro.frames = 3;
    RunResult far = run_game("timeplt", timeplt_images(game_list[find_game("timeplt")], TimepltScene{},
                                                      timeplt_sound_program(0x100, 0x8000)), ro);
    for (int k = 1; k < 20; k++) {
        const int v = far.cpu_mem(1, SOUND_TIMER_READS + k);
        EXPECT_NE(std::find(timeplt_timer_table, timeplt_timer_table + 10, v), timeplt_timer_table + 10) << k << ": " << v;
    }
}

TEST(TimepltSound, AyToneHasItsRegisterPeriodAndTheFiltersOfItsChannelSoftenIt) {
    RunResult tone = run_sound(40, timeplt_sound_program(0x100, 0x8000));
    ASSERT_EQ(tone.pcm_rate, 11025);
    const double want = 11025.0 * 16 * 0x100 / 1789772.0;
    const std::vector<int16_t> ac = ac_part(tone.pcm, tone.pcm.size() / 3);
    EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.01);

    // A high tone on chip 0 channel A: its filter is offset bits 6-7.
    struct Case {
        uint16_t address;
        bool filtered;
    };
    const Case cases[] = {{0x8000, false}, {0x8FFF, true}, {0x80C0, true}, {0x8F3F, false}, {0x8040, true}};
    double open = 0;
    for (const Case& c : cases) {
        RunResult r = run_sound(30, timeplt_sound_program(0x40, c.address));
        const double level = rms(ac_part(r.pcm, r.pcm.size() / 3));
        if (c.address == 0x8000) open = level;
        ASSERT_GT(open, 1000);
        if (c.filtered)
            EXPECT_LT(level, 0.8 * open) << std::hex << c.address;
        else
            EXPECT_NEAR(level, open, open * 0.02) << std::hex << c.address;
    }
}

// Each filter code's two bits switch their own capacitor onto the channel's
// RC filter (1 k || 5.1 k): bit 0 220 nF, bit 1 47 nF. Chip 0 channel A's code
// is offset bits 6-7; a 1.5 kHz tone keeps the filter's gain of its level.
TEST(TimepltSound, EachFilterBitSwitchesItsCapacitor) {
    struct Case {
        uint16_t address;
        double farads;
    };
    const Case cases[] = {{0x8000, 0}, {0x8040, 220e-9}, {0x8080, 47e-9}, {0x80C0, 267e-9}, {0x8F3F, 0}};
    const uint16_t period = 75;
    const double hz = 1789772.0 / (16 * period);
    FilterShares shares(hz, 1000, 5100, 0);
    for (const Case& c : cases) {
        stream_rc_filters_reset();
        RunResult r = run_sound(30, timeplt_sound_program(period, c.address));
        ASSERT_EQ(r.pcm_rate, 11025);
        EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.address == 0x8000)) << std::hex << c.address;
    }
}

TEST(TimepltSound, WithSoundOffTheAudioCpuNeverRunsAndTheGameRunsOn) {
    RunOptions ro;
    ro.sound = false;
    ro.on_frame = at_frames({{3, [] { timeplt_sound_irq_trigger_w(0, 1); }}});
    RunResult r = run_sound(20, timeplt_sound_program(0x100, 0x8000), ro);
    EXPECT_TRUE(r.pcm.empty());
    for (uint32_t a = SOUND_TIMER_READS; a < SOUND_TIMER_READS + 20; a++) EXPECT_EQ(r.cpu_mem(1, a), 0) << a;
    EXPECT_EQ(r.cpu_mem(1, SOUND_IRQ_COUNT), 0);
    EXPECT_EQ(r.mem(TIMEPLT_COUNTER), 20);
}

}  // namespace
