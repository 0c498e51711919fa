// Synthetic programs and ROM images for the Finalizer board. The main CPU
// (vt::M6809BoardScene at 0xC000, counters in RAM at 0x3400) runs its steps
// and then writes the interrupt enable; the I8039 program is the test's own
// (vt::Mcs48Emitter). Tile and sprite pens mark each element's top-left
// corner; the PROMs give every pen its own colour.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct FinalizrScene {
    std::vector<M6809Step> steps, late, irq_steps;
    uint8_t int_enable = 0x02;  // IRQ only
    uint8_t late_irq = 3;
};

constexpr uint16_t FINALIZR_RAM = 0x3400;

// Pens of 8 x 8 element e (tiles and small sprite codes alike) at (x, y).
uint8_t finalizr_pen(int e, int x, int y);
// The colour of a tile pixel of pen p with colour code c, and of a sprite's.
uint32_t finalizr_tile_rgb(int c, int p);
uint32_t finalizr_sprite_rgb(int c, int p);
std::vector<M6809Step> finalizr_cell(int col, int row, uint8_t code, uint8_t attr, bool strip = false);
std::vector<M6809Step> finalizr_sprite(uint16_t base, int n, uint8_t b0, uint8_t b1, uint8_t y, uint8_t x, uint8_t b4);

M6809BoardScene finalizr_main_program(const FinalizrScene& s);
RegionImages finalizr_images(const FinalizrScene& s, const std::vector<uint8_t>& sound = {});

}  // namespace vt
