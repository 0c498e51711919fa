// Synthetic programs and ROM images for the Labyrinth Runner board. The
// HD6309 (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x1800)
// writes the 128 palette colours, then its steps. Element 0 is blank;
// every other element marks its top-left 2 x 2 corner with pen 15, keeps
// its right column at pen 0 and fills the rest with pen 1 + e % 13. The
// sprite lookup PROM keeps each pen, except pen 5, which becomes 0.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct LabyrunrScene {
    std::vector<M6809Step> main_steps, main_late;
    uint8_t late_irq = 3;
};

constexpr uint16_t LABYRUNR_RAM = 0x1800;

uint8_t labyrunr_pen(int e, int x, int y);
uint32_t labyrunr_colour_rgb(int i);
// A cell of layer 0 (`base` 0x3000) or the strip (0x3800): attribute at
// base + i, code at base + 0x400 + i.
std::vector<M6809Step> labyrunr_cell(uint16_t base, int col, int row, uint8_t code, uint8_t attr);

M6809BoardScene labyrunr_main_program(const LabyrunrScene& s);
RegionImages labyrunr_images(const LabyrunrScene& s);

}  // namespace vt
