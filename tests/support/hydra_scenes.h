// A synthetic scene for Hydra and Pit Fighter, shared by the tests and the
// benchmark. The 68000 sets colours, fills a block of playfield tiles, sets
// the first scanline's scroll pair (every other pair invalid), puts five
// run-length objects in its object RAM (two of equal priority overlapping,
// one across the clip's right edge, one of priority 0 and one of scale 0),
// writes the EEPROM and sends a sound command; the JSA 6502 answers and,
// when asked, plays an OKIM6295 sample. Object 0 of the region is a 16 x 16
// square of pen 1, object 1 the same of pen 2; tile 1's first row has its
// leftmost pixel's fifth bit set.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::hydra {

constexpr uint32_t RAM = 0xFF8000;
constexpr uint32_t EEPROM_SEEN = RAM + 0x100, ANSWER = RAM + 0x104;
constexpr uint16_t EEPROM_VALUE = 0x5A;

constexpr int BLOCK_X = 80, BLOCK_Y = 80, BLOCK_W = 64, BLOCK_H = 32;
constexpr int PAIR_X = 100, PAIR_Y = 140;  // objects 0 (x 100) and 1 (x 108), equal priority
constexpr int EDGE_X = 250, EDGE_Y = 180;  // across x 255 (Hydra) or, with 40 added, 295 (Pit Fighter)
constexpr uint16_t FIELD_RGB = 0x03E0, RED_RGB = 0x7C00, BLUE_RGB = 0x001F, FIFTH_RGB = 0x7FFF;
constexpr uint16_t BANK1_RGB = 0x7FE0;  // tile 1 of bank 1 (code 0x1001) is pen 2

struct Scene {
    bool oki = false;
};

RegionImages regions(const char* game, const Scene& scene = {});

}  // namespace vt::hydra
