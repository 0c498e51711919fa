// The Pocket Gal / Super Pool III board: a 6502 with two banked ROM
// windows, a 32 x 32 layer of 8 x 8 tiles kept in a bitmap and 128
// sprites; an audio 6502 with a banked ROM, a YM2203, a YM3812 and an
// MSM5205 fed a byte at a time under interrupt.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t pcktgal_adpcm_byte;    // the next nibble in bits 4-7
extern int32_t pcktgal_adpcm_toggle;  // 1 after the first nibble of a byte

// Tests: the ADPCM state back to its start values.
void pcktgal_reset_state();

void pcktgal_init_machine();
void pcktgal_sound_command_w(uint32_t offset, uint32_t data);
void pcktgal_bank_w(uint32_t offset, uint32_t data);
void pcktgal_sound_bank_w(uint32_t offset, uint32_t data);
void pcktgal_adpcm_data_w(uint32_t offset, uint32_t data);
uint32_t pcktgal_adpcm_reset_r(uint32_t offset);
void pcktgal_adpcm_vclk(int32_t chip);
void pcktgal_game_init();
void pcktgal2_game_init();

// Palette of this board and the Real Ghostbusters board: red bits 0-3 and
// green bits 4-7 of the first PROM, blue bits 0-3 of the second.
void ghostb_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void pcktgal_draw_screen(Bitmap* bitmap, int32_t full_refresh);
