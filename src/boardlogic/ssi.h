// Board logic of the Super Space Invaders '91 board: input reads, the sound
// link's ports on the upper data byte and the sound CPU's ROM bank.
#pragma once
#include <cstdint>

uint32_t ssi_input_r(uint32_t offset);
void ssi_sound_w(uint32_t offset, uint32_t data);
uint32_t ssi_sound_r(uint32_t offset);
void ssi_sound_bankswitch_w(uint32_t offset, uint32_t data);
