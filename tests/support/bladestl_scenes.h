// Synthetic programs and ROM images for the Blades of Steel board. The main
// HD6309 (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x4000)
// writes the 48 palette colours, then its steps; the sound M6809 (at
// 0x8000, RAM at 0) copies the command latch and runs its IRQ steps at
// every command. Element 0 of both sets is blank; every other element marks
// its top-left 2 x 2 corner with pen 15, keeps its right column at pen 0
// and fills the rest with pen 1 + e % 13. The sprite lookup PROM turns pen
// p of colour code c into (p + c) & 15.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct BladestlScene {
    std::vector<M6809Step> main_steps, main_nmi, sound_irq_steps;
};

constexpr uint16_t BLADESTL_RAM = 0x4000;
constexpr uint16_t BLADESTL_SOUND_RAM = 0x0000;

uint8_t bladestl_pen(int e, int x, int y);
uint32_t bladestl_colour_rgb(int i);
// Colour of a sprite pen in colour code c (0-15).
uint32_t bladestl_sprite_rgb(int c, int pen);

// A cell of layer 0 or 1: colour byte at layer x 0x1000 + cell, code byte 0x800 on.
std::vector<M6809Step> bladestl_cell(int layer, int col, int row, uint8_t code, uint8_t colour);
// A K007420 entry (bytes 0-5) at 0x2000 + 8 n.
std::vector<M6809Step> bladestl_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom);

M6809BoardScene bladestl_main_program(const BladestlScene& s);
M6809BoardScene bladestl_sound_program(const BladestlScene& s);
RegionImages bladestl_images(const BladestlScene& s, const char* game = "bladestl");

}  // namespace vt
