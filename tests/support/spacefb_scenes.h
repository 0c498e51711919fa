// Synthetic programs and graphics for the Space Firebird board.
//
// Main: a Z80 board scene (RAM from 0xC000) whose pokes fill the object
// list and whose port writes set the video control and the sound latch.
// Sound: an I8035 program given by the test (a square on the DAC, or an
// interrupt routine that drives the DAC high).
//
// Colour PROM: byte i is 7i + 1. Sprites: element 255 (code byte 0) solid
// pen 1, element 254 (code byte 1) pen 2 on its left half; bullets:
// element 1 solid pen 1.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct SpacefbScene {
    Z80BoardScene main;
    std::vector<uint8_t> sound;  // the I8035's program
    SpacefbScene() { main.ram = 0xC000; }
    // Object n of bank b.
    void object(int bank, int n, uint8_t x, uint8_t y, uint8_t code, uint8_t type) {
        const uint16_t o = static_cast<uint16_t>(0x8000 + 128 * bank + n);
        main.pokes.push_back({o, x});
        main.pokes.push_back({static_cast<uint16_t>(o + 0x100), y});
        main.pokes.push_back({static_cast<uint16_t>(o + 0x200), code});
        main.pokes.push_back({static_cast<uint16_t>(o + 0x300), type});
    }
};

// Colour i (0-31) of the scene's PROM as 0xRRGGBB.
uint32_t spacefb_colour(int i);
// An I8035 program toggling the DAC between 0 and 0x80 every 200 cycles.
std::vector<uint8_t> spacefb_square_program();
RegionImages spacefb_images(const GameEntry* game, const SpacefbScene& s);

}  // namespace vt
