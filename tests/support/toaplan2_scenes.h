// Synthetic programs and graphics for the second-generation Toaplan boards,
// shared by their tests and benchmarks. The 68000 (on the board-scene
// writer) sets every layer's scroll to 0, fills controller 0's BG with tile
// 1, places a few tiles of the other layers (and of controller 1) and two
// sprites, and counts its level-4 interrupts; YM2151 machines get a tone on
// channel 0; the Z80 of Pipi & Bibis plays a YM3812 tone and counts the
// chip's timer interrupts.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::toaplan2 {

struct Board {
    const char* game;
    uint32_t ram;
    uint32_t vdp0, vdp1;  // controller ports (vdp1 0: one controller)
    uint32_t palette;
    uint32_t ym2151;      // register port (data at +2); 0: none
    bool z80;
};
const Board& board_of(const char* game);

// Colours (xBGR 5-5-5) of tile colour codes 2, 3, 5 and sprite colour code 1
// (sprites and tiles share colours 0-1023).
constexpr uint16_t BG_COLOUR = 0x03E0, C1_COLOUR = 0x7C00, FG_COLOUR = 0x7FE0, SPRITE_COLOUR = 0x001F;
// Z80 RAM (Pipi & Bibis): the timer interrupts' count, the program's starts.
constexpr uint16_t TIMER_COUNTER = 0x8100, START_COUNTER = 0x8102;

// The select word's address part of a layer's entry (column, row).
uint16_t cell(uint32_t column, uint32_t row);
// Steps selecting controller `vdp`'s layer word `select` and writing `words`.
std::vector<M68kStep> layer_words(uint32_t vdp, uint16_t select, std::vector<uint16_t> words);
// Steps writing a sprite record at index `n`.
std::vector<M68kStep> sprite(uint32_t vdp, uint32_t n, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3);

struct Scene {
    bool picture = true;
    bool tone = true;  // the YM2151 tone
    std::vector<M68kStep> extra;
};
M68kBoardScene main_scene(const Board& b, const Scene& scene = {});
RegionImages regions(const char* game, const Scene& scene = {});
RegionImages regions_with(const char* game, const M68kBoardScene& main);

}  // namespace vt::toaplan2
