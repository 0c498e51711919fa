// Video of the Warp Warp board family: one-bit characters in 256 colours on
// a 34-column grid, and a 4 x 4 ball from two latch bytes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* warpwarp_ball;  // ball x, ball y

void warpwarp_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void warpwarp_screen_refresh(Bitmap* bitmap, int32_t full_refresh);
