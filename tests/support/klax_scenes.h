// A synthetic scene for Klax, shared by the tests and the benchmark. The
// 68000 sets colours, fills a 4 x 4 block of playfield tiles, puts a
// colour-15 tile of pen 0 in it and one 2 x 2 object over that tile; it reads
// and writes the EEPROM and, when asked, starts an OKIM6295 sample (with word
// writes, or with high-byte writes the board ignores). Its level-4 routine
// acknowledges and keeps the first input word.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::klax {

constexpr uint32_t RAM = 0x3F3000;
constexpr uint32_t INPUTS = RAM + 0x100;       // 260000 at each interrupt
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint16_t EEPROM_VALUE = 0x5A;

constexpr int BLOCK_X = 80, BLOCK_Y = 80;    // tiles 10-13 x 10-13
constexpr int COVER_X = 104, COVER_Y = 96;   // the colour-15 tile: column 13, row 12
constexpr int OBJECT_X = 96, OBJECT_Y = 88;  // 16 x 16
// Palette words (atari_rgb666 form).
constexpr uint16_t FIELD = 0x03E0;   // playfield colour 0 pen 2
constexpr uint16_t COVER = 0x001F;   // playfield colour 15 pens 0 and 2
constexpr uint16_t OBJECT = 0x7C1F;  // object colour 1 pen 5

enum class Oki { none, word, high_byte };

struct Scene {
    Oki oki = Oki::none;
};

RegionImages regions(const char* name = "klax", const Scene& scene = {});

}  // namespace vt::klax
