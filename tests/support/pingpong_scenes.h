// Synthetic scenes for the Ping Pong board: character and attribute RAM,
// sprites and single writes made by the Z80 board-scene program, graphics
// encoded through the machine's decode list and colour PROMs whose colours
// the tests can compute.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct PingpongSprite {
    uint8_t b0, b1, b2, b3;  // colour and flips, 241 - y, code, x
};

struct PingpongScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0), attr = std::vector<uint8_t>(0x400, 0);
    std::vector<PingpongSprite> sprites;  // unused slots sit off the screen
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;
};

// Characters: 1 a corner marker (pen 3 at the top left, 1 along the top, 2
// down the left), 2 solid pen 2. Sprites: 1 solid pen 1, 2 solid pen 3.
// The sprite lookup byte of colour code c, pen p is pingpong_sprite_lookup.
uint8_t pingpong_sprite_lookup(int c, int p);
uint32_t pingpong_colour(int i);
uint32_t pingpong_char_rgb(int c, int p);
uint32_t pingpong_sprite_rgb(int c, int p);

Z80BoardScene pingpong_program(const PingpongScene& s);
RegionImages pingpong_images(const PingpongScene& s);

}  // namespace vt
