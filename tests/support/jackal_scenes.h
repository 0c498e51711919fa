// Synthetic programs and ROM images for the Jackal board. The main CPU
// (vt::M6809BoardScene at 0xC000, counters in work RAM at 0x1000) runs its
// steps and then writes the interrupt byte; the second CPU (at 0x8000,
// counters in its own RAM at 0x6000) writes the test palette and its steps,
// waits about a frame and runs its late steps. Tile pens mark each tile's
// top-left corner; sprite elements are solid, one pen per 8 x 8 quarter.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct JackalScene {
    std::vector<M6809Step> main_steps, main_late, sound_steps, sound_late;
    uint8_t irq_byte = 0x08;  // IRQ each frame
    uint8_t late_irq = 3;
};

constexpr uint16_t JACKAL_RAM = 0x1000;
constexpr uint16_t JACKAL_SOUND_RAM = 0x6000;

// The pen of tile element e at (x, y): 15 in the top-left 2 x 2 corner.
uint8_t jackal_tile_pen(int e, int x, int y);
// The pen of small (8 x 8) sprite code s: 1-15.
uint8_t jackal_small_pen(uint32_t s);
// The colour of palette entry i as 0xRRGGBB (entries 0-31 and 256-271 are written).
uint32_t jackal_colour_rgb(int i);
// A tile cell (0x2400 codes, 0x2000 attributes).
std::vector<M6809Step> jackal_cell(int col, int row, uint8_t code, uint8_t attr);
// A 5-byte sprite entry at `base` + 5 n.
std::vector<M6809Step> jackal_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4);

M6809BoardScene jackal_main_program(const JackalScene& s);
M6809BoardScene jackal_sound_program(const JackalScene& s);
// For "jackal" or for "topgunbl", whose graphics ROMs are laid out apart.
RegionImages jackal_images(const JackalScene& s, const char* game = "jackal");

}  // namespace vt
