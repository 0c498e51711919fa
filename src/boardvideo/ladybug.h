// Video of the Lady Bug board: a 32 x 32 character layer whose 32 eight-line
// bands scroll horizontally by values kept in the first bytes of video RAM,
// and sprites of 16 x 16 and 8 x 8 arranged in sixteen-line blocks.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// The flip latch: 0 when the program starts, kept across games.
extern int32_t ladybug_flipscreen;

void ladybug_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void ladybug_video_update(Bitmap* bitmap, int32_t full_refresh);
void ladybug_flip_w(uint32_t offset, uint32_t data);
