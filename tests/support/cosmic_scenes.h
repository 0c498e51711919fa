// Synthetic programs and ROM images for the Cosmic boards.
//
// Z80 boards: the program copies its blocks (video RAM, colour registers,
// sprite RAM ...), makes its pokes in order, enables interrupts when asked and
// loops: each pass copies the `copies` addresses to scratch + 8 + i and, with
// `poll` set, marks scratch + 0x100 + the byte read there. Interrupts count
// themselves: IRQ (RST 38, or RST 08 under IM 0) at scratch + 0, RST 10 at
// scratch + 1, NMI at scratch + 2. Scratch is the top-of-screen video RAM
// (lines 0-31, outside the visible area).
//
// Cosmic Guerilla: the TMS9980A program copies video RAM from line 32 (up
// to line 159), makes its CRU bit
// writes in order and loops, reading CRU byte 0 and marking 0x2100 + its
// value; the level-4 routine counts itself at 0x2002 and returns.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct CosmicZ80Scene {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    bool enable_interrupts = true;
    int im = 1;
    uint16_t poll = 0;
    std::vector<uint16_t> copies;
};

// Scratch base of a Z80 board: 0x4000 (cosmica, panic) or 0x6000.
uint16_t cosmic_scratch(const char* game);
std::vector<uint8_t> cosmic_z80_program(const CosmicZ80Scene& s, uint16_t scratch);

struct CosmicgScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x2000, 0);
    std::vector<std::pair<uint16_t, uint8_t>> cru;  // (bit, value), in order
    uint8_t mask = 4;                               // interrupt mask after the set-up
};
constexpr uint16_t COSMICG_LEVEL4_COUNT = 0x2002, COSMICG_MARKS = 0x2100;
std::vector<uint8_t> cosmicg_program(const CosmicgScene& s);

// The colour map and palettes' colours.
uint32_t cosmicg_colour(int i);
uint32_t panic_colour(int i);
uint32_t magspot2_colour(int i);

// ROM images: the program (Z80 scene or Cosmic Guerilla's), a colour map of
// `map` bytes (one value repeated unless given), PROM bytes, graphics sets
// encoded from pen functions (one per decode entry, null: left blank).
struct CosmicImages {
    std::vector<uint8_t> program;
    std::vector<uint8_t> map;                      // USER1 (from byte 0)
    std::vector<uint8_t> prom;                     // PROMs (from byte 0)
    std::vector<uint8_t (*)(int, int, int)> sets;  // per decode entry
};
RegionImages cosmic_images(const GameEntry* game, const CosmicImages& c);

}  // namespace vt
