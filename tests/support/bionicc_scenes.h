// A synthetic scene for the Bionic Commando board, shared by its tests and
// benchmark: the 68000 fills the palette (with intensities), turns both
// tile layers on, fills the upper background, places foreground cells of
// each priority class, text cells and sprites, sends a sound command and, at
// the third level-2 interrupt, triggers the simulated microcontroller with
// copies of the control words taken before and after. The Z80 keys a YM2151
// note and counts its NMIs, keeping the latch it reads on each.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt::bionicc {

constexpr uint32_t RAM = 0xFFC000;            // the scene program's counters and copies
constexpr uint32_t BEFORE_TRIGGER = RAM + 0x100;  // FFFFFE just before the trigger
constexpr uint32_t AFTER_TRIGGER = RAM + 0x102;   // FFFFFE just after
constexpr uint32_t COINS_AFTER = RAM + 0x104;     // FFFFFA just after
constexpr uint16_t Z80_NMIS = 0xC000;  // NMI count (16 bits)
constexpr uint16_t Z80_LATCH = 0xC002;  // the latch as the last NMI read it
constexpr uint16_t SOUND_COMMAND = 0x1234;

// Colours as the screen shows them (0xRRGGBB).
constexpr uint32_t FILL = 0x242424;          // colour 0: 4 at intensity 3 (x 9)
constexpr uint32_t BG = 0xFF0000;            // background element 257, pen 1
constexpr uint32_t FG = 0x00FF00;            // foreground pen 2
constexpr uint32_t FG_RIGHT = 0x00FFFF;      // foreground pen 3 (right half of element 2)
constexpr uint32_t SPRITE = 0x0000FF;        // sprite colour 0, pen 4
constexpr uint32_t SPRITE_DIM = 0x870000;    // sprite colour 1, pen 4: red 15 at intensity 3
constexpr uint32_t TEXT = 0xFFFFFF;          // text colour 0, pen 1
constexpr uint32_t TEXT_CLEARED = 0x000000;  // text colour 0, pen 2: its low byte written alone

struct Scene {
    uint16_t gfxctrl = 0x3000;  // FE4000: background and foreground on
};

RegionImages regions(const Scene& scene = {});

}  // namespace vt::bionicc
