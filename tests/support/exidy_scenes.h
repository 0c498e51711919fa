// Synthetic programs and ROM images for Exidy's 6502 boards.
//
// The main program is a 6502 board scene at 0x8000 (RAM from 0x200; the
// first interrupt of a program's lifetime is the NMI, every later one an
// IRQ, so copies that must be made every frame go in its IRQ steps). The
// sound program is a 6502 board scene at 0xF800 (what the board's reload
// puts there). Mouse Trap's Z80 runs `z80` from 0.
//
// Sprites: image n's bytes from `sprites` (32 bytes each; the left 8
// columns' 16 rows, then the right 8 columns'). exidy_solid_sprite fills one.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

struct ExidyScene {
    M6502BoardScene main, sound;
    std::vector<uint8_t> z80;
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x800, 0);
    std::vector<std::pair<uint32_t, uint8_t>> cpu1_bytes;  // extra bytes of the main CPU region (Fax's banks)
    ExidyScene() {
        main.origin = 0x8000;
        main.ram = 0x0200;
        sound.origin = 0xF800;
        sound.ram = 0x0200;
    }
};

void exidy_solid_sprite(ExidyScene& s, int image);
RegionImages exidy_images(const GameEntry* game, const ExidyScene& s);

}  // namespace vt
