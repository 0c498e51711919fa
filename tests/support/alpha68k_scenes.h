// Synthetic programs and graphics for the Alpha 68000 boards, shared by
// their tests and benchmark. The 68000 program is a board scene; the sound
// Z80 counts its NMIs and IRQs, keeps the last command read from port 0,
// and can play a YM2203 SSG tone, a YM2413 tone, set the DAC and read its
// ROM window through a chosen bank.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::alpha68k {

// Scene RAM of each board (inside its work RAM, clear of the idle words).
uint32_t ram_of(const char* game);
// Sound Z80 RAM: NMI count, IRQ count (16 bits each), last command, the
// byte read at 0xC000 after the bank write.
constexpr uint16_t SOUND_NMIS = 0x8000, SOUND_IRQS = 0x8002, SOUND_COMMAND = 0x8004, SOUND_WINDOW = 0x8006;
// The byte at 0x1C000 of the sound region: bank 3's first.
constexpr uint8_t BANK3_MARK = 0x5A;

// Palette word of colour c and its colour (the SNK 68000 board's rule).
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics: character elements n solid pen n & 15; sprite element 2 pens
// 1 top left, 2 bottom left, 3 top right, 4 bottom right, others solid
// pen n & 15 (pen 0 see-through). Kyros: set 1's element n solid pen
// 1 + n % 7, element 5 pen 1 in its top half, 2 in the bottom.
std::vector<M68kStep> base_steps(const char* game);  // palette, characters and sprites cleared
std::vector<M68kStep> character(int col, int row, uint16_t code, uint16_t colour);
std::vector<M68kStep> column(int group, int k, int x, int y);
std::vector<M68kStep> column_tile(int group, int k, int t, uint16_t colour, uint16_t code);

struct SoundOptions {
    bool ssg_tone = false;
    bool opll_tone = false;
    int dac = -1;   // written once when 0-255
    int bank = -1;  // port 0x0E, then 0xC000 read
};

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

M68kBoardScene showcase(const char* game);

}  // namespace vt::alpha68k
