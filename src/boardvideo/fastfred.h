// Fast Freddie, Fly-Boy and Jump Coaster video: the Galaxian layout with
// 3-plane graphics, a 256-colour palette from three 4-bit PROMs, banked
// characters and colours, and a background colour (palette entry 0) that the
// game sets at run time. The column scroll and colour come from the Galaxian
// attributes RAM handler.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t fastfred_flip_x;
extern int32_t fastfred_flip_y;
extern int32_t fastfred_charbank[2];
extern int32_t fastfred_colorbank[2];
extern int32_t fastfred_sprite_format;  // 1: Jump Coaster's sprite bytes

// The colour of PROM index i (0xRRGGBB), as the palette initialiser makes it.
uint32_t fastfred_prom_color(int32_t i);

void fastfred_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t fastfred_video_start();
void fastfred_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void fastfred_charbank_w(uint32_t offset, uint32_t data);
void fastfred_colorbank_w(uint32_t offset, uint32_t data);
void fastfred_flip_x_w(uint32_t offset, uint32_t data);
void fastfred_flip_y_w(uint32_t offset, uint32_t data);
void fastfred_background_color_w(uint32_t offset, uint32_t data);
void jumpcoas_machine_start();
