// Rampart video: an 8-bit-per-pixel bitmap of 344 x 240 drawn by the 68000
// pixel by pixel, with a count of visible pixels per colour (only colours in
// use take pens) and a dirty flag per row, and motion objects of 8x8 tiles in
// rectangles of up to 8 x 8 tiles captured band by band.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* rampart_bitmap;
extern uint8_t* rampart_mo_ram;

int32_t rampart_video_start();
void rampart_video_stop();
void rampart_video_update(Bitmap* bitmap, int32_t full_refresh);

void rampart_bitmap_w(uint32_t offset, uint32_t data);
void rampart_mo_scanline_update(int32_t scanline);

// Visible pixels of colour `c` (0-255), or -1 before the video starts (for
// tests).
int32_t rampart_color_count(int32_t c);
