// Synthetic scenes of the Real Ghostbusters board: a main program (a
// playfield tile, a text character, a wide sprite, bank and control
// writes) on the M6809 scene builder, an audio 6502 playing an SSG tone,
// graphics and colour PROMs.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::dec8 {

constexpr uint16_t RAM = 0x0000;  // the main program's counters and copies

struct Scene {
    const char* game = "ghostb";
    std::vector<M6809Step> steps;  // after the set-up
    std::vector<uint16_t> reads;   // copied at every IRQ
    bool busy = false;             // every playfield word, text word and sprite used
};

uint32_t colour_of(int index);  // PROM byte i = i & 0xFF (0 for 0x20-0xFF, cleared by the init)
// Playfield element 1 solid pen 1 at tile (5, 5) in colour 2; text element
// 1 solid pen 5 at (24, 24) in colour 1; sprite element 1 solid pen 3, a
// wide record with y word 0x8000 and x word 0. Bank n's first byte is
// 0xD0 + n.
RegionImages regions(const Scene& s);

}  // namespace vt::dec8
