// Synthetic programs and ROM images for the Pang board family. The main
// program (the staged program of blktiger_scenes.h, RAM from 0xE800) writes
// both palette banks, the tile and colour RAMs, then the object RAM through
// the video bank (Mahjong Gakuen: one palette bank, objects at F000), then
// its pokes and port writes, and halts; each IRQ copies chosen
// addresses and ports.
//
// Palette: colour i has red i & 15, green (i >> 4) & 15, blue ((i >> 8) & 7)
// + 8 (no colour is black). Elements: characters t solid pen t % 16
// (never 15 in the standard map); sprites t solid pen t % 16, sprite 0 all
// pen 15 (transparent). Standard tiles: cell c shows tile c % 14 + 1 in
// colour code (c / 64) % 8.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "blktiger_scenes.h"
#include "board_harness.h"

namespace vt {

struct PangScene {
    uint8_t gfxctrl = 0;     // port 00 at the end
    uint8_t video_bank = 0;  // port 07 at the end
    std::vector<std::vector<uint8_t>> objects;  // 4-byte records placed at 0xFC0, 0xFA0, ...
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;  // after the rest
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;      // copied to PANG_RAM + 4 on
    std::vector<uint8_t> port_reads;  // copied to PANG_RAM + 0x20 on
    std::vector<uint8_t> sound1;      // the sample ROM (empty: silent)
};

constexpr uint16_t PANG_RAM = 0xE800;  // inside every map's RAM, clear of the saved blocks

uint32_t pang_colour(int i);
inline uint32_t pang_tile_rgb(int cell) { return pang_colour(16 * ((cell / 64) % 8) + cell % 14 + 1); }

RegionImages pang_images(const char* game, const PangScene& s);

}  // namespace vt
