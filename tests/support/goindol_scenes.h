// Synthetic programs and graphics for the Goindol board: a Z80 board scene
// for the main CPU (RAM from 0xC000) and the shared sound program, which
// sets the YM2203's SSG tone A period from the command at 0xD800.
//
// Graphics: element 1 of both sets solid pen 1, element 0x801 of the front
// set solid pen 2, elements 6 and 7 (sprite 3's halves) solid pens 3 and 4.
// Program ROM: marker bytes 0xB0 + n at the start of bank n (0x10000 +
// n * 0x4000). Colour i is red from its low nibble and green from its high
// one; colour 0 is black.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct GoindolScene {
    Z80BoardScene main;
    GoindolScene() { main.ram = 0xC000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    // Cell n of the layer at `base` (0xD800 back, 0xE800 front).
    void cell(uint16_t base, int n, uint8_t attr, uint8_t low) {
        poke(static_cast<uint16_t>(base + 2 * n), attr), poke(static_cast<uint16_t>(base + 2 * n + 1), low);
    }
};

uint32_t goindol_colour(int i);
RegionImages goindol_images(const GameEntry* game, const GoindolScene& s);

}  // namespace vt
