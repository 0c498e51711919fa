// Video of the Galaga board: the fixed 36 x 28 character screen, 64 sprites
// of 16 x 16 that can be doubled, and the blinking starfield.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* galaga_spriteram2;  // 0x9380
extern uint8_t* galaga_spriteram3;  // 0x9B80
extern int32_t galaga_flip_screen;
extern int32_t galaga_star_counter;

void galaga_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t galaga_video_start();
void galaga_video_update(Bitmap* bitmap, int32_t full_refresh);
void galaga_flip_w(uint32_t offset, uint32_t data);
void galaga_stars_scroll();
