// Video of the Bubble Bobble and Tokio boards: no tilemap hardware; an
// object RAM lists columns of 8 x 8 tiles fetched from video RAM, drawn over
// a fill of colour 15, with the palette in RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* bublbobl_objectram;
extern int32_t bublbobl_objectram_size;

void bublbobl_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void bublbobl_draw_screen(Bitmap* bitmap, int32_t full_refresh);
