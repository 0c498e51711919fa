// Synthetic programs and ROM images for the Birdie King 2 board.
//
// The main program (RAM at 0x8000, IRQ count at 0x8000) copies video RAM,
// makes its port writes and enables interrupts; each IRQ reads the listed
// ports into 0x8100 onwards and sends the command byte (when not 0) to port
// 0x0B. The sound program counts NMIs at 0x4000 and IRQs at 0x4002, reads
// 0x4802 at start when the NMI is to be disabled, then loops copying the
// sound latch to 0x4004 and to AY chip 0's tone A period.
//
// Graphics: character 1 solid pen 5, 2 the marker (pen 1 top-left, 2 along
// the top row, 3 down the left column, 4 elsewhere); crow 1 pen 1 on its
// left half and 2 on its right with pen 3 at the top-left; ball element 1
// solid in both ball sets.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Bking2Scene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x800, 0);  // code, attribute per cell
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<uint8_t> irq_reads;  // ports read by each IRQ into 0x8100 + i
    uint8_t command = 0;
    bool disable_nmi = false;
};

constexpr uint16_t BKING2_IRQS = 0x8000, BKING2_READS = 0x8100;
constexpr uint16_t BKING2_SOUND_NMIS = 0x4000, BKING2_SOUND_IRQS = 0x4002, BKING2_SOUND_LAST = 0x4004;

uint8_t bking2_char_pen(int code, int x, int y);
uint8_t bking2_crow_pen(int code, int x, int y);
uint8_t bking2_ball_pen(int code, int x, int y);
uint8_t bking2_prom(int i);
uint32_t bking2_colour(int i);  // palette colour i (0-511) as 0xRRGGBB

std::vector<uint8_t> bking2_main_program(const Bking2Scene& s);
std::vector<uint8_t> bking2_sound_program(const Bking2Scene& s);
RegionImages bking2_images(const GameEntry* game, const Bking2Scene& s);

}  // namespace vt
