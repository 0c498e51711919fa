// Synthetic scenes of the Express Raider board: a main 6502 program (pages
// and scrolls of the background, sprites, characters) whose vectors sit
// where the inits expect them, a 6809 sound program playing an SSG tone,
// the tile-map ROM (page p: element p everywhere) and graphics in their
// stored form (the first tile ROM as the inits spread it).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt::exprraid {

constexpr uint16_t RAM = 0x0200;  // the main program's counters and copies

struct Sprite {
    uint8_t y, attr, x, code;
};

struct Scene {
    const char* game = "exprraid";
    uint8_t regs[8] = {1, 2, 3, 4, 0, 0, 0, 0};  // 0x2800-0x2807
    std::vector<Sprite> sprites;
    std::vector<M6809Step> steps;  // after the set-up
    std::vector<M6809Step> late;   // at the first NMI
    std::vector<uint16_t> reads;   // copied at every NMI
    int priority_tile = -1;        // page 1's tile with attribute bit 7 (0-255)
    bool busy = false;             // every character cell and all 128 sprites used
};

uint32_t colour_of(int index);  // PROM bytes: red i & 15, green i >> 4, blue 0
// Sprite elements: 1 solid pen 6, 2 solid pen 5; character 1 solid pen 3;
// tile element p (set 2) solid pen p for p 1-4; element 5 pens 1 then 2
// across. Tile-map page p holds element p with attribute 0.
RegionImages regions(const Scene& s);

}  // namespace vt::exprraid
