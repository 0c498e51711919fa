// King of Boxer and Ring King video: a vertically scrolled 16 x 16 layer of
// 16 x 16 background tiles cached in the generic offscreen bitmap, 16 x 16
// sprites and a 32 x 32 layer of one-plane characters.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

void kingofb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void ringking_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void kingofb_video_update(Bitmap* bitmap, int32_t full_refresh);
void ringking_video_update(Bitmap* bitmap, int32_t full_refresh);
