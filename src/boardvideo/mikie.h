// Video of the Mikie board: a 32 x 32 character layer kept in the generic
// temporary bitmap with per-cell dirty flags, a palette bank register
// choosing among 8 banks of 32 colours, a flip latch, and 36 sprites of
// 16 x 16 from two graphics sets.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t mikie_palette_bank;  // 0-7; kept for the program's life
extern int32_t mikie_flip;          // 0 or 1; kept for the program's life

void mikie_palette_bank_w(uint32_t offset, uint32_t data);
void mikie_flip_w(uint32_t offset, uint32_t data);
void mikie_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void mikie_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: bank and flip back to their program-start state.
void mikie_video_reset_state();
