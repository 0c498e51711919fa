// Synthetic scenes of the Pocket Gal board: a main 6502 program (bank
// writes with their windows copied, tiles, sprites) and an audio 6502
// program (an SSG tone, the sound bank, ADPCM bytes fed on its IRQ), with
// the graphics in their stored form and the colour PROMs.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt::pcktgal {

constexpr uint16_t RAM = 0x0200;  // the programs' counters and copies

struct Sprite {
    uint8_t y, attr, x, code;
};

struct Scene {
    const char* game = "pcktgal";
    std::vector<Sprite> sprites;
    std::vector<M6809Step> steps;        // main CPU, after the set-up
    std::vector<M6809Step> sound_steps;  // audio CPU, after the tone
    bool tone = true;                    // the SSG tone
    bool adpcm = false;                  // the audio CPU feeds 0x7F on every IRQ
    bool busy = false;                   // every tile and all 128 sprites used
};

uint32_t colour_of(int index);  // PROM: red i & 15, green i >> 4 (of i & 0xFF), blue 0
// Tile element 1 pens 1 then 2 across, at cell (10, 10) in colour 1; sprite
// element 1 pens 1 then 2 across. Main region bytes 0x4000, 0x6000,
// 0x10000, 0x12000 hold 0xA4, 0xA6, 0xB0, 0xB2; audio 0x10000 and 0x14000
// 0xC0 and 0xC4.
RegionImages regions(const Scene& s);

}  // namespace vt::pcktgal
