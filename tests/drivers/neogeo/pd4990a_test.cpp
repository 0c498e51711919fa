// The frame-counted calendar: carries through seconds, days, months and
// years, leap Februaries, the serial read-out and its control bytes; the TP
// output's serial commands, on the core's timers (with no CPU to run, each
// scheduling step moves time to the next timer).
#include <gtest/gtest.h>

#include "boardlogic/pd4990a.h"
#include "core/timer.h"

namespace {

void advance_to(double t) {
    timer_arm_once(t - timer_current_time(), 0, nullptr);
    while (timer_current_time() < t - 1e-12) {
        int32_t cpu = 0, cycles = 0;
        timer_schedule_cpu(&cpu, &cycles);
    }
}

// A command as the 68000 sends it through 0x380050 (bit 0 DATA IN, bit 1
// CLK, bit 2 STB): four bits low bit first, each clocked in, then a strobe.
void send_command(uint32_t command) {
    for (int i = 0; i < 4; i++) {
        const uint32_t bit = (command >> i) & 1;
        pd4990a_control_w(0, bit);
        pd4990a_control_w(0, bit | 2);
    }
    pd4990a_control_w(0, 0);
    pd4990a_control_w(0, 4);
    pd4990a_control_w(0, 0);
}

// The TP pulses (rising edges) over `seconds` from now, sampled 16 times a
// period.
int tp_pulses(double period, double seconds) {
    const double start = timer_current_time();
    const int samples = int(seconds / period * 16 + 0.5);
    int pulses = 0, last = pd4990a_test_bit_r();
    for (int i = 1; i <= samples; i++) {
        advance_to(start + seconds * i / samples);
        const int now = pd4990a_test_bit_r();
        pulses += now && !last;
        last = now;
    }
    return pulses;
}

class Pd4990a : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        pd4990a_reset_persistent_state();
    }
    static void ticks(int n) {
        for (int i = 0; i < n; i++) pd4990a_frame_tick();
    }
    // One day on from a time just before midnight.
    static Pd4990aTime next_day_of(Pd4990aTime t) {
        t.hours = 0x23;
        t.minutes = 0x59;
        t.seconds = 0x59;
        pd4990a_set_time(t);
        ticks(60);
        return pd4990a_time();
    }
};

TEST_F(Pd4990a, DayChanges) {
    struct Case {
        int day, month, year, weekday;
        int want_day, want_month, want_year, want_weekday;
    } cases[] = {
        {0x15, 3, 0x10, 6, 0x16, 3, 0x10, 0},   // weekday 6 wraps to 0
        {0x09, 5, 0x10, 2, 0x10, 5, 0x10, 3},   // BCD carry, not 0x0A
        {0x28, 2, 0x00, 1, 0x29, 2, 0x00, 2},   // leap year: 29 February
        {0x29, 2, 0x00, 1, 0x01, 3, 0x00, 2},
        {0x28, 2, 0x01, 1, 0x01, 3, 0x01, 2},   // not a leap year
        {0x30, 4, 0x05, 0, 0x01, 5, 0x05, 1},
        {0x30, 5, 0x05, 0, 0x31, 5, 0x05, 1},
        {0x31, 12, 0x42, 0, 0x01, 1, 0x43, 1},  // new year
        {0x31, 12, 0x99, 0, 0x01, 1, 0x00, 1},  // year 0x99 wraps to 0x00
        {0x31, 13, 0x10, 0, 0x32, 13, 0x10, 1},  // a month outside 1-12 never rolls over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.day << " " << c.month << " " << c.year);
        const Pd4990aTime t = next_day_of({0, 0, 0, c.day, c.month, c.year, c.weekday});
        EXPECT_EQ(t.hours, 0);
        EXPECT_EQ(t.minutes, 0);
        EXPECT_EQ(t.seconds, 0);
        EXPECT_EQ(t.day, c.want_day);
        EXPECT_EQ(t.month, c.want_month);
        EXPECT_EQ(t.year, c.want_year);
        EXPECT_EQ(t.weekday, c.want_weekday);
    }
}

TEST_F(Pd4990a, SecondsCountFramesAndTheTestBitToggles) {
    pd4990a_set_time({0x58, 0x07, 0x10, 1, 1, 0, 0});
    for (int i = 1; i <= 4; i++) {
        pd4990a_frame_tick();
        EXPECT_EQ(pd4990a_test_bit_r(), i & 1);
    }
    ticks(56);
    EXPECT_EQ(pd4990a_time().seconds, 0x59);
    ticks(59);
    EXPECT_EQ(pd4990a_time().seconds, 0x59);
    pd4990a_frame_tick();
    EXPECT_EQ(pd4990a_time().seconds, 0x00);
    EXPECT_EQ(pd4990a_time().minutes, 0x08);
}

TEST_F(Pd4990a, SerialReadOut) {
    pd4990a_set_time({0x34, 0x12, 0x23, 0x31, 12, 0x99, 5});
    const uint64_t expected = 0x34ull | 0x12ull << 8 | 0x23ull << 16 | 0x31ull << 24 | 5ull << 32 | 12ull << 36 |
                              0x99ull << 40;
    pd4990a_control_w(0, 4);
    uint64_t bits = 0;
    for (int i = 0; i < 48; i++) {
        pd4990a_control_w(0, 0);
        bits |= uint64_t(pd4990a_data_bit_r()) << i;
        pd4990a_control_w(0, 1);  // ignored
        pd4990a_control_w(0, 3);  // ignored
        pd4990a_control_w(0, 0xFF02);  // only the low byte counts: next bit
    }
    EXPECT_EQ(bits, expected);
    // Past bit 47 the data bit keeps its value (the year's bit 7 is 1).
    pd4990a_control_w(0, 2);
    pd4990a_control_w(0, 2);
    pd4990a_control_w(0, 0);
    EXPECT_EQ(pd4990a_data_bit_r(), 1);
    pd4990a_control_w(0, 4);
    pd4990a_control_w(0, 0);
    EXPECT_EQ(pd4990a_data_bit_r(), 0);  // seconds bit 0
}

// Each TP command gives its rate in emulated time: a square wave that
// starts low at the command and rises half a period later.
TEST_F(Pd4990a, TpCommandsSetTheRate) {
    struct Case {
        uint32_t command;
        double period;  // seconds
        double span;    // seconds counted
        int pulses;
    } cases[] = {
        {0x4, 1.0 / 64, 1.0, 64},      {0x5, 1.0 / 256, 1.0, 256}, {0x6, 1.0 / 2048, 0.25, 512},
        {0x7, 1.0 / 4096, 0.25, 1024}, {0x8, 1.0, 5.0, 5},         {0x9, 10.0, 30.0, 3},
        {0xA, 30.0, 90.0, 3},          {0xB, 60.0, 120.0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << c.command);
        advance_to(timer_current_time() + 0.3);
        send_command(c.command);
        const double at = timer_current_time();
        EXPECT_EQ(pd4990a_test_bit_r(), 0);
        advance_to(at + c.period / 4);
        EXPECT_EQ(pd4990a_test_bit_r(), 0);
        advance_to(at + c.period * 3 / 4);
        EXPECT_EQ(pd4990a_test_bit_r(), 1);
        EXPECT_EQ(tp_pulses(c.period, c.span), c.pulses);
        // Frames no longer move it.
        const int before = pd4990a_test_bit_r();
        pd4990a_frame_tick();
        EXPECT_EQ(pd4990a_test_bit_r(), before);
    }
}

// Until a TP command comes, the output toggles every frame whatever time
// passes and whatever else the 68000 sends: a time read-out, the register,
// time and test-mode commands, and the interval commands.
TEST_F(Pd4990a, WithoutATpCommandTheOutputTogglesEveryFrame) {
    pd4990a_control_w(0, 4);
    for (int i = 0; i < 48; i++) {
        pd4990a_control_w(0, 0);
        pd4990a_control_w(0, 2);
    }
    for (uint32_t c : {0x0u, 0x1u, 0x2u, 0x3u, 0xCu, 0xDu, 0xEu, 0xFu}) send_command(c);
    for (int i = 1; i <= 6; i++) {
        advance_to(timer_current_time() + 0.37);
        EXPECT_EQ(pd4990a_test_bit_r(), 0);
        pd4990a_frame_tick();
        EXPECT_EQ(pd4990a_test_bit_r(), 1);
        pd4990a_frame_tick();
    }
    // The bits go in low bit first: 0x1 sent is not 0x8.
    send_command(0x1);
    pd4990a_frame_tick();
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    // A new machine goes back to the frames after a command.
    send_command(0x8);
    EXPECT_EQ(pd4990a_test_bit_r(), 0);
    pd4990a_start();
    pd4990a_frame_tick();
    EXPECT_EQ(pd4990a_test_bit_r(), 0);
    pd4990a_frame_tick();
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
}

// The interval timer stops with its level held, starts again where it
// stopped, and a reset starts its count again.
TEST_F(Pd4990a, IntervalStopStartAndReset) {
    send_command(0x8);  // 1 s
    const double at = timer_current_time();
    advance_to(at + 0.75);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    send_command(0xE);
    advance_to(at + 10.0);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    send_command(0xE);  // already stopped
    send_command(0xD);
    advance_to(at + 10.2);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    advance_to(at + 10.3);
    EXPECT_EQ(pd4990a_test_bit_r(), 0);  // 0.75 + 0.3 s counted
    send_command(0xD);                   // already running
    advance_to(at + 10.8);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);  // 1.55 s
    send_command(0xC);
    EXPECT_EQ(pd4990a_test_bit_r(), 0);
    advance_to(at + 11.1);
    EXPECT_EQ(pd4990a_test_bit_r(), 0);
    advance_to(at + 11.4);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    // On a frequency the interval commands change nothing.
    send_command(0x4);
    const double square = timer_current_time();
    send_command(0xE);
    advance_to(square + 0.75 / 64);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
    send_command(0xC);
    EXPECT_EQ(pd4990a_test_bit_r(), 1);
}

}  // namespace
