// ROM images for the Irem M62 machines: PROMs whose colours are all told
// apart (at most 256 distinct ones), a height table that makes codes
// 0x20-0x3F two tiles high and codes 0x100-0x11F four, marker and solid
// elements in every graphics set, the main program of an IremScene and the
// Irem sound program.
//
// Elements. Background (set 0): code c of 1-7 solid pen c, 8 the marker
// (pen 3 at its top-left pixel, 1 along the top row, 2 down the left
// column), others blank. Sprites (set 1): 1 solid pen 1, 2 solid pen 2, 3 the
// marker, 0x104-0x107 solid pens 1-4. Text (set 2): 1 solid pen 1, 2 the
// marker.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "irem_scenes.h"

namespace vt {

uint8_t m62_tile_pen(int code, int x, int y);
uint8_t m62_sprite_pen(int code, int x, int y);
uint8_t m62_text_pen(int code, int x, int y);

// The colour (0xRRGGBB) the synthetic PROMs give colour i of `game`'s machine.
uint32_t m62_colour(const char* game, int i);

// Every region of `game`: the scene's main program, the sound program
// (playing `adpcm` at each NMI, -1 for none), the graphics and the PROMs.
RegionImages m62_images(const char* game, const IremScene& s, int adpcm = -1);

// The 8 bytes of one M62 sprite: colour byte, y (9 bits), code (11 bits),
// flips, x (9 bits).
std::vector<uint8_t> m62_sprite(uint8_t colour, int raw_y, int code, bool flipx, bool flipy, int x);

// A scene of the M62 line: RAM at 0xE000, inputs in ports.
IremScene m62_scene();

}  // namespace vt
