// Synthetic program and graphics for the Gun Dealer board.
//
// The program is a Z80 board scene (RAM from 0xE000) whose blocks and pokes
// fill palette RAM and both tile layers and whose port writes program the
// YM2203. Graphics: background tile 1 solid pen 1; foreground tile 1 pen
// 15 (see-through) on its left half and pen 2 on its right, tile 2 solid
// pen 0.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct GundealrScene {
    Z80BoardScene main;
    GundealrScene() { main.ram = 0xE000; }
    void poke(uint16_t a, uint8_t v) { main.pokes.push_back({a, v}); }
    // Colour n as 4-bit red, green, blue.
    void colour(int n, int r, int g, int b) {
        poke(static_cast<uint16_t>(0xC400 + 2 * n), static_cast<uint8_t>(r << 4 | g));
        poke(static_cast<uint16_t>(0xC401 + 2 * n), static_cast<uint8_t>(b << 4));
    }
    // Foreground tile (k, r): code and attribute.
    void fg(int k, int r, uint8_t code, uint8_t attr) {
        const uint16_t at = static_cast<uint16_t>(0xD000 + 2 * (16 * k + (r & 15) + 1024 * (r >> 4)));
        poke(at, code), poke(static_cast<uint16_t>(at + 1), attr);
    }
    // Every background tile the same.
    void fill_bg(uint8_t code, uint8_t attr) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < 1024; i++) bytes.push_back(code), bytes.push_back(attr);
        main.blocks.push_back({0xC800, bytes});
    }
};

RegionImages gundealr_images(const GameEntry* game, const GundealrScene& s);

}  // namespace vt
