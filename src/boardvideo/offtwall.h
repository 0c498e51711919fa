// Off the Wall video: a non-scrolling playfield of 8 x 8 tiles in
// column-major RAM (tile words, then a colour word per tile; the first row
// of control words and the objects' band-link table sit at the end of the
// tile words) and motion objects, always in front, in rectangles of up to
// 8 x 8 tiles.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* offtwall_pf_ram;   // 16 KB: tile words, then colour words
extern uint8_t* offtwall_mo_ram;   // the object entries at 3FD000

void offtwall_pfram_w(uint32_t offset, uint32_t data);
void offtwall_scanline_update(int32_t scanline);
int32_t offtwall_video_start();
void offtwall_video_stop();
void offtwall_video_update(Bitmap* bitmap, int32_t full_refresh);
