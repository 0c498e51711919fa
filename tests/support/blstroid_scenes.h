// A synthetic scene for Blasteroids, shared by the tests and the benchmark.
// The 68000 sets colours and one priority bit (playfield colour 0 then lies
// under the objects, colour 1 over them), fills a block of playfield tiles
// with a colour-1 row in it, puts one object of three tiles over the block,
// asks for scanline interrupts in rows 3 and 10, sends a sound command and
// writes the EEPROM. Level 1 acknowledges the scanline interrupt, level 2
// vblank (keeping the status word), level 4 reads the answer. The JSA 6502
// answers every command and, when asked, plays a YM2151 tone.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::blstroid {

constexpr uint32_t RAM = 0xFFE000;
constexpr uint32_t STATUS = RAM + 0x100;       // FF9C00 at each vblank
constexpr uint32_t EEPROM_SEEN = RAM + 0x104;  // the EEPROM word before the write
constexpr uint32_t ANSWER = RAM + 0x106;       // FF9400 in the sound interrupt
constexpr uint16_t SOUND_COMMAND = 0x42, EEPROM_VALUE = 0x5A;

constexpr int BLOCK_X = 80, BLOCK_Y = 80;  // columns 5-6, rows 10-13
constexpr int COVER_Y = 88;                // row 11 is playfield colour 1
constexpr int OBJECT_Y = 88;               // three tiles high
// Palette words (xRRRRRGGGGGBBBBB).
constexpr uint16_t FIELD = 0x03E0;    // playfield colour 0 pen 2
constexpr uint16_t COVER = 0x001F;    // playfield colour 1 pen 2
constexpr uint16_t OBJECT = 0x7C1F;   // object colour 1 pen 5 (code 1)
constexpr uint16_t OBJECT2 = 0x7FE0;  // object colour 1 pen 6 (codes 2, 3)

struct Scene {
    int object_x = 96;
    bool vflip = false;
    bool ym2151 = false;
};

RegionImages regions(const char* name = "blstroid", const Scene& scene = {});

}  // namespace vt::blstroid
