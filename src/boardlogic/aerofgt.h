// The Video System boards' machine side: the sound-command handshake (latch,
// NMI and a pending flag the main CPU polls), the Z80's ROM bank, the
// YM2610's interrupt line, the work RAM with its mirrors and the input words.
#pragma once
#include <cstdint>

extern int aerofgt_pending_command;  // 1 from a sound command until the Z80 clears it
extern uint8_t* aerofgt_work_ram;
extern int32_t aerofgt_work_ram_size;

void aerofgt_sound_command_w(uint32_t offset, uint32_t data);
void turbofrc_sound_command_w(uint32_t offset, uint32_t data);
uint32_t aerofgt_pending_command_r(uint32_t offset);
void aerofgt_pending_command_clear_w(uint32_t offset, uint32_t data);
void aerofgt_sound_bank_w(uint32_t offset, uint32_t data);
void aerofgt_sound_irq(int32_t state);
uint32_t aerofgt_work_ram_r(uint32_t offset);
void aerofgt_work_ram_w(uint32_t offset, uint32_t data);
// Input words: ports 0, 1, 2, ... one a word from the row's start; port 3
// in the first word of its two; port 5.
uint32_t aerofgt_input0_r(uint32_t offset);
uint32_t aerofgt_input3_r(uint32_t offset);
uint32_t aerofgt_input5_r(uint32_t offset);
// The pending flag back to its power-on value, for tests.
void aerofgt_reset_for_test();
