// Night Driver video: four rows of 8 x 8 characters 16 pixels apart, up to
// 16 white boxes from RAM, a fixed box at the bottom, the gear and the track.
#pragma once
#include <cstdint>

struct Bitmap;

extern int32_t nitedrvr_shift_pos;   // gear 1-4
extern int32_t nitedrvr_course;      // 0 novice, 1 expert, 2 pro
extern uint8_t* nitedrvr_box_ram;    // 48 bytes: left edges, tops, sizes

void nitedrvr_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void nitedrvr_video_refresh(Bitmap* bitmap, int32_t full_refresh);
