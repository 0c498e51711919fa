// Synthetic programs and ROM images for the Mega Zone board. The main 6809
// program (vt::M6809BoardScene, counters in the shared RAM at 0x3800) writes
// the scroll registers, character cells, panel cells and sprites; the Z80
// program (vt::Z80Scene, counters at 0xE600 = main 0x3E00) copies the input
// ports. Characters and sprites use the Pooyan test pens and PROMs
// (pooyan_scenes.h): colours 16-31 for characters, 0-15 for sprites.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"
#include "z80_scene.h"

namespace vt {

struct MegazoneSprite {
    uint8_t attr = 0x40, y = 0x20, code = 0, x = 0;  // attr bit 6 set: not flipped in x
};

struct MegazoneScene {
    uint8_t scroll_x = 32, scroll_y = 0;
    std::vector<M6809Step> steps;                 // cell writes and the like
    std::vector<MegazoneSprite> sprites;          // records 0.. (the others stay 0: code 0, see-through)
    std::vector<M6809Step> late_steps;
    uint8_t late_irq = 3;
    std::vector<uint16_t> reads;                  // main CPU reads copied per IRQ
    std::vector<std::pair<uint16_t, uint8_t>> z80_pokes;
    std::vector<std::pair<uint8_t, uint8_t>> z80_ports;  // OUT (port), value, after the pokes
};

constexpr uint16_t MEGAZONE_MAIN_RAM = 0x3800;
constexpr uint16_t MEGAZONE_Z80_COUNTER = 0xE600;

// A character cell of the scrolling layer (0x2000/0x2800) or of the panel
// (0x2400/0x2C00).
std::vector<M6809Step> megazone_cell(bool panel, int col, int row, uint8_t code, uint8_t attr);

M6809BoardScene megazone_program(const MegazoneScene& s);
Z80Scene megazone_z80_program(const MegazoneScene& s);
// The Z80's port writes that set AY register `reg` to `value`.
std::vector<std::pair<uint8_t, uint8_t>> megazone_ay_writes(const std::vector<std::pair<uint8_t, uint8_t>>& regs);
RegionImages megazone_images(const GameEntry* game, const MegazoneScene& s, const std::vector<uint8_t>& samples = {});

}  // namespace vt
