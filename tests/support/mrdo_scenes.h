// Synthetic programs and ROM images for the Mr. Do! board: the program copies
// both tile RAMs and the sprite RAM, makes single writes (flip, scroll, sound)
// and halts; its IRQ routine counts frames and copies the four input ports.
//
// Tiles of both layers: 1-3 solid pens, 4 a marker (pen 3 at the top-left,
// 1 along the top row, 2 down the left column, else 0), 5 pen 0 on its left
// half and pen 2 on its right half, 257 a checker of pens 1 and 3. Sprites:
// 1 the marker, 2 solid pen 2, 3 solid pen 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct MrdoScene {
    std::vector<uint8_t> bg = std::vector<uint8_t>(0x800, 0);  // attributes, then codes
    std::vector<uint8_t> fg = std::vector<uint8_t>(0x800, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x100, 0);  // {code, Y, attr, X}; Y 0 hides one
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
};

uint8_t mrdo_tile_pen(int code, int x, int y);
uint8_t mrdo_sprite_pen(int code, int x, int y);

uint32_t mrdo_colour(int i);                   // palette colour i as 0xRRGGBB
uint32_t mrdo_tile_rgb(int colour, int pen);   // tile colour code, pen
uint32_t mrdo_sprite_rgb(int colour, int pen);  // sprite colour code, pen

Z80BoardScene mrdo_program(const MrdoScene& s);
RegionImages mrdo_images(const GameEntry* game, const MrdoScene& s);

}  // namespace vt
