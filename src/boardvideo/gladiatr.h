// Video of the Gladiator board: a 512 x 256 background of 4,096 three-plane
// tiles cached in a bitmap of its own, sprites built from 8 x 8 pieces in
// 16 x 16 or 32 x 32 blocks, a one-plane text layer on top, and a palette
// written at run time (with two fixed pens, black and white, for the text).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* gladiatr_textram;
extern uint8_t gladiatr_video_attributes;  // 0xCC80
extern uint8_t gladiatr_register_a;        // 0xCD00
extern uint8_t gladiatr_register_b;        // 0xCF00
extern int32_t gladiatr_sprite_bank;       // 2 or 4

int32_t gladiatr_video_start();
void gladiatr_video_stop();
void gladiatr_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void gladiatr_spritebank_w(uint32_t offset, uint32_t data);
uint32_t gladiatr_video_registers_r(uint32_t offset);
void gladiatr_video_registers_w(uint32_t offset, uint32_t data);
void gladiatr_palette_ram_rg_w(uint32_t offset, uint32_t data);
void gladiatr_palette_ram_b_w(uint32_t offset, uint32_t data);
// The horizontal scroll of the background and the text.
int gladiatr_scroll();
// Clears the registers, kept across games (for tests).
void gladiatr_video_reset_state();
