// The NEC uPD4990A serial calendar clock as the Neo-Geo board uses it. The
// clock counts emulated frames (60 make a second), not real time; the 68000
// shifts the 48 time bits out one at a time through a control port and reads
// them with a test bit that toggles every frame.
#pragma once
#include <cstdint>

struct Pd4990aTime {
    int32_t seconds, minutes, hours, day;  // BCD
    int32_t month;                         // 1-12, plain
    int32_t year;                          // BCD
    int32_t weekday;                       // 0-6
};

// One frame of time.
void pd4990a_frame_tick();
int32_t pd4990a_test_bit_r();
int32_t pd4990a_data_bit_r();
// 68000 write handler: low byte 0 puts the current bit out, 2 moves to the
// next bit, 4 goes back to bit 0; other values are ignored.
void pd4990a_control_w(uint32_t offset, uint32_t data);

void pd4990a_set_time(const Pd4990aTime& t);
Pd4990aTime pd4990a_time();
// The frame count, the test and data bits and the shift position outlive a
// game; tests start them again from 0.
void pd4990a_reset_persistent_state();
