// Video of the Pooyan board: a 32 x 32 character layer kept in the generic
// temporary bitmap with per-cell dirty flags, turned whole by the flip latch,
// and 24 sprites of 16 x 16 that the flip leaves alone.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t pooyan_flip;  // 0 or 1; kept for the program's life

void pooyan_flipscreen_w(uint32_t offset, uint32_t data);
void pooyan_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip latch back to its program-start state.
void pooyan_reset_state();
