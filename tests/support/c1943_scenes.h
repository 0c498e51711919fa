// Synthetic programs and ROM images for the 1943 board. The main program
// copies the character, colour and sprite RAMs, writes the scroll and
// control bytes and halts; its IRQ routine counts frames and copies chosen
// addresses. The sound program counts its four IRQs a frame and sets YM2203
// chip 0's SSG tone A from each command.
//
// Palette: colour i has red i & 15, green i >> 4, blue (7i) & 15 (all
// different). Lookup PROMs: characters pen p of code c -> colour 64 +
// (4c + p) % 15, pen 0 -> 79 (transparent); background 1 pen p -> colour p
// (pen 0: colour 0, see-through); background 2 pen p -> colour 16 + p;
// sprite colour c pen p -> 128 + 16 x (c & 1) + p.
//
// Elements: characters 1-3 solid pens 1-3; background tiles t solid pen
// t % 16 (tile 0 and 16 pen 0); sprites 1-15 solid pen of their number.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct C1943Sprite {
    uint8_t code = 0, attr = 0, y = 0, x = 0;
};

struct C1943Scene {
    uint16_t scroll_x = 0;
    uint8_t scroll_y = 0;
    uint16_t bg2_scroll = 0;
    uint8_t c804 = 0x80;  // characters on
    uint8_t d806 = 0x70;  // both backgrounds and sprites on
    std::vector<std::pair<int, uint8_t>> chars;  // cell, code (colour 0)
    std::vector<C1943Sprite> sprites;            // records 0, 1, ... (32 bytes apart)
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // after the control bytes
    std::vector<uint16_t> reads;                      // copied at every IRQ
    uint8_t command = 0x40;                           // written to the sound latch
    std::vector<uint8_t> map1, map2;                  // empty: the standard maps
};

constexpr uint16_t C1943_RAM = 0xE000;

uint32_t c1943_colour(int i);
// Standard maps: background 1 column k row m = tile (k + m) % 15 + 1 (never
// see-through) with attribute 0; background 2 = tile (k + 2m) % 15 + 1.
std::vector<uint8_t> c1943_standard_map(int layer);
// Screen colour of the standard map's tile with the given number (1-15).
inline uint32_t c1943_bg1_rgb(int tile) { return c1943_colour(tile % 16); }
inline uint32_t c1943_bg2_rgb(int tile) { return c1943_colour(16 + tile % 16); }
inline uint32_t c1943_sprite_rgb(int colour, int pen) { return c1943_colour(128 + 16 * (colour & 1) + pen); }
inline uint32_t c1943_char_rgb(int pen) { return c1943_colour(64 + pen % 15); }

RegionImages c1943_images(const char* game, const C1943Scene& s);

}  // namespace vt
