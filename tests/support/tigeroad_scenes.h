// A synthetic scene for the Tiger Road boards, shared by their tests and
// benchmark: the 68000 fills the palette, writes the video control (then
// its low byte alone), sends a sound command as the upper byte of FE4002,
// writes a text cell and four sprites (one empty, one at y 300). The map
// ROM holds two background tiles side by side, the second with attribute
// bit 4 (its pens 9-15 over the sprites). The sound Z80 plays an SSG tone
// on either YM2203, counts chip 0's timer interrupts, writes latch 2 and
// keeps polling latch 1; Tora eno Michi's sample Z80 counts its interrupts
// in BC, keeps latch 2 in E and feeds its MSM5205.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::tigeroad {

constexpr uint32_t RAM = 0xFFC000;
constexpr uint16_t Z80_IRQS = 0xC000, Z80_COMMAND = 0xC010;
constexpr uint8_t SOUND_COMMAND = 0x5A, LATCH2_VALUE = 0x3C;

// Colours (0xRRGGBB).
constexpr uint32_t LOW_PEN = 0xFF0000;   // background pen 2 (left half of element 1)
constexpr uint32_t HIGH_PEN = 0xFFFF00;  // background pen 10 (right half)
constexpr uint32_t BANK1 = 0x00FFFF;     // background element 1025, pen 5
constexpr uint32_t SPRITE = 0x0000FF;
constexpr uint32_t TEXT = 0xFFFFFF;

struct Scene {
    uint16_t videoctrl = 0x0000;  // FE4000 (the low byte 0xFF is written alone afterwards)
    bool tone[2] = {true, true};  // an SSG tone on YM2203 chip 0, chip 1
    bool samples = true;          // Tora eno Michi: the MSM5205 fed
};

RegionImages regions(const char* game = "tigeroad", const Scene& scene = {});

}  // namespace vt::tigeroad
