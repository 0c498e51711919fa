// Synthetic programs and graphics for the Sauro board.
//
// Main CPU: a Z80 board scene with its RAM at 0xE200. Sound CPU: counts its
// NMIs (16-bit at 0x8000) and IRQs (0x8002), waits for a non-zero command
// at 0xE000, keeps it (0x8004) and what a second read gives (0x8005), then
// plays a sine on YM3812 channel 0 (f-number 512, block 4).
//
// Graphics: foreground character 1 solid pen 1, character 25 solid pen 2;
// background tile 2 solid pen 3; sprite 5 solid pen 4. Colour i is red
// from its low nibble, green from its next one.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct SauroScene {
    Z80BoardScene main;
    SauroScene() { main.ram = 0xE200; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    void sprite(int n, uint8_t y, uint8_t code, uint8_t x, uint8_t attr) {
        const uint16_t a = static_cast<uint16_t>(0xE800 + 3 + 4 * n);
        poke(a, y), poke(uint16_t(a + 1), code), poke(uint16_t(a + 2), x), poke(uint16_t(a + 3), attr);
    }
};

uint32_t sauro_colour(int i);
RegionImages sauro_images(const GameEntry* game, const SauroScene& s);

}  // namespace vt
