// Video of the Pac-Man and Pengo boards: colour PROM decoding, the 36 x 28
// character layer kept in the generic temporary bitmap with per-cell dirty
// flags, and the eight 16 x 16 sprites drawn over it every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state shared with the tests.
extern int32_t pacman_gfx_bank;         // 0 or 1: graphics sets 0/1 or 2/3
extern int32_t pacman_flip_screen;      // 0 or 1; kept across games
extern int32_t pacman_sprite_y_adjust;  // added to the y of sprites 0-2

void pacman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void pengo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t pacman_video_start();
int32_t pengo_video_start();
void pacman_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void pacman_flip_screen_w(uint32_t offset, uint32_t data);
void pengo_gfx_bank_w(uint32_t offset, uint32_t data);
