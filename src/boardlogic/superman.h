// Board logic of the Superman board: the dip-switch reads, the sound CPU's
// ROM bank and the YM2610's interrupt line.
#pragma once
#include <cstdint>

uint32_t superman_input_r(uint32_t offset);
void superman_sound_bankswitch_w(uint32_t offset, uint32_t data);
void superman_ym2610_irq(int32_t state);
