// uPD4990A calendar clock, counted in frames. The time fields are BCD except
// the month (1-12) and the weekday (0-6); the serial order puts out seconds,
// minutes, hours and day (8 bits each), then the weekday and the month (4
// bits each) and the year (8 bits), each field low bit first.
#include "boardlogic/pd4990a.h"

namespace {

Pd4990aTime clock_time{0, 0, 0, 1, 1, 0, 0};
int32_t frame_count = 0;
int32_t test_bit = 0;
int32_t data_bit = 0;
int32_t shift_position = 0;

int32_t bcd_increment(int32_t v) {
    v++;
    if ((v & 0x0F) == 0x0A) v = (v & 0xF0) + 0x10;
    return v;
}

void next_day() {
    Pd4990aTime& t = clock_time;
    t.day = bcd_increment(t.day);
    t.weekday++;
    if (t.weekday == 7) t.weekday = 0;
    bool roll = false;
    switch (t.month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: roll = t.day == 0x32; break;
        case 4: case 6: case 9: case 11: roll = t.day == 0x31; break;
        case 2: {
            const int32_t year = (t.year >> 4) * 10 + (t.year & 0xF);
            roll = t.day == (year % 4 == 0 ? 0x30 : 0x29);
            break;
        }
        default: break;
    }
    if (!roll) return;
    t.day = 1;
    t.month++;
    if (t.month == 13) {
        t.month = 1;
        t.year = bcd_increment(t.year);
        if (t.year == 0xA0) t.year = 0;
    }
}

int32_t bit_at(int32_t position) {
    const Pd4990aTime& t = clock_time;
    if (position < 8) return (t.seconds >> position) & 1;
    if (position < 16) return (t.minutes >> (position - 8)) & 1;
    if (position < 24) return (t.hours >> (position - 16)) & 1;
    if (position < 32) return (t.day >> (position - 24)) & 1;
    if (position < 36) return (t.weekday >> (position - 32)) & 1;
    if (position < 40) return (t.month >> (position - 36)) & 1;
    return (t.year >> (position - 40)) & 1;
}

}  // namespace

void pd4990a_frame_tick() {
    Pd4990aTime& t = clock_time;
    test_bit ^= 1;
    if (++frame_count < 60) return;
    frame_count = 0;
    t.seconds = bcd_increment(t.seconds);
    if (t.seconds < 0x60) return;
    t.seconds = 0;
    t.minutes = bcd_increment(t.minutes);
    if (t.minutes < 0x60) return;
    t.minutes = 0;
    t.hours = bcd_increment(t.hours);
    if (t.hours < 0x24) return;
    t.hours = 0;
    next_day();
}

int32_t pd4990a_test_bit_r() { return test_bit; }
int32_t pd4990a_data_bit_r() { return data_bit; }

void pd4990a_control_w(uint32_t, uint32_t data) {
    switch (data & 0xFF) {
        case 0:
            if (shift_position < 48) data_bit = bit_at(shift_position);
            break;
        case 2:
            if (shift_position < 48) shift_position++;  // past the last bit it stays put
            break;
        case 4: shift_position = 0; break;
        default: break;
    }
}

void pd4990a_set_time(const Pd4990aTime& t) { clock_time = t; }
Pd4990aTime pd4990a_time() { return clock_time; }

void pd4990a_reset_persistent_state() {
    clock_time = {0, 0, 0, 1, 1, 0, 0};
    frame_count = test_bit = data_bit = shift_position = 0;
}
