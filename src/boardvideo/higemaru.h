// Video of the HigeMaru board: characters cached in the generic off-screen
// bitmap, turned with the screen by the flip bit, and sprites that wrap at
// the screen's left edge.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t higemaru_flipscreen;  // 0 or 0x80

void higemaru_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void higemaru_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// C800: coin counters from bits 1 and 0, the flip from bit 7.
void higemaru_c800_w(uint32_t offset, uint32_t data);
// Clears the flip, kept across games (for tests).
void higemaru_reset_state();
