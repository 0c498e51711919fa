// Synthetic scenes of the Yie Ar Kung-Fu board: a 6809 program that fills
// the two-byte character cells and the sprite RAMs, writes the control latch
// and may speak and play a tone, with the graphics, the colour PROM and a
// speech ROM (phrase 0 ends at once, phrase 2 holds four voiced frames).
// Characters: element k solid pen k % 15 + 1. Sprites: element 1 pen
// 1 + x % 15 in column x, element 2 solid pen 2.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::yiear {

struct Sprite {
    uint8_t attr = 0x40, y = 0;  // spriteram 2s, 2s + 1 (attr bit 6 set: not mirrored)
    uint8_t x = 0, code = 0;     // spriteram_2 2s, 2s + 1
};

struct Scene {
    uint8_t control = 0x04;  // the byte written to 0x4000 last in the set-up
    std::vector<std::pair<uint16_t, uint8_t>> cells;  // (cell, code); byte 2n written 0
    std::vector<Sprite> sprites;                      // slots 0..; the rest at y byte 0 (off screen)
    std::vector<M6809Step> steps, late;
    std::vector<uint16_t> reads;
};

constexpr uint16_t RAM = 0x5100;

M6809BoardScene main_scene(const Scene& s);
uint32_t colour_of(int index);
inline uint32_t char_rgb(int pen) { return colour_of(16 + pen); }
inline uint32_t sprite_rgb(int pen) { return colour_of(pen); }
inline int char_pen(int code) { return code == 0 ? 0 : code % 15 + 1; }
RegionImages regions(const char* game, const Scene& s);

}  // namespace vt::yiear
