// Synthetic programs and ROM images for the Haunted Castle board. The main
// Konami CPU (vt::KonamiBoardScene at 0x8000, counters in work RAM at
// 0x0800) writes the 128 palette colours, then its steps. The sound Z80 (at
// 0) idles; at each interrupt it copies the latch to 0x8000, counts into
// 0x8002 (16 bits, low byte first) and, for command 1, runs its steps.
// Elements 1-599 of each set, and the same from 0x2000 and 0x4000 on, mark
// their top-left 2 x 2 corner with pen 15, keep their right column at pen
// 0 and fill the rest with pen 1 + e % 13; all others are blank. The tile
// lookup PROMs keep each pen; the sprite PROMs too, except pen 5, which
// becomes 0. The sample ROM's third 128 KB bank holds a square wave
// (period 16), the others a constant level; every bank ends in an end mark.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "konami_board_scene.h"

namespace vt {

struct HcastleScene {
    std::vector<KonamiStep> main_steps, main_late;
    uint8_t late_irq = 3;
    std::vector<KonamiStep> sound_on_1;  // writes and copies of the Z80
};

constexpr uint16_t HCASTLE_RAM = 0x0800;
constexpr uint16_t HCASTLE_SOUND_LATCH_COPY = 0x8000;
constexpr uint16_t HCASTLE_SOUND_COUNT = 0x8002;

uint8_t hcastle_pen(int e, int x, int y);
uint32_t hcastle_colour_rgb(int i);
// A playfield cell (column 0-63, row 0-31) of the RAM at `base` (0x2000 or
// 0x4000): attribute, then code 0x400 above it.
std::vector<KonamiStep> hcastle_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr);

KonamiBoardScene hcastle_main_program(const HcastleScene& s);
RegionImages hcastle_images(const HcastleScene& s, const char* game = "hcastle");

}  // namespace vt
