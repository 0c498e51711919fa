// Video of the Sky Chuter board: a 32 x 32 screen of one-bit characters, each
// cell with a colour byte of its own, drawn straight into the screen.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void skychut_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void skychut_vh_update(Bitmap* bitmap, int32_t full_refresh);
void skychut_colorram_w(uint32_t offset, uint32_t data);
void skychut_flip_w(uint32_t offset, uint32_t data);
