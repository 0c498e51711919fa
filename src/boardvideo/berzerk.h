// Video of the Berzerk and Frenzy boards: a 256x256 one-bit bitmap, 32 bytes
// a line with bit 7 the leftmost pixel, coloured by a byte per block of 8
// pixels by 4 lines (high nibble the left half, low nibble the right). Bytes
// are plotted into the screen as they are written; lines 0-31 stay blank.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void berzerk_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void berzerk_videoram_w(uint32_t offset, uint32_t data);
void berzerk_colorram_w(uint32_t offset, uint32_t data);
void berzerk_video_update(Bitmap* bitmap, int32_t full_refresh);
