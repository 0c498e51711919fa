// Video of the Taito F2 boards: two scrolling 64 x 64 background layers of
// 8 x 8 tiles kept in bitmaps redrawn cell by cell, a text layer whose 256
// characters live in RAM, and the chained sprite generator with sprite
// banks, a global sprite offset and see-through sprites that show the
// backgrounds through their square.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Filled by the memory maps.
extern uint8_t* taitof2_bg1_ram;
extern int32_t taitof2_bg1_size;
extern uint8_t* taitof2_bg2_ram;
extern int32_t taitof2_bg2_size;
extern uint8_t* taitof2_text_ram;
extern int32_t taitof2_text_size;
extern uint8_t* taitof2_char_ram;
extern int32_t taitof2_char_size;
extern uint8_t* taitof2_scrollx;  // two words
extern uint8_t* taitof2_scrolly;

uint32_t taitof2_bg1_r(uint32_t offset);
uint32_t taitof2_bg2_r(uint32_t offset);
uint32_t taitof2_text_r(uint32_t offset);
uint32_t taitof2_charram_r(uint32_t offset);
void taitof2_bg1_w(uint32_t offset, uint32_t data);
void taitof2_bg2_w(uint32_t offset, uint32_t data);
void taitof2_text_w(uint32_t offset, uint32_t data);
void taitof2_charram_w(uint32_t offset, uint32_t data);
void growl_spritebank_w(uint32_t offset, uint32_t data);

int32_t taitof2_video_start();
void taitof2_video_stop();
void taitof2_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// A sprite coordinate on the screen: 9 bits, less 512 above `limit` (320
// for x, 256 for y).
int taitof2_sprite_position(int v, int limit);

// Test hooks: the eight sprite-bank bases back to 1,024 x n (they outlive a
// game); a bank's base.
void taitof2_video_reset_for_test();
uint32_t taitof2_sprite_bank(int n);
