// The sound bank latch shared by the S.P.Y. and Bottom of the Ninth boards:
// two K007232s, each with two 2-bit bank numbers of 128 KB in its own sample
// region. A chip whose bank would reach past its region keeps the banks it
// has, with one error-log line.
#pragma once
#include <cstdint>

void konami_two_k007232_bank_w(uint32_t data);
// Channel 0 left (v >> 4) x 0x11, channel 1 right (v AND 0x0F) x 0x11.
void konami_k007232_volume(int32_t chip, int32_t v);
