// A synthetic scene for Rampart, shared by the tests and the benchmark. The
// 68000 sets three colours, draws a block of colour 1 into the bitmap, puts
// one motion object (three tiles wide, each tile its own pen) on the
// screen, copies the program-ROM window's first word and the EEPROM's cell
// 31, writes the EEPROM and, when asked, plays a YM2413 tone (F-number 428,
// block 4) and an
// OKIM6295 sample and writes the volume latch. Level 4 (the scanline
// interrupt) acknowledges.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::rampart {

constexpr uint32_t RAM = 0x3E8000;                 // motion-object RAM past the list
constexpr uint32_t WINDOW_SEEN = RAM + 0x100;      // the word at 140000
constexpr uint32_t EEPROM_SEEN = RAM + 0x102;      // cell 31 before the write
constexpr uint16_t WINDOW_MARK = 0x1357;           // the program word at 040000
constexpr uint16_t EEPROM_VALUE = 0x5A;

constexpr int BLOCK_X = 20, BLOCK_Y = 20, BLOCK_W = 80, BLOCK_H = 40;  // colour 1
constexpr int OBJECT_X = 100, OBJECT_Y = 120;
// Palette words (colour 1 of the bitmap; the object's pens 5, 6, 7).
constexpr uint16_t BLOCK_RGB = 0xFC00, PEN5_RGB = 0x83E0, PEN6_RGB = 0x801F, PEN7_RGB = 0xFFFF;

struct Scene {
    bool flip = false;
    bool ym2413 = false;
    int ym2413_instrument = 1;  // the tone's instrument (full volume)
    bool oki = false;
    int latch = -1;            // written as a word when 0 or more
    int latch_upper = -1;      // written as the upper byte alone when 0 or more
};

RegionImages regions(const Scene& scene = {}, const char* game = "rampart");

}  // namespace vt::rampart
