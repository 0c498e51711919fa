// Synthetic programs and ROM images for the Rock 'n Rage board. The main
// HD6309 (vt::M6809BoardScene at 0x8000, counters at 0x4000) writes the 64
// palette colours, then its steps; the sound M6809 (at 0x8000, RAM at
// 0x7000) copies the command latch and runs its IRQ steps at every command.
// Element 0 of both sets is blank; every other element marks its top-left
// 2 x 2 corner with pen 15, keeps its right column at pen 0 and fills the
// rest with pen 1 + e % 13. The tile lookup PROMs turn pen p of row r into
// (p + r) & 15. The speech ROM holds phrase 2: four voiced frames.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct RockrageScene {
    std::vector<M6809Step> main_steps, main_late, sound_irq_steps;
    uint8_t late_irq = 3;
};

constexpr uint16_t ROCKRAGE_RAM = 0x4000;
constexpr uint16_t ROCKRAGE_SOUND_RAM = 0x7000;

uint8_t rockrage_pen(int e, int x, int y);
uint32_t rockrage_colour_rgb(int i);
// Colour of a pen of layer 0 (layer 1) tiles in colour c (0-15).
uint32_t rockrage_tile_rgb(int layer, int c, int pen);
// Colour of a sprite pen (colours 32-47).
uint32_t rockrage_sprite_rgb(int pen);

// A layer cell: colour byte at layer x 0x1000 + cell, code byte 0x800 on.
std::vector<M6809Step> rockrage_cell(int layer, int col, int row, uint8_t code, uint8_t colour);
// A K007420 entry (bytes 0-5) at 0x2000 + 8 n.
std::vector<M6809Step> rockrage_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom);

M6809BoardScene rockrage_main_program(const RockrageScene& s);
M6809BoardScene rockrage_sound_program(const RockrageScene& s);
RegionImages rockrage_images(const RockrageScene& s, const char* game = "rockrage");

}  // namespace vt
