// Synthetic program and ROM images for the D-Day board.
//
// The program is a Z80 board scene (RAM from 0x6000) whose pokes fill the
// layers, the row colour bytes, the light-mask and control registers and the
// AYs; the board has no interrupt, so it halts after them.
//
// Colour PROMs: colour i has red from its bits 0-2, green from its bits 6-7
// and blue at level 8 (32 colours and their dark copies, so that an 8-bit
// screen holds them all). Characters of every set: code 1 solid pen 1,
// code 2 pen 3 on its left half; the background set's code 1 lit on its left
// half only. Light characters: 0 has its left four pixels dark, 1 none, 2
// all. Priority masks: code 0 all ones (the background shows through pen
// 0), other codes zero unless a test sets them.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct DdayScene {
    Z80BoardScene program;
    std::vector<std::pair<int, std::vector<uint8_t>>> masks;  // code, its eight mask rows
    std::vector<uint8_t> light_map;                           // the first map's bytes from 0, when given
    DdayScene() { program.ram = 0x6000; }
    void poke(uint16_t a, uint8_t v) { program.pokes.push_back({a, v}); }
    void middle(int cell, uint8_t code) { poke(static_cast<uint16_t>(0x5800 + cell), code); }
    void background(int cell, uint8_t code) { poke(static_cast<uint16_t>(0x5400 + cell), code); }
    void foreground(int cell, uint8_t code) { poke(static_cast<uint16_t>(0x5000 + cell), code); }
    void row_colour(int row, uint8_t v) { poke(static_cast<uint16_t>(0x5C00 + 32 * row), v); }
};

// The palette level of a 4-bit PROM value.
inline uint8_t dday_level(int v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}
// Colour i (0-255) of the scene's PROMs as 0xRRGGBB; dark: each part / 8.
uint32_t dday_colour(int i, bool dark = false);

RegionImages dday_images(const GameEntry* game, const DdayScene& s);

}  // namespace vt
