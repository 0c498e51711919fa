// Video of the Zaccaria board: a 32 x 32 character layer cached in the
// generic off-screen bitmap, each column with its own scroll value and
// colour, and two lists of 16 x 16 sprites; 512 colours from two PROMs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* zaccaria_attributesram;  // column k: byte 2k scroll, 2k + 1 colour

void zaccaria_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void zaccaria_video_update(Bitmap* bitmap, int32_t full_refresh);
// An odd (colour) byte that changes marks its column; a scroll byte marks
// nothing, the copy picks it up.
void zaccaria_attributes_w(uint32_t offset, uint32_t data);
