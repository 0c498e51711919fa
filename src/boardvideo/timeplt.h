// Video of the Time Pilot board: a 32 x 32 tilemap of 8 x 8 tiles whose
// attribute bit 4 puts a tile over the sprites, and 24 sprites of 16 x 16,
// some of which the hardware repeats 128 pixels further on both axes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct Tilemap;

extern uint8_t* timeplt_videoram;  // tile codes (set by the write map)
extern uint8_t* timeplt_colorram;  // tile attributes
extern Tilemap* timeplt_bg_tilemap;
extern int32_t timeplt_sprite_repeat;  // set by the game inits

void timeplt_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t timeplt_video_start();
void timeplt_tile_info(int col, int row);
void timeplt_video_update(Bitmap* bitmap, int32_t full_refresh);
void timeplt_draw_sprites(Bitmap* bitmap);

void timeplt_videoram_w(uint32_t offset, uint32_t data);
void timeplt_colorram_w(uint32_t offset, uint32_t data);
void timeplt_flipscreen_w(uint32_t offset, uint32_t data);
uint32_t timeplt_scanline_r(uint32_t offset);
