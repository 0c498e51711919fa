// The NEC uPD4990A serial calendar clock as the Neo-Geo board uses it. The
// clock counts emulated frames (60 make a second), not real time; the 68000
// shifts the 48 time bits out one at a time through a control port and reads
// them with the data bit. The TP output (the test bit) toggles every frame
// until the 68000 sends a TP command; from then on it follows the rate the
// command sets, in emulated time.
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
// next bit, 4 goes back to bit 0. Bits 0-2 are also the chip's DATA IN, CLK
// and STB lines: each rising CLK shifts DATA IN into the 4-bit command
// register (low bit first) and a rising STB carries out the command there
// when it sets the TP output (0x4-0xB) or runs the interval timer
// (0xC-0xE); the other commands do nothing more.
void pd4990a_control_w(uint32_t offset, uint32_t data);
// A new machine's time line: the TP output toggles every frame again until a
// command sets it, and the command lines start low.
void pd4990a_start();

void pd4990a_set_time(const Pd4990aTime& t);
Pd4990aTime pd4990a_time();
// The frame count, the test and data bits and the shift position outlive a
// game; tests start them again from 0 (and the TP output as pd4990a_start
// leaves it).
void pd4990a_reset_persistent_state();
