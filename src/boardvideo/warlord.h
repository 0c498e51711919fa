// Warlords video: a 2-bit playfield coloured by screen quadrant and 16
// objects coloured the same way; the cabinet switch picks the cocktail
// layout (colour) or the upright one (mirrored, monochrome).
#pragma once
#include <cstdint>

struct Bitmap;

void warlord_build_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
void warlord_video_refresh(Bitmap* bitmap, int32_t full_refresh);
