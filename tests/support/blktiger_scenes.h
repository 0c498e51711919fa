// Synthetic programs and ROM images for the Black Tiger board. The main
// program runs its stages in order (each: port writes, then block copies,
// single writes and more port writes), enables its IRQ and halts; the IRQ
// routine counts frames and copies chosen addresses. The sound program sets
// YM2203 chip 0's timer A running with its interrupt, counts the interrupts
// (clearing the timer's flag in each), and in a loop sets the SSG tone A
// period from the command latch.
//
// Palette RAM: colour i has red i & 15, green (i >> 4) & 15, blue (i >> 8)
// + 4 (no colour is black). Elements: characters 1 and 2 solid pens 1 and 2,
// all others pen 3 (transparent); background tiles t solid pen t % 16;
// sprites t solid pen t % 16 (pen 15 transparent).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct BlktigerStage {
    std::vector<std::pair<uint8_t, uint8_t>> pre_ports;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
};

// A Z80 program that runs the stages in order with its stack below ram +
// 0x400, enables IM 1 interrupts and halts; each IRQ counts (16 bits) at ram
// + 2, copies `reads` to ram + 4 on and reads `port_reads` with IN into ram
// + 0x20 on. Tables from ROM 0x1000.
void build_staged_program(uint16_t ram, const std::vector<BlktigerStage>& stages, const std::vector<uint16_t>& reads,
                          const std::vector<uint8_t>& port_reads, std::vector<uint8_t>& rom);

struct BlktigerScene {
    std::vector<uint8_t> bg;          // 16 KB of background RAM; empty: the standard pattern
    uint16_t scroll_x = 0, scroll_y = 0;
    uint8_t layout = 1;               // port 0E
    uint8_t enable = 0;               // port 0C
    uint8_t control = 0;              // port 04
    uint8_t page = 0;                 // port 0D at the end
    uint8_t bank = 0;                 // port 01
    uint8_t command = 0x50;           // port 00
    std::vector<std::pair<int, uint8_t>> chars;  // cell, code (colour 0)
    std::vector<std::vector<uint8_t>> sprites;   // 4-byte records from 0; the others off screen
    std::vector<uint16_t> reads;      // copied to BLKTIGER_RAM + 4 on at every IRQ
    std::vector<uint8_t> port_reads;  // read with IN, copied to BLKTIGER_RAM + 0x20 on
};

constexpr uint16_t BLKTIGER_RAM = 0xE000;
constexpr uint16_t BLKTIGER_SOUND_RAM = 0xC000;  // IRQ count at + 2, last command at + 4

uint32_t blktiger_colour(int i);
// The standard background: cell at offset p shows tile (p / 2) % 14 + 1 in
// colour code (p / 2 / 14) % 4.
std::vector<uint8_t> blktiger_standard_bg();
// Offset of the cell at tile row d, column e in a layout.
uint32_t blktiger_cell(bool layout_a, uint32_t d, uint32_t e);
// The colour of a background cell's bytes.
inline uint32_t blktiger_bg_rgb(uint8_t code, uint8_t attr) {
    return blktiger_colour(16 * ((attr >> 3) & 15) + code % 16);
}

RegionImages blktiger_images(const char* game, const BlktigerScene& s);

// The YM2203 timer A interrupts a second at the sound program's setting.
double blktiger_sound_irq_rate();

}  // namespace vt
