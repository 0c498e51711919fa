// Ping Pong video: a 32 x 32 layer of two-bit characters in the generic
// temporary bitmap and 20 two-bit sprites kept to lines 32-231.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void pingpong_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void pingpong_video_update(Bitmap* bitmap, int32_t full_refresh);
