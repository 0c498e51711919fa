// Subs video: one playfield and four motion objects shown on two monitors,
// drawn side by side (left monitor x 0-255, right monitor x 256-511).
#pragma once
#include <cstdint>

struct Bitmap;

void subs_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void subs_video_refresh(Bitmap* bitmap, int32_t full_refresh);
// Offset bit 0 picks which of the monitor's two colours is white.
void subs_right_polarity_w(uint32_t offset, uint32_t data);
void subs_left_polarity_w(uint32_t offset, uint32_t data);
