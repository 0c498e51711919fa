// Mega System 1 board logic shared with the video registers: the sound
// command and reply latches between the main and sound CPUs.
#pragma once
#include <cstdint>

extern uint16_t megasys1_sound_command;
extern uint16_t megasys1_sound_reply;

// Masked store of the command word, then sound latch 1.
void megasys1_sound_command_w(uint32_t offset, uint32_t data);
// Masked store of the reply word, then sound latch 2.
void megasys1_sound_reply_w(uint32_t offset, uint32_t data);
