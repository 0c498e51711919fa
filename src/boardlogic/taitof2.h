// Board logic of the Taito F2 boards: the two interrupts of a frame, input
// reads of each board, the sound link's ports on the low data byte, the
// sound CPU's YM2610 status, interrupt line and ROM bank.
#pragma once
#include <cstdint>

int32_t taitof2_interrupt();
uint32_t taitof2_input_r(uint32_t offset);
uint32_t growl_dsw_r(uint32_t offset);
uint32_t growl_input_r(uint32_t offset);
uint32_t megab_input_r(uint32_t offset);
void taitof2_sound_w(uint32_t offset, uint32_t data);
uint32_t taitof2_sound_r(uint32_t offset);
uint32_t taitof2_ym2610_status_r(uint32_t offset);
void taitof2_ym2610_irq(int32_t state);
void taitof2_sound_bankswitch_w(uint32_t offset, uint32_t data);
