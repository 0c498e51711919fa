// A synthetic scene for Vindicators, shared by the tests and the benchmark.
// The 68010 sets colours, fills a 4 x 4 block and a column of playfield
// tiles, puts one object (half pen 5, half the shadow pen 1) over the block,
// three alpha cells and, when asked, a horizontal-scroll command in alpha
// row 5; it sends a sound command and writes the EEPROM. Its vblank routine
// acknowledges and keeps the second player's input word; level 6 reads the
// answer. The JSA 6502 answers every command and plays what it is asked for.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::vindictr {

constexpr uint32_t RAM = 0x3F5000;
constexpr uint32_t INPUTS = RAM + 0x100;       // 260010 at each vblank
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t ANSWER = RAM + 0x106;       // 260030 in the sound interrupt
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;

constexpr int OBJECT_X = 88, OBJECT_Y = 88;
constexpr int COLUMN_X = 160;  // a column of tiles over the whole height
constexpr int COMMAND_SCROLL = 16;
// Colours (0xRRGGBB).
constexpr uint32_t FIELD = 0x00FF00;   // colour 16 pen 2
constexpr uint32_t PAIRED = 0x00FFFF;  // colour 17 pen 2, the other of the pair
constexpr uint32_t OBJECT = 0xFF00FF;
constexpr uint32_t ALPHA = 0xFFFFFF;
constexpr uint32_t ALPHA_ZERO = 0x0000FF;

struct Scene {
    int object_colour = 1;
    bool scroll_command = false;  // 0x7600 | 16 in alpha row 5, column 42 (0x7600 in row 0)
    bool ym2151 = false;
    bool pokey = false;
};

RegionImages regions(const Scene& scene = {});

}  // namespace vt::vindictr
