// Synthetic scenes for the Green Beret board: tile and attribute RAM, the
// sprite RAMs and single writes, made by the Z80 board-scene program, with
// graphics encoded through each machine's own decode list and colour PROMs
// whose colours the tests can compute.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct GberetSprite {
    uint8_t code, attr, x, y;
};

struct GberetScene {
    std::vector<uint8_t> code = std::vector<uint8_t>(0x800, 0), attr = std::vector<uint8_t>(0x800, 0);
    std::vector<GberetSprite> sprites, sprites2;  // 0xD100 (bootleg: 0xE900) and 0xD000
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t control = 0x01;  // 0xE044
    std::vector<uint16_t> reads;
    void cell(int row, int col, uint8_t c, uint8_t a) { code[row * 64 + col] = c, attr[row * 64 + col] = a; }
};

// Characters: 1 a corner marker (pen 3 at the top left, 1 along the top, 2
// down the left), 2 solid pen 5, 4 pen 0 on the left half and pen 7 on the
// right. Sprites: 1 solid pen 2, 2 solid pen 9 (looks up colour 0), 3 solid
// pen 4, 4 the corner marker.
uint32_t gberet_char_rgb(int colour_code, int pen);
uint32_t gberet_sprite_rgb(int colour_code, int pen);

Z80BoardScene gberet_program(const GberetScene& s, bool bootleg);
RegionImages gberet_images(const char* name, const GberetScene& s);

}  // namespace vt
