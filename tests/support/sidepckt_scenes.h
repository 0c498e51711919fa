// Synthetic scenes of the Side Pocket board: a main 6809 program that sets
// up tiles and sprites, then sends microcontroller commands one at a time
// (each waiting for its FIRQ) and keeps the answers, counting NMIs and
// copying the inputs at each; an audio 6502 program playing an SSG tone or
// a YM3526 note.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"

namespace vt::sidepckt {

// RAM of the main program.
constexpr uint16_t NMI_COUNT = 0x0100;   // 16 bits
constexpr uint16_t FIRQ_COUNT = 0x0102;  // 8 bits
constexpr uint16_t INPUTS = 0x0108;      // ports 0-3, copied at every NMI
constexpr uint16_t ANSWERS = 0x0200;     // the answer after each command

struct Scene {
    const char* game = "sidepckt";
    std::vector<uint8_t> commands;  // written to 0x3018 in turn
    int sound = 0;                  // 0 SSG tone, 1 YM3526 note
    bool busy = false;              // every tile cell and all 64 sprites used
};

// Colour of palette entry i (PROM: byte i = i, blue 0).
uint32_t colour_of(int index);
// Tiles: element 1 pens 0 then 3 across, at (10, 10) in front (colour byte
// 0x80) and (14, 10) behind; sprites: element 1 solid pen 5 at (80, 80) and
// (112, 80).
RegionImages regions(const Scene& s);

}  // namespace vt::sidepckt
