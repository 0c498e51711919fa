// Video of the Jack the Giantkiller board: a 32 x 32 character layer stored
// column by column (the monitor is turned), kept in the generic temporary
// bitmap with per-cell dirty flags, 32 sprites, and a 32-colour palette RAM
// written inverted.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t jack_flip;  // 0 or 1; kept for the program's life

// Any access to 0xB506 clears the flip and to 0xB507 sets it (offset 0 or
// 1); a change redraws every character. The read returns 0.
void jack_flipscreen_w(uint32_t offset, uint32_t data);
uint32_t jack_flipscreen_r(uint32_t offset);
// The palette RAM entry takes NOT data, decoded as BBGGGRRR.
void jack_palette_w(uint32_t offset, uint32_t data);
void jack_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip back to its program-start state.
void jack_reset_state();
