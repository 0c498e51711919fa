// Video of the Karate Champ board: a 32 x 32 character layer and 64 sprites
// in three sprite sets, with a palette from three 4-bit colour PROMs.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void kchamp_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t kchamp_video_start();
int32_t kchampvs_video_start();
void kchamp_draw_screen(Bitmap* bitmap, int32_t full_refresh);
