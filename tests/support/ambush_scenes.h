// Synthetic program and graphics for the Ambush board: a Z80 board scene
// with its RAM at 0x8000. Character 1 is solid pen 1, 16 x 16 sprite 5 solid
// pen 2, 8 x 8 sprite element 40 (small sprite 10) solid pen 3. Colour i of
// the PROM is i * 7 + 3 (low byte).
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct AmbushScene {
    Z80BoardScene main;
    AmbushScene() { main.ram = 0x8000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    void sprite(int n, uint8_t y, uint8_t code, uint8_t attr, uint8_t x) {
        const uint16_t a = static_cast<uint16_t>(0xC200 + 4 * n);
        poke(a, y), poke(uint16_t(a + 1), code), poke(uint16_t(a + 2), attr), poke(uint16_t(a + 3), x);
    }
};

uint32_t ambush_colour(int i);
RegionImages ambush_images(const GameEntry* game, const AmbushScene& s);

}  // namespace vt
