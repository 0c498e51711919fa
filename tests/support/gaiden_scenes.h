// Synthetic programs and graphics for the Ninja Gaiden board, shared by its
// tests and benchmark. The 68000 program is a board scene; the helpers give
// the steps for the palette, the layers and the sprites. The sound Z80
// keeps the command of each NMI and counts NMIs and the first YM2203's timer
// interrupts, can start an OKIM6295 sample and play an SSG tone, and keeps
// the OR of the OKIM6295's status readings (one after each interrupt).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::gaiden {

constexpr uint32_t RAM = 0x060000;
// Sound Z80 RAM: NMI count (16 bits), IRQ count (16 bits), last command,
// the OR of the OKIM6295 status bytes.
constexpr uint16_t SOUND_NMIS = 0xF000, SOUND_IRQS = 0xF002, SOUND_COMMAND = 0xF004, SOUND_STATUS = 0xF007;

// Palette colour c: red c & 15, green (c >> 4) & 15, blue 3 + 4 x (c >> 8).
uint32_t colour_rgb(uint32_t c);

// Graphics: text and tile elements n solid pen n & 15, except back element
// 0x10 (pen 1 in its top-left 8 x 8 quarter, pen 2 elsewhere); sprite
// element 1 has pen 1 + (bx + 2 by) mod 15 in its 8 x 8 block (bx, by), the
// others solid pen n & 15 (pen 0 see-through).
uint8_t sprite_pen(int element, int x, int y);

// Palette, text cleared, fore cleared, back filled with element `back_code`
// in colour `back_colour`.
std::vector<M68kStep> base_steps(uint16_t back_code = 1, uint16_t back_colour = 0);
// Layer cells: RAM base (0x070000 text, 0x072000 fore, 0x074000 back).
std::vector<M68kStep> cell(uint32_t ram, int col, int row, uint16_t code, uint16_t attr);
std::vector<M68kStep> sprite(int index, uint16_t w0, uint16_t code, uint16_t w2, int x, int y);

struct SoundOptions {
    bool ssg_tone = false;
    bool oki_sample = false;
};

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

// Every layer and sprite priority in use, for the golden picture and the
// benchmark.
M68kBoardScene showcase();

}  // namespace vt::gaiden
