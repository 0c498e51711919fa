// Synthetic scenes of the Super Basketball board: a main 6809 program that
// fills the character and sprite RAMs and the control bytes, with the
// graphics and colour PROMs they show. Characters: element k solid pen
// k % 15 + 1. Sprites: element 1 pen 1 + x % 15 in column x, element 2
// solid pen 2.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::sbasketb {

struct Sprite {
    uint8_t code = 0, attr = 0, x = 0, y = 0;
};

struct Scene {
    uint8_t flip = 0, scroll = 0, bank = 0, half = 0;
    std::vector<std::pair<uint16_t, uint8_t>> cells, attrs;
    std::vector<Sprite> sprites;  // into the chosen half
    std::vector<M6809Step> steps;
    std::vector<uint16_t> reads;
};

constexpr uint16_t RAM = 0x2000;

M6809BoardScene main_scene(const Scene& s);
uint32_t colour_of(int index);
uint32_t char_rgb(int colour, int pen);
uint32_t sprite_rgb(int bank, int colour, int pen);
inline int char_pen(int code) { return code == 0 ? 0 : code % 15 + 1; }
RegionImages regions(const Scene& s);

}  // namespace vt::sbasketb
