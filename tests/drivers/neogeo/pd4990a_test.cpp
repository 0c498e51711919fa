// The frame-counted calendar: carries through seconds, days, months and
// years, leap Februaries, the serial read-out and its control bytes.
#include <gtest/gtest.h>

#include "boardlogic/pd4990a.h"

namespace {

class Pd4990a : public ::testing::Test {
protected:
    void SetUp() override { pd4990a_reset_persistent_state(); }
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

}  // namespace
