// Synthetic programs and graphics for the Speed Ball board: Z80 board scenes
// for the main CPU (RAM from 0xF600) and the sound CPU (RAM from 0xF000).
// Character 1 is solid pen 1, background tile 2 solid pen 2, tile 3 pen x
// (all sixteen pens), sprite 0x80
// solid pen 3 and sprite 0x180 solid pen 4 (the sprite ROMs are stored
// inverted, as the board's init expects).
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct SpeedbalScene {
    Z80BoardScene main, sound;
    SpeedbalScene() {
        main.ram = 0xF600;
        sound.ram = 0xF000;
    }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    // Palette colour c as 4-bit r, g, b.
    void colour(int c, uint8_t r, uint8_t g, uint8_t b) {
        poke(static_cast<uint16_t>(0xF000 + 2 * c), static_cast<uint8_t>(r << 4 | g));
        poke(static_cast<uint16_t>(0xF001 + 2 * c), static_cast<uint8_t>(b << 4));
    }
};

RegionImages speedbal_images(const GameEntry* game, const SpeedbalScene& s);

}  // namespace vt
