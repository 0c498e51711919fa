// Video of the Wiz and Stinger boards: a cached background character layer
// scrolled and coloured per column, a foreground character layer drawn
// directly with its own column scrolls, two lists of 8 sprites, a 256-colour
// PROM palette, and palette, character and sprite banks with flip registers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// RAM areas the maps fill.
extern uint8_t* wiz_videoram2;       // foreground cells
extern uint8_t* wiz_colorram2;       // foreground colours (Wiz)
extern uint8_t* wiz_attributesram;   // background column scroll / colour pairs
extern uint8_t* wiz_attributesram2;  // foreground column scroll / colour pairs
extern uint8_t* wiz_sprite_bank;     // the byte at 0xF000
extern uint8_t* wiz_spriteram2;      // the second sprite list (0xD840)

// Board state kept for the program's life.
extern int32_t wiz_palette_bank_bits[2], wiz_palette_bank;
extern int32_t wiz_char_bank[2];
extern int32_t wiz_flip_x, wiz_flip_y;

void wiz_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void wiz_attributes_w(uint32_t offset, uint32_t data);
void wiz_palette_bank_w(uint32_t offset, uint32_t data);
void wiz_char_bank_w(uint32_t offset, uint32_t data);
void wiz_flip_x_w(uint32_t offset, uint32_t data);
void wiz_flip_y_w(uint32_t offset, uint32_t data);
// The sound latch takes every command but 0x90.
void wiz_sound_command_w(uint32_t offset, uint32_t data);
int32_t wiz_vh_start();
void wiz_video_update(Bitmap* bitmap, int32_t full_refresh);
void stinger_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the banks and flips back to their program-start state.
void wiz_reset_state();
