// Volume of the OPL-family FM chips on the Atari Games boards that drive a
// YM3812 or a YM2413 from their main CPU.
#pragma once
#include <cstdint>

// Sets `percent` on every mixer channel whose name holds "3812" or "2413":
// the YM2413 is rendered by the YM3812 engine but names its channel after
// itself, so a board's FM volume latch reaches either chip.
void atari_set_fm_volume(int32_t percent);
