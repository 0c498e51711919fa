// Millipede and Qwak board logic: Millipede's trackball multiplexed with two
// switch ports behind a select latch, the cabinet LEDs, and Qwak's eight
// input ports one per address.
#pragma once
#include <cstdint>

extern int32_t milliped_mux_switches;

uint32_t milliped_mux0_r(uint32_t offset);
uint32_t milliped_mux1_r(uint32_t offset);
void milliped_mux_select_w(uint32_t offset, uint32_t data);
void milliped_led_out_w(uint32_t offset, uint32_t data);
void qwakprot_led_out_w(uint32_t offset, uint32_t data);
// Address 0x3000 + n reads input port n (0-7).
uint32_t qwakprot_input_r(uint32_t offset);

// Tests: the select latch and the trackball state back to zero.
void milliped_board_reset_for_tests();
