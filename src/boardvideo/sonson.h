// Video of the Son Son board: characters cached in the generic off-screen
// bitmap, copied with every character row but the top five scrolled
// sideways, and sprites over them.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* sonson_scroll_x;  // 3000 (set by the write map)

void sonson_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void sonson_draw_screen(Bitmap* bitmap, int32_t full_refresh);
