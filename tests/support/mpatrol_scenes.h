// ROM images for the Moon Patrol board: PROM colours that all differ, the
// sprite lookup (pen 0 of every sprite colour is the transparent colour
// 160), characters 1-3 solid and 4 the marker, sprites 1-2 solid and 3 the
// marker, and layer tiles whose pen is told by layer, half and tile.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "irem_scenes.h"

namespace vt {

// Colour i of the synthetic PROMs (0-191).
uint32_t mpatrol_colour(int i);
// The colour index sprite colour code c shows for pen p (160 for pen 0).
int mpatrol_sprite_colour(int c, int p);
// The pen of tile j (0-7) of the top (half 0) or bottom half of layer i.
int mpatrol_layer_pen(int layer, int half, int j);
// The colour index layer i shows for pen p.
int mpatrol_layer_colour(int layer, int p);

// The scene's main program at 0 (RAM at 0xE000, inputs at 0xD000-0xD004).
IremScene mpatrol_scene();
RegionImages mpatrol_images(const char* game, const IremScene& s, int adpcm = -1);

}  // namespace vt
