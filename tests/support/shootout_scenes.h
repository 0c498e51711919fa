// Synthetic scenes of the Shoot Out board: a main 6502 program (background
// cell, text block, sprites, a bank or YM2203 set-up) and, on the US set, an
// audio 6502 program playing an SSG tone, with the graphics and colour PROM
// they show.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt::shootout {

struct Map {
    const char* game;
    uint16_t text, bg, colour, sprites;
    bool audio_cpu;
};
constexpr Map SHOOTOUT = {"shootout", 0x2000, 0x2800, 0x2C00, 0x1800, true};
constexpr Map SHOOTOUJ = {"shootouj", 0x3000, 0x3800, 0x3C00, 0x2000, false};

struct Sprite {
    uint8_t y, attr, x, code;  // as sprite RAM holds them
};

// Background cell (10, 10) element 1 in colour 2; text element 1 in colour
// 1 over columns 12-15 of rows 12-13; the sprites from the first record.
struct Scene {
    Map map = SHOOTOUT;
    std::vector<Sprite> sprites;
    std::vector<M6809Step> steps;  // main CPU, after the video set-up
    std::vector<M6809Step> late;   // main CPU, at its first NMI (a coin)
    std::vector<M6809Step> irq;    // main CPU, every IRQ
    std::vector<uint16_t> reads;   // main CPU, copied at every NMI
    bool busy = false;             // every text cell and all 128 sprites used
};

// Colour of palette entry i (PROM byte i = i).
uint32_t colour_of(int index);
// Text element 1 is pen 2, background element 1 pen 3; sprite elements:
// 1 pen 1, 2 pen 4, 3 pen 5, 4 pens 1 then 2 across, 257 pen 6. Bank n's
// first byte is 0xC0 + n.
RegionImages regions(const Scene& s);

}  // namespace vt::shootout
