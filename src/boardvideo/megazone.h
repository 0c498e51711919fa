// Video of the Mega Zone board: a scrolling 32 x 32 character layer kept in
// a 256 x 256 bitmap with per-cell dirty flags, up to 256 sprites, and a
// fixed panel of 6 character columns drawn over everything at the left edge
// of the 288-pixel screen. Also the RAM the main CPU shares with the Z80.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* megazone_videoram2;  // panel codes
extern uint8_t* megazone_colorram2;  // panel attributes
extern int32_t megazone_videoram2_size;
extern uint8_t* megazone_scroll_x;
extern uint8_t* megazone_scroll_y;
extern uint8_t* megazone_sharedram;  // 2 KB in the main CPU's region

uint32_t megazone_sharedram_r(uint32_t offset);
void megazone_sharedram_w(uint32_t offset, uint32_t data);
void megazone_videoram2_w(uint32_t offset, uint32_t data);
void megazone_colorram2_w(uint32_t offset, uint32_t data);

int32_t megazone_video_start();
void megazone_video_stop();
void megazone_video_update(Bitmap* bitmap, int32_t full_refresh);
