// Video of the Minivader board: a one-bit 256 x 256 frame buffer plotted
// as it is written.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void minivadr_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void minivadr_videoram_w(uint32_t offset, uint32_t data);
void minivadr_draw_screen(Bitmap* bitmap, int32_t full_refresh);
