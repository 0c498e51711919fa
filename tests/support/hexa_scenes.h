// Synthetic program and graphics for the Hexa board.
//
// The program is a Z80 board scene (RAM from 0xC000) whose pokes fill the
// cells (attribute, code) and drive 0xD008 and the AY. The program ROM
// holds marker bytes at 0x10000 (0xB0) and 0x14000 (0xB4), the starts of
// the two banks. Colour i has red from its low nibble and green from its
// high one. Characters: 1 and 0x700 solid pen 1, 2 + 2048 (the second
// bank's 2) solid pen 2.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct HexaScene {
    Z80BoardScene main;
    HexaScene() { main.ram = 0xC000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    void cell(int n, uint8_t attr, uint8_t code) {
        poke(static_cast<uint16_t>(0xE000 + 2 * n), attr);
        poke(static_cast<uint16_t>(0xE001 + 2 * n), code);
    }
};

uint32_t hexa_colour(int i);
RegionImages hexa_images(const GameEntry* game, const HexaScene& s);

}  // namespace vt
