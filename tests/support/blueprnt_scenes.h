// Synthetic programs and graphics for the Blue Print board.
//
// Main: a Z80 board scene (RAM from 0x8000) whose pokes fill the cells,
// colours, scroll and sprite RAM. Sound: a Z80 program that programs its
// AYs and counts its IRQs (0x4008) and NMIs (0x4009); with `copy_dips` its
// loop reads AY 1's port A (input port 2) and writes it to AY 0's port A,
// which latches it for the main CPU.
//
// Graphics: character 1 solid pen 1, character 2 pen 3 on its left half;
// sprite 1 solid pen 5, sprite 2 pen 5 on its top half.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

constexpr uint16_t BLUEPRNT_SOUND_IRQS = 0x4008, BLUEPRNT_SOUND_NMIS = 0x4009;

struct BlueprntScene {
    Z80BoardScene main;
    std::vector<std::pair<uint8_t, uint8_t>> ay0, ay1;  // register, value
    bool copy_dips = false;
    BlueprntScene() { main.ram = 0x8000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    void cell(int i, uint8_t code, uint8_t colour) {
        poke(static_cast<uint16_t>(0x9000 + i), code);
        poke(static_cast<uint16_t>(0xF000 + i), colour);
    }
    void sprite(int n, uint8_t y, uint8_t code, uint8_t attr, uint8_t x) {
        const uint16_t o = static_cast<uint16_t>(0xB000 + 4 * n);
        poke(o, y), poke(o + 1, code), poke(o + 2, attr), poke(o + 3, x);
    }
};

RegionImages blueprnt_images(const GameEntry* game, const BlueprntScene& s);

}  // namespace vt
