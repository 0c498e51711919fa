// Video of the Kick and Run boards: the object-list columns of 8 x 8 tiles
// of the Bubble Bobble board, read from the shared RAM (objects also at
// 0xD980-0xD9BF), with two tile-attribute layouts.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void mexico86_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void mexico86_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void kikikai_draw_screen(Bitmap* bitmap, int32_t full_refresh);
