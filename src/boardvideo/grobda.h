// Video of the Grobda board: a fixed 36 x 28 character screen and doubled
// 16 x 16 sprites, the sprite RAM inside shared RAM 1.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void grobda_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t grobda_video_start();
void grobda_video_update(Bitmap* bitmap, int32_t full_refresh);
void grobda_sprite_draw(Bitmap* bitmap, int code, int colour, int flipx, int flipy, int x, int y);
