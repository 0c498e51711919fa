// Synthetic programs and ROM images for the Capcom Baseball board: the
// staged program of blktiger_scenes.h (RAM from 0xE000) fills the text RAM
// (window bank 2), the palette (bank 1) and the background RAM (bank 0),
// copies the sprites, sets the scroll, the final RAM bank and port 13, and
// halts; each IRQ copies chosen addresses and ports.
//
// Palette: colour i has red i & 15, green (i >> 4) & 15, blue ((i >> 8) & 3)
// + 4. Elements: text 1 and 2 solid pens 1 and 2, others pen 3
// (transparent); background tile t solid pen (t + 5 x (t >= 2048)) % 16;
// sprite t solid pen t % 15, sprite 0 all pen 15 (transparent). Standard
// background: cell (col, row) tile (col + row) % 14 + 1, colour code row % 4.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "blktiger_scenes.h"
#include "board_harness.h"

namespace vt {

struct CbasebalScene {
    uint8_t gfxctrl = 0;      // port 13
    uint8_t bank = 0;         // port 00 at the end
    uint16_t scroll_x = 0, scroll_y = 0;
    std::vector<std::pair<int, uint8_t>> text;   // cell, code (colour 0)
    std::vector<std::vector<uint8_t>> sprites;   // 4-byte records from FE00
    std::vector<std::pair<uint16_t, uint8_t>> pokes;       // after the final bank
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // after the rest
    std::vector<uint16_t> reads;
    std::vector<uint8_t> port_reads;
};

constexpr uint16_t CBASEBAL_RAM = 0xE000;

uint32_t cbasebal_colour(int i);
inline uint32_t cbasebal_bg_rgb(int col, int row, int bank = 0) {
    const int t = (col + row) % 14 + 1 + 2048 * bank;
    return cbasebal_colour(768 + 16 * (row % 4) + (t + (t >= 2048 ? 5 : 0)) % 16);
}
std::vector<uint8_t> cbasebal_standard_bg();

RegionImages cbasebal_images(const CbasebalScene& s);

}  // namespace vt
