// Sound of the Cosmic boards: Cosmic Guerilla's CRU bits and Space Panic's
// latch bits start and stop samples and set the DAC.
#pragma once
#include <cstdint>

// Statics kept from one game to the next: Space Panic's sound enable (1 at
// program start), Cosmic Guerilla's sound enable, march sample and gun select.
extern int32_t panic_sound_enable;
extern int32_t cosmicg_sound_enable;
extern int32_t cosmicg_march_select;
extern int32_t cosmicg_gun_select;

void cosmic_sound_reset_for_test();

// Space Panic: bits 0-11 at 0x7000-0x700B, 15-16 through panic_sound2_w, 17
// from the interrupt generator (the coin).
void panic_sound_w(uint32_t offset, uint32_t data);
void panic_sound2_w(uint32_t offset, uint32_t data);
// Cosmic Guerilla: CRU bits 0x00-0x15 (offset = bit number).
void cosmicg_sound_w(uint32_t offset, uint32_t data);
