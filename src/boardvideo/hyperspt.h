// Video of the Hyper Sports and Road Fighter board: the Track & Field layer
// (64 x 32 characters kept in a double-width bitmap, a scroll per row) with
// more characters, and 48 sprites of 16 x 16 drawn twice for the wrap.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* hyperspt_scroll;  // 0x10C0-0x10FF: byte 2r low, byte 2r+1 bit 0 bit 8
extern int32_t hyperspt_flip;

int32_t hyperspt_video_start();
void hyperspt_video_stop();
void hyperspt_video_update(Bitmap* bitmap, int32_t full_refresh);
void roadf_video_update(Bitmap* bitmap, int32_t full_refresh);
void hyperspt_flipscreen_w(uint32_t offset, uint32_t data);

// Test hook: the flip back to its program-start state.
void hyperspt_video_reset_state();
