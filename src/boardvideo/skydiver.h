// Sky Diver video: a 1-bit playfield in four colour pairs, four objects in
// two widths, and the cabinet's eight lamps shown as the letters of the
// game's name in the bottom row.
#pragma once
#include <cstdint>

struct Bitmap;

extern int32_t skydiver_lamps[8];  // S, K, Y, D, I, V, E, R: 1 lit

void skydiver_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void skydiver_video_refresh(Bitmap* bitmap, int32_t full_refresh);
