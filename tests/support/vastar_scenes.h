// Synthetic programs and graphics for the Vastar board.
//
// Main CPU: a Z80 board scene (RAM from 0xF100) whose port writes enable
// its NMI and, when asked, release the second CPU; pokes fill the layers
// and sprites. Second CPU: programs its AY's registers, then counts its
// IRQs in shared RAM (0xF008 as the main CPU sees it) and copies input
// port 0 there (0xF010).
//
// Colours: colour i has red from its low nibble and green from its high
// one (entry 4c + p of colour code c is colour 4c + p). Graphics: every set's
// code 1 solid pen 1; sprite 128 solid pen 3; sprite 2 (the top of tall
// sprite 1) solid pen 2, sprite 3 its bottom, pen 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

constexpr uint16_t VASTAR_CPU2_IRQS = 0xF008, VASTAR_CPU2_INPUT = 0xF010;

struct VastarScene {
    Z80BoardScene main;
    std::vector<std::pair<uint8_t, uint8_t>> ay;  // register, value
    explicit VastarScene(bool release = true) {
        main.ram = 0xF100;
        main.port_writes = {{0x00, 1}};
        if (release) main.port_writes.push_back({0x02, 1});
    }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    // Sprite n: y byte, code byte (f), attribute (g), colour, x.
    void sprite(int n, uint8_t y, uint8_t f, uint8_t g, uint8_t colour, uint8_t x) {
        const uint16_t i = static_cast<uint16_t>(2 * n);
        poke(0xC400 + i, y), poke(0xC401 + i, colour), poke(0xC800 + i, g), poke(0xCC00 + i, f), poke(0xCC01 + i, x);
    }
};

uint32_t vastar_colour(int i);
RegionImages vastar_images(const GameEntry* game, const VastarScene& s);

}  // namespace vt
