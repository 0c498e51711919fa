// Synthetic programs and ROM images for the Fire Trap board. The main Z80
// copies its blocks and makes its pokes, copies the listed addresses to
// FIRETRAP_COPIES + i, then halts; its NMI routine counts itself and copies
// 0xF016 (the coin read) and input port 2 to FIRETRAP_COIN and + 1. The
// audio 6502 makes its YM3526 writes, optionally runs the MSM5205 with its
// interrupt, and counts its NMIs (keeping the command) and IRQs; each IRQ
// writes the next byte of a ramp (+0x37) to the ADPCM port.
//
// Graphics: tile 1 of the front layer's first set has its left half pen 0
// and its right half pen 5; tile 1 of the back layer's first set is solid
// pen 3; sprite 3 solid pen 2, sprite 4 solid pen 1, sprite 5 solid pen 2;
// character 1 solid pen 1. Bank k of the main CPU starts with 0xB0 + k.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct FiretrapScene {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint16_t> reads;
    std::vector<std::pair<uint8_t, uint8_t>> ym;  // (register, value)
    bool adpcm = false;
};

constexpr uint16_t FIRETRAP_NMIS = 0xC000, FIRETRAP_COIN = 0xC004, FIRETRAP_COPIES = 0xC008;
constexpr uint16_t FIRETRAP_SND_NMIS = 0x10, FIRETRAP_SND_COMMAND = 0x12, FIRETRAP_SND_IRQS = 0x13;

uint32_t firetrap_rgb(const std::vector<uint8_t>& prom, int colour);
RegionImages firetrap_images(const GameEntry* game, const FiretrapScene& s);

}  // namespace vt
