// Synthetic programs and graphics for the SNK 68000 board, shared by its
// tests and benchmark. The 68000 program is a board scene; the helpers give
// the steps for the palette, the character layer and the sprite columns of
// either memory map. The sound Z80 counts its NMIs and the YM3812's timer
// interrupts, keeps the last command and passes it to the uPD7759 port, and
// can play a YM3812 tone.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::snk68 {

constexpr uint32_t RAM = 0x040000;
// Sound Z80 RAM: NMI count, IRQ count (16 bits each), last command.
constexpr uint16_t SOUND_NMIS = 0xF000, SOUND_IRQS = 0xF002, SOUND_COMMAND = 0xF004;

// Where a map puts its RAMs: P.O.W. (pow, powj, streetsm) or SAR.
struct Map {
    uint32_t video, sprites;
};
constexpr Map POW_MAP{0x100000, 0x200000};
constexpr Map SAR_MAP{0x200000, 0x100000};
Map map_of(const char* game);

// Palette word of colour c, and its colour as 0xRRGGBB by the board's rule.
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics: characters n solid pen n & 15; sprite element 2 has pens 1
// (top left), 2 (bottom left), 3 (top right), 4 (bottom right); other
// sprite elements solid pen n & 15 (pen 0 see-through).
uint8_t sprite_pen(int element, int x, int y);

// Palette, characters and sprites cleared.
std::vector<M68kStep> base_steps(const Map& m);
// A character entry (column-major word pair).
std::vector<M68kStep> character(const Map& m, int col, int row, uint16_t w0, uint16_t w1);
// Column k (0-31) of group g at (x, y): the position pair.
std::vector<M68kStep> column(const Map& m, int group, int k, int x, int y);
// Tile t of that column: colour word and code word.
std::vector<M68kStep> column_tile(const Map& m, int group, int k, int t, uint16_t colour, uint16_t code);

struct SoundOptions {
    bool tone = false;  // the YM3812's channel 0 keyed on
};

RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

// The sound Z80's program (the Prehistoric Isle board has the same ports).
std::vector<uint8_t> sound_program(const SoundOptions& o);
// One uPD7759 sample, number 0, at the head of a sample ROM.
void put_upd7759_sample(std::vector<uint8_t>& rom);

// Characters over sprites of every group, for the golden picture and the
// benchmark.
M68kBoardScene showcase(const char* game);

}  // namespace vt::snk68
