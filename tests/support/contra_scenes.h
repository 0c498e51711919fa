// Synthetic programs and ROM images for the Contra board. The main CPU
// (vt::M6809BoardScene at 0x8000, counters in work RAM at 0x1000) writes
// all 128 palette colours, then its steps; the sound CPU (at 0x8000, RAM at
// 0x6000) copies the command latch and runs its IRQ steps at every command.
// Element 0 of both sets is blank (pen 0); every other element marks its top-left 2 x 2 corner with pen 15,
// keeps its right column at pen 0 and fills the rest with pen 1 + e % 13.
// The tile lookup PROMs turn pen p of row r into (p + r) & 15; the sprite
// lookup PROMs keep the pen, except pens 0 and 5, which become 0.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct ContraScene {
    std::vector<M6809Step> main_steps, main_late, sound_irq_steps;
    uint8_t late_irq = 3;
};

constexpr uint16_t CONTRA_RAM = 0x1000;
constexpr uint16_t CONTRA_SOUND_RAM = 0x6000;

uint8_t contra_pen(int e, int x, int y);
// The colour of palette colour i as 0xRRGGBB.
uint32_t contra_colour_rgb(int i);
// Colour of a tile pen in colour code q (both controllers) and of a sprite pen.
uint32_t contra_tile_rgb(int q, int pen);
uint32_t contra_sprite_rgb(int q, int pen);

// A cell of a layer: attribute RAM at `cram`, codes at cram + 0x400.
std::vector<M6809Step> contra_cell(uint16_t cram, int col, int row, uint8_t code, uint8_t attr);
// Bytes written from `at` on.
std::vector<M6809Step> contra_bytes(uint16_t at, std::vector<uint8_t> bytes);

M6809BoardScene contra_main_program(const ContraScene& s);
M6809BoardScene contra_sound_program(const ContraScene& s);
RegionImages contra_images(const ContraScene& s, const char* game = "contra");

}  // namespace vt
