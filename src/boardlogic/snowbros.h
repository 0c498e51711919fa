// The Snow Bros board's machine side: the 68000's three interrupts a frame,
// its inputs and the sound latch it shares with the Z80 both ways.
#pragma once
#include <cstdint>

int32_t snowbros_interrupt();
void snowbros_68000_sound_w(uint32_t offset, uint32_t data);
uint32_t snowbros_68000_sound_r(uint32_t offset);
uint32_t snowbros_input_r(uint32_t offset);
void snowbros_sound_irq(int32_t state);
