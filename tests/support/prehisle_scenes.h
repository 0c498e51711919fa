// Synthetic programs and graphics for the Prehistoric Isle board, shared by
// its tests and benchmark. The 68000 program is a board scene; the sound Z80
// is the SNK 68000 board's (the same ports). The background map ROM holds,
// in every tile of column c, element 0x800 + (c AND 0x7FF) (the set's 2,048
// elements wrap it to c AND 0x7FF) in colour (c >> 4) AND 15.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"
#include "snk68_scenes.h"

namespace vt::prehisle {

// The scene's RAM, clear of the idle word at 0x070024.
constexpr uint32_t RAM = 0x071000;
using snk68::SOUND_COMMAND;
using snk68::SOUND_IRQS;
using snk68::SOUND_NMIS;

// Palette word of colour c (RRRRGGGGBBBBxxxx) and its colour.
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics: text, foreground and sprite elements n solid pen n & 15 (pen 15
// see-through), except foreground element 0 (all pen 15) and sprite element
// 2 (pens 1 top left, 2 bottom left, 3 top right, 4 bottom right);
// background elements k solid pen k & 15.
std::vector<M68kStep> base_steps();
std::vector<M68kStep> sprite(int index, int x_word, int y, uint16_t code, uint16_t colour);
std::vector<M68kStep> text(int col, int row, uint16_t word);
std::vector<M68kStep> fg_tile(int col, int row, uint16_t word);

RegionImages images(const char* game, M68kBoardScene scene, const snk68::SoundOptions& sound = {});

M68kBoardScene showcase();

}  // namespace vt::prehisle
