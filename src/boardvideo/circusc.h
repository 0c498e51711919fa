// Video of the Circus Charlie board: a 32 x 32 character layer kept in the
// generic temporary bitmap with per-cell dirty flags, drawn with ten columns
// fixed beside a vertically scrolled field, and 64 sprites of 16 x 16 from
// one of two banks.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int32_t circusc_flip;          // 0 or 1; kept for the program's life
extern uint8_t* circusc_spritebank;   // RAM byte 0x0005: bit 0 set draws `spriteram`, clear `spriteram2`
extern uint8_t* circusc_scroll;       // RAM byte 0x1C00: the vertical scroll

void circusc_flipscreen_w(uint32_t offset, uint32_t data);
void circusc_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip latch back to its program-start state.
void circusc_reset_state();
