// Synthetic programs and images for the Exciting Soccer boards.
//
// Main CPU: a Z80 board scene with its RAM at 0x7C00 (0x8800 on the bootleg,
// whose map has no RAM at 0x7C00). Sound CPU: counts its NMIs (16-bit at
// ram), IRQs (ram + 2), keeps the last command (ram + 4) and loops setting
// AY 0's tone A period from the command; with `dac` set each NMI flips
// DAC 0 between two levels. Its RAM is 0xA000 (bootleg 0xE000).
//
// Graphics: character 1 of both banks solid pen 1 (bank 1: pen 2); sprite 3
// of sets 2, 3 and 4 solid pens 1, 2 and 3. Colour i of the palette PROM is
// i << 3 | (i & 7); the lookup PROMs hold their index's low nibble.
#pragma once
#include <cstdint>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct ExctsccrScene {
    bool bootleg = false;
    Z80BoardScene main;
    bool dac = false;
    explicit ExctsccrScene(bool bl = false) : bootleg(bl) { main.ram = bl ? 0x8C00 : 0x7C00; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
};

inline uint16_t exctsccr_sound_ram(bool bootleg) { return bootleg ? 0xE000 : 0xA000; }

uint32_t exctsccr_colour(int i);  // palette colour i as 0xRRGGBB
RegionImages exctsccr_images(const GameEntry* game, const ExctsccrScene& s);

}  // namespace vt
