// Wiping and Rug Rats video: a 36 x 28 character screen laid out as on the
// Pac-Man board, 64 sprites of 16 x 16, and a colour RAM bit that draws a
// character again in front of the sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t wiping_flip_screen;

void wiping_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void wiping_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void wiping_flip_screen_w(uint32_t offset, uint32_t data);
