// Jackal video: an 8-bit playfield with whole-screen, row or column scroll
// and two sprite lists, one from each page of the main CPU's memory.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void jackal_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t jackal_video_start();
void jackal_video_stop();
void jackal_video_update(Bitmap* bitmap, int32_t full_refresh);
