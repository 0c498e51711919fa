// Synthetic program and graphics for the Got-Ya board: a Z80 board scene with
// its RAM at 0x5000. Tile 1 is solid pen 1, tile 2 solid pen 2, sprite 3
// solid pen 3. Palette colour i comes from PROM byte i * 0x25; the lookup
// PROM maps entry i to colour i AND 7.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct GotyaScene {
    Z80BoardScene main;
    GotyaScene() { main.ram = 0x5000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    void cell(int i, uint8_t tile, uint8_t colour) {
        poke(static_cast<uint16_t>(0xC000 + i), tile), poke(static_cast<uint16_t>(0xC800 + i), colour);
    }
};

uint32_t gotya_colour(int i);
RegionImages gotya_images(const GameEntry* game, const GotyaScene& s);

}  // namespace vt
