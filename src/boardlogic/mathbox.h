// The math box of the 3-D vector boards: sixteen 16-bit registers loaded a
// byte at a time, and commands that rotate a point, divide for the
// projection, search a window and estimate a distance. Every command
// completes inside its write, so the status read always says done.
#pragma once
#include <cstdint>

void mathbox_command_w(uint32_t offset, uint32_t data);
uint32_t mathbox_status_r(uint32_t offset);
uint32_t mathbox_result_lo_r(uint32_t offset);
uint32_t mathbox_result_hi_r(uint32_t offset);

// Tests: a register's value, and a reset of the registers and the result.
int16_t mathbox_register(int n);
void mathbox_reset_for_tests();
