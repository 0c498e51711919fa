// Synthetic scenes of the Mat Mania and Mania Challenge boards: a main 6502
// program (palette RAM, both background pages, text, sprites, page select
// and scroll, then steps of the test's own), an audio program for the 6502
// or the 6809 (with steps of its own at reset), an MCU program for Mania
// Challenge, colour PROMs whose colour i has red i AND 15, green i >> 4 and
// blue 15 - (i AND 15), and graphics where element 1 of every set is solid
// pen 1, element 2 solid pen 2, element 3 pen 1 in its four left columns and
// element 4 solid pen 5.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt::matmania {

constexpr uint16_t RAM = 0x0200;        // the main program's counters and copies
constexpr uint16_t SOUND_RAM = 0x0040;  // the audio program's (6502: its counters; 6809: from 0)

struct Sprite {
    uint8_t attr, code, y, x;
};

struct Scene {
    const char* game = "matmania";
    std::vector<std::pair<uint16_t, uint8_t>> writes;  // main-CPU writes made first (cells, registers)
    std::vector<Sprite> sprites;                       // at 0x0780 (24 entries)
    std::vector<M6809Step> steps;                      // after the writes
    std::vector<M6809Step> irq_steps;                  // at every main IRQ
    std::vector<M6809Step> sound_steps;                // the audio program's, at reset
    std::vector<uint8_t> mcu;                          // MCU program bytes from 0x80 (reset vector set)
};

RegionImages regions(const Scene& s);
uint32_t prom_rgb(int colour);                 // colours 0-63
uint8_t weigh(int v);                          // a 4-bit value through the weights 14, 31, 67, 143
// The audio CPU's IRQ count, and the latch as its IRQ routine last read it
// (the 6809 of Mania Challenge, else the 6502).
uint16_t sound_irq_count(const RunResult& r, bool maniach);
uint8_t sound_copy(const RunResult& r, bool maniach);

}  // namespace vt::matmania
