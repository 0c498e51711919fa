// Video of the Tank Battalion board: a 32 x 32 grid of one-bit characters
// whose colour follows the code, and eight 3 x 3 bullets.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* tankbatt_bulletsram;
extern int32_t tankbatt_bulletsram_size;

void tankbatt_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void tankbatt_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
