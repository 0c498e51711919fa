// Synthetic programs and ROM images for the Battlantis board. The main
// HD6309 (vt::M6809BoardScene at 0x8000) has no work RAM of its own: its
// counters and stack live in the K007342's layer-1 code bytes from 0x1800,
// which the board never shows. It writes the 128 palette colours, then its
// steps. The sound Z80 (at 0) idles; at each interrupt it copies the latch
// to 0x8000, counts into 0x8002 (16 bits, low byte first) and, for command
// 1, runs its steps. Element 0 of both sets is blank; every other element
// marks its top-left 2 x 2 corner with pen 15, keeps its right column at
// pen 0 and fills the rest with pen 1 + e % 13.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct BattlntsScene {
    std::vector<M6809Step> main_steps, main_late;
    uint8_t late_irq = 3;
    std::vector<M6809Step> sound_on_1;
};

constexpr uint16_t BATTLNTS_RAM = 0x1800;
constexpr uint16_t BATTLNTS_SOUND_LATCH_COPY = 0x8000;
constexpr uint16_t BATTLNTS_SOUND_COUNT = 0x8002;

uint8_t battlnts_pen(int e, int x, int y);
uint32_t battlnts_colour_rgb(int i);
// A layer-0 cell: colour byte at the cell, code byte 0x800 on.
std::vector<M6809Step> battlnts_cell(int col, int row, uint8_t code, uint8_t colour);
// A K007420 entry (bytes 0-5) at 0x2000 + 8 n.
std::vector<M6809Step> battlnts_sprite(int n, uint8_t b0, uint8_t code, uint8_t colour, uint8_t x, uint8_t attr,
                                       uint8_t zoom);

M6809BoardScene battlnts_main_program(const BattlntsScene& s);
RegionImages battlnts_images(const BattlntsScene& s, const char* game = "battlnts");

}  // namespace vt
