// Synthetic programs and ROM images for the Burger Time family. The main
// 6502 writes its blocks and pokes at reset (every write goes through the
// machine's own write map), then counts frames by polling the vblank bit;
// each frame it copies the listed addresses to BTIME_READS + i and makes the
// late writes due that frame. Its NMI and IRQ routines count themselves. The
// audio 6502 writes its AY-3-8910 registers at reset, counts its NMIs and, on
// each IRQ, counts it and keeps the sound latch.
//
// Graphics: character 1 solid pen 1; character 2 four quadrants, pens 1-4
// (top left, top right, bottom left, bottom right); 0x81 and 0x82 the same;
// sprite 0x30 the quadrants in 8 x 8; sprite 0x31 solid pen 5; background tile n solid pen
// 1 + n % 7.
#pragma once
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct BtimeScene {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::tuple<uint8_t, uint16_t, uint8_t>> late;  // (frame, address, value)
    std::vector<uint16_t> reads;
    std::vector<std::pair<uint8_t, uint8_t>> ay[2];  // (register, value) per chip
    std::vector<uint8_t> tile_map;  // GFX3 (btime and zoar background pages)
    std::vector<uint8_t> proms;     // PROM region bytes
    // Character-generator RAM machines: characters and sprites written by
    // the program instead of ROM (the same pens).
    bool char_ram = false;
};

// Main CPU RAM: NMIs (16-bit), IRQs (16-bit), frames (16-bit), then the reads.
constexpr uint16_t BTIME_NMIS = 0x0010, BTIME_IRQS = 0x0012, BTIME_FRAMES = 0x0014, BTIME_READS = 0x0020;
// Audio CPU RAM: NMIs (16-bit), IRQs, last sound latch.
constexpr uint16_t BTIME_SND_NMIS = 0x0010, BTIME_SND_IRQS = 0x0012, BTIME_SND_LATCH = 0x0013;

uint8_t btime_char_pen(int code, int x, int y);
uint8_t btime_sprite_pen(int code, int x, int y);

// The colour a palette RAM byte written by the program gives (stored inverted).
uint32_t btime_ram_rgb(uint8_t written);
// The colour of a PROM byte through the btime and lnc converters.
uint32_t btime_prom_rgb(uint8_t v);
uint32_t lnc_prom_rgb(uint8_t v);

RegionImages btime_images(const char* short_name, const GameEntry* game, const BtimeScene& s);

inline uint16_t btime_word(const RunResult& r, int cpu, uint16_t a) {
    return static_cast<uint16_t>(r.cpu_mem(size_t(cpu), a) | r.cpu_mem(size_t(cpu), uint16_t(a + 1)) << 8);
}

}  // namespace vt
