// Synthetic programs and graphics for the Double Dragon 3 and Combatribes
// boards, shared by their tests and benchmark. The 68000 program is a board
// scene; the sound Z80 (Double Dragon 3 map) counts its NMIs and the
// YM2151's timer interrupts, keeps the last command, and can play a YM2151
// sine and an OKIM6295 sample (through the ROM bank when asked).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::ddragon3 {

constexpr uint32_t RAM = 0x1C0000;
constexpr uint16_t SOUND_NMIS = 0xC000, SOUND_IRQS = 0xC002, SOUND_COMMAND = 0xC004, SOUND_STATUS = 0xC005;

// Palette word (xBGR 5-5-5) of colour c and its colour.
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics: tile elements n solid pen n & 15 (n < 64), elements 4096 + n
// solid pen 15 - (n & 15); sprite element 2 pens 1 top left, 2 bottom
// left, 3 top right, 4 bottom right, other sprite elements solid n & 15.
std::vector<M68kStep> base_steps(bool ctribe = false);  // palette, layers (background element 1), sprites off
std::vector<M68kStep> fg_cell(int col, int row, uint16_t attr, uint16_t code);
std::vector<M68kStep> bg_cell(int col, int row, uint16_t word);
std::vector<M68kStep> sprite(int index, int x, int y, uint16_t attr, uint16_t code, uint16_t colour, bool ctribe = false);

struct SoundOptions {
    bool tone = false;
    bool sample = false;
    int oki_bank = -1;  // written to 0xE800 before the sample
};

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

M68kBoardScene showcase();

}  // namespace vt::ddragon3
