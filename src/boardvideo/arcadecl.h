// Arcade Classics video: an 8-bit-per-pixel bitmap of 344 x 240 written two
// pixels a word (rows redrawn only where a word changed, or wholly after the
// pens moved; the colours in use counted pixel by pixel), and motion objects
// in rectangles of up to 8 x 8 tiles captured band by band.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* arcadecl_bitmap;  // 256 rows of 256 host-order words
extern uint8_t* arcadecl_mo_ram;  // 64 KB

void arcadecl_bitmap_w(uint32_t offset, uint32_t data);
void arcadecl_scanline_update(int32_t scanline);
int32_t arcadecl_video_start();
void arcadecl_video_stop();
void arcadecl_video_update(Bitmap* bitmap, int32_t full_refresh);

// The visible pixels of colour c (0-255), -1 before the start (tests).
int64_t arcadecl_color_count(int c);
