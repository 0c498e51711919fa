// Synthetic programs and graphics for the Karnov board, shared by its tests
// and benchmark. The 68000 program is a board scene; the helpers give the
// steps for the playfield, the text and the sprites. The sound 6502 stores
// the command and counts its NMIs, counts the YM3526's timer interrupts, and
// can play a tone on the YM2203's SSG and one on the YM3526.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::karnov {

constexpr uint32_t RAM = 0x60000;
// Sound 6502 RAM: last command, NMI count, IRQ count.
constexpr uint16_t SOUND_COMMAND = 0x0200, SOUND_NMIS = 0x0201, SOUND_IRQS = 0x0202;

// PROM colour i: red i & 15, green (i >> 4) & 15, blue ((i >> 8) & 3) |
// (i & 3) << 2, each four bits weighed 14, 31, 67, 143. The RGB.
uint32_t colour_rgb(uint32_t i);

// Graphics: text element n solid pen n & 7 (pen 0 see-through); playfield
// element n solid pen n & 15, except 0x10 (pen 1 in its top-left 8 x 8
// quarter, pen 2 elsewhere); sprite element n solid pen n & 15 (pen 0
// see-through).

M68kStep playfield(uint32_t index, uint16_t word);
M68kStep text(uint32_t index, uint16_t word);
// A sprite entry, then the buffer copy.
std::vector<M68kStep> sprite(uint32_t index, uint16_t w0, uint16_t w1, uint16_t w2, uint16_t w3);
// Every playfield word set to `word` (then the first half redrawn over by
// the second, which holds the same words).
M68kStep fill_playfield(uint16_t word);

struct SoundOptions {
    bool ssg_tone = false;
    bool opl_tone = false;
};

// The regions of a game: the 68000 program of `scene` (ram 0x60000 when 0),
// the sound program, graphics and PROMs.
RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

// Every layer in use, for the golden picture and the benchmark.
M68kBoardScene showcase();

}  // namespace vt::karnov
