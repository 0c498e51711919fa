// Video of the Exed Exes board: two backgrounds whose tile maps come straight
// from a ROM (32 x 32 tiles behind, transparent 16 x 16 tiles in front),
// sprites and characters, all drawn in full every frame.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* exedexes_fg_scroll_x;  // 16-bit little-endian RAM rows (set by the write map)
extern uint8_t* exedexes_fg_scroll_y;
extern uint8_t* exedexes_bg_scroll;

void exedexes_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void exedexes_draw_screen(Bitmap* bitmap, int32_t full_refresh);
