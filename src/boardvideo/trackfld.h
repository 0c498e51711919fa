// Video of the Track & Field board: a 64 x 32 character layer kept whole in
// a bitmap twice the screen's width, scrolled per character row, and 32
// sprites of 16 x 16 that wrap at the left edge. Also the colour-PROM palette
// these Konami boards share.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* trackfld_scroll;   // row scroll low bytes (set by the write map)
extern uint8_t* trackfld_scroll2;  // row scroll bit 8 in bit 0
extern int32_t trackfld_flip;

int32_t trackfld_video_start();
void trackfld_video_stop();
void trackfld_video_update(Bitmap* bitmap, int32_t full_refresh);
void trackfld_flipscreen_w(uint32_t offset, uint32_t data);

// Test hook: the flip back to its program-start state.
void trackfld_video_reset_state();
