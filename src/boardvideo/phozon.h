// Video of the Phozon board: two character sets chosen per cell, characters
// in front of the sprites, sprites of 16 x 16 or 8 x 8 pieces.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void phozon_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t phozon_video_start();
void phozon_video_update(Bitmap* bitmap, int32_t full_refresh);
