// Blockade boards' screen: 32 x 28 one-bit characters redrawn cell by cell
// from the video RAM's dirty flags into the temporary bitmap and the screen.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void blockade_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void blockade_palette_green(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void blockade_palette_white(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
