// Basketball video: a 2-bit playfield of 8 x 8 characters in the generic
// video RAM and 16 motion objects of 8 x 32 with 64 palettes built by rule.
#pragma once
#include <cstdint>

struct Bitmap;

// 16 objects of 4 bytes: picture (bits 0-5) and flip x (bit 7), vertical
// position, horizontal position, colour (bits 0-5).
extern uint8_t* bsktball_object_ram;

void bsktball_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void bsktball_video_refresh(Bitmap* bitmap, int32_t full_refresh);
