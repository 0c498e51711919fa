// Video of the Roc'n Rope board: a 32 x 32 character layer kept in the
// generic temporary bitmap with per-cell dirty flags, turned whole by an
// active-low flip latch, and 32 sprites of 16 x 16 that the flip leaves
// alone. Characters and sprites share the first 16 colours.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t rocnrope_flip;  // 0 or 1; kept for the program's life

void rocnrope_flipscreen_w(uint32_t offset, uint32_t data);
// The program rewrites its own interrupt vectors: offset 0-11 lands on
// program-region bytes 0xFFF2-0xFFFD.
void rocnrope_interrupt_vector_w(uint32_t offset, uint32_t data);
void rocnrope_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void rocnrope_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip latch back to its program-start state.
void rocnrope_reset_state();
