// Synthetic programs and graphics for the Snow Bros board, shared by its
// tests and benchmark: the 68000 (on the board-scene writer) fills the
// palette and a few sprite records, sends a command to the Z80 and copies
// its reply each interrupt; the Z80 answers each command (NMI) with the
// command plus one through the same latch, and plays a YM3812 tone whose
// timer interrupts it counts.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::snowbros {

constexpr uint32_t RAM = 0x100000;
constexpr uint16_t BACK_COLOUR = 0x2108, SPRITE_COLOUR = 0x001F;
constexpr uint16_t COMMAND = 0x41;
// Z80 RAM: the YM3812's timer interrupts and the commands taken.
constexpr uint16_t TIMER_COUNTER = 0x8100, NMI_COUNTER = 0x8102;

// A sprite record's words 3-7 (colour 1, tile 1) at (x, y); `relative`
// adds them to the previous record's position.
std::vector<M68kStep> record_steps(uint32_t index, int x, int y, bool relative = false);

// The scene: records of the picture (unless `picture` is false) and `extra`
// steps; the 68000 copies 0x300000 into m68k_copy(s, 0) each interrupt, and
// each level's routine shifts a record of the levels taken (the last three
// levels at RAM + 0x100, + 0x102, + 0x104, the newest first).
M68kBoardScene main_scene(bool picture = true, std::vector<M68kStep> extra = {});
RegionImages regions(const M68kBoardScene& main);
inline RegionImages regions() { return regions(main_scene()); }

}  // namespace vt::snowbros
