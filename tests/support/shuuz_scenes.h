// A synthetic scene for Shuuz, shared by the tests and the benchmark. The
// 68000 sets colours, fills a 4 x 4 block of playfield tiles (the left two
// columns colour 0, the right two colour 12), puts one object four tiles
// wide over the block's second row (each tile half pen 15, half pen 5),
// programs the scanline interrupt at line 100 and acknowledges it at level
// 4, writes the EEPROM and, when asked, plays an OKIM6295 sample.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::shuuz {

constexpr uint32_t RAM = 0x3F8000;
constexpr uint32_t EEPROM_SEEN = RAM + 0x100;
constexpr uint16_t EEPROM_VALUE = 0x5A;

constexpr int BLOCK_X = 80, BLOCK_Y = 80;   // 32 x 32
constexpr int OBJECT_X = 80, OBJECT_Y = 88;  // 32 x 8
// Palette words (rgb666 without the intensity bit).
constexpr uint16_t FIELD0_RGB = 0x03E0, FIELD12_RGB = 0x001F, OBJECT_RGB = 0x7C00, PEN15_RGB = 0x7FFF;

struct Scene {
    int object_colour = 15;
    bool oki = false;
};

RegionImages regions(const Scene& scene = {}, const char* game = "shuuz");

}  // namespace vt::shuuz
