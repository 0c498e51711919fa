// A synthetic scene for Toobin', shared by the tests and the benchmark. The
// 68010 sets colours (one without full intensity, one past 575), puts
// playfield tiles (two with priority), two objects (the second ignoring the
// scroll) and an alpha cell, sets the scanline interrupt's line, sends a
// sound command and writes the EEPROM. Its level-1 routine acknowledges and
// keeps the special inputs; level 2 reads the answer. The JSA 6502 answers
// every command and plays what the scene asks for.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::toobin {

constexpr uint32_t RAM = 0xFFC000;
constexpr uint32_t SPECIAL = RAM + 0x100;      // FF9000 in the scanline interrupt
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t ANSWER = RAM + 0x106;       // FF9800 in the sound interrupt
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;
constexpr int INT_LINE = 100;

// Colours (0xRRGGBB).
constexpr uint32_t FIELD = 0x00FF00;    // tile 2 at (80, 80)
constexpr uint32_t DIM_RED = 0xF70000;  // tile 3, a colour without full intensity, at (16, 112)
constexpr uint32_t OVER = 0xFFFF00;     // priority tiles' pen 9
constexpr uint32_t OBJECT = 0xFF00FF;   // objects' pen 5
constexpr uint32_t ALPHA = 0xFFFFFF;    // alpha char 1 at (80, 8)
// Object 0 (16 x 16) is at x = object_x - scroll, y 96; object 1 ignores the
// scroll at (200, 200). The priority tile at row 12, column 12 is pen 9 on
// its left half, pen 2 on its right; the one at column 0 is all pen 9.
constexpr int OBJECT_Y = 96, FIXED_X = 200, FIXED_Y = 200;

struct Scene {
    int scroll = 0;       // horizontal scroll (pixels)
    int object_x = 96;
    bool ym2151 = false;
    bool pokey = false;
    // Object 2 (its own chain) at (RELINK_X, OBJECT_Y); the scanline
    // interrupt writes the link register, 2 and 0 in turn.
    bool relink = false;
    // A priority tile of every pen (pen x in the even rows, 8 + x in the odd
    // ones) in colour 2 at row 12, column 13: over object 0's right half.
    bool all_pens = false;
};
constexpr int RELINK_X = 300;
constexpr int ALL_PENS_X = 104, ALL_PENS_Y = 96;
// Colour 2's palette word for pen p: full intensity, red 31, green 2p.
constexpr uint16_t all_pens_word(int p) { return uint16_t(0x8000 | 31 << 10 | (2 * p) << 5); }

RegionImages regions(const char* game, const Scene& scene = {});

}  // namespace vt::toobin
