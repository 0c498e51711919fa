// Video of the Rastan, Rainbow Islands and Jumping boards: two 64 x 64
// layers of 8 x 8 tiles kept in 512 x 512 bitmaps redrawn cell by cell when
// written, copied with their scroll words, and 256 (Jumping: 128) sprites of
// 16 x 16. Colours are marked each frame from what the layers and sprites
// use; the palette's transparent pen lets the lower pictures show through.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Filled by the memory maps.
extern uint8_t* rastan_videoram1;
extern int32_t rastan_videoram_size;
extern uint8_t* rastan_videoram2;
extern uint8_t* rastan_spriteram;
extern int32_t rastan_spriteram_size;

int32_t rastan_video_start();
void rastan_video_stop();
uint32_t rastan_videoram1_r(uint32_t offset);
uint32_t rastan_videoram2_r(uint32_t offset);
void rastan_videoram1_w(uint32_t offset, uint32_t data);
void rastan_videoram2_w(uint32_t offset, uint32_t data);
void rastan_scrolly_w(uint32_t offset, uint32_t data);
void rastan_scrollx_w(uint32_t offset, uint32_t data);
void rastan_spritectrl_w(uint32_t offset, uint32_t data);

void rastan_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void rainbow_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void jumping_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Sprite coordinates: the low 9 bits, less 512 above 400; Jumping's y from
// its record's word 1.
int rastan_sprite_position(uint16_t word);
int jumping_sprite_y(uint16_t word1);

// Test hooks: the scroll words and the sprite colour bank back to their
// program-start values (they outlive a game); the sprite colour bank; the
// layer cells the last frame redrew.
void rastan_video_reset_for_test();
int rastan_sprite_colour_bank();
int rastan_cells_redrawn();
