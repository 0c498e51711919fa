// ROM images for the 10-Yard Fight, Tropical Angel and Traverse USA boards:
// PROM colours that all differ (at most 256 distinct ones), sprite lookups
// whose pen 0 is the transparent colour, characters 1-7 solid and 8 the
// marker, and the sprites each test names. The main program is an IremScene
// with RAM at 0xE000 and the inputs at 0xD000-0xD004.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "irem_scenes.h"

namespace vt {

uint8_t irem_char_pen(int code, int x, int y);

// 10-Yard Fight. Sprites: 0x12 solid pen 1, 0x52 solid pen 2, 3 the marker.
uint32_t yard_colour(int i);
int yard_sprite_colour(int c, int p);
RegionImages yard_images(const char* game, const IremScene& s, int adpcm = -1);

// Tropical Angel. Sprites (16 x 32, any of the four sets): tile 1 solid pen
// 1 in its top half and pen 2 in its bottom half, tile 3 the marker, tile 5
// solid in the pen of its set's number (1-4).
uint32_t troangel_colour(int i);
int troangel_sprite_colour(int c, int p);
RegionImages troangel_images(const IremScene& s, int adpcm = -1);

// Traverse USA. Sprites: 1 solid pen 1, 2 solid pen 2, 3 the marker.
uint32_t travrusa_colour(int i);
int travrusa_sprite_colour(int c, int p);
RegionImages travrusa_images(const IremScene& s, int adpcm = -1);

IremScene irem_board_scene();

}  // namespace vt
