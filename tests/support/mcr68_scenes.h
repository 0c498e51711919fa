// Synthetic programs and ROM images for the 68000 MCR games: the main
// 68000 program (on the 68000 board-scene writer) copies the palette, the
// background cells and the sprites from ROM tables, makes its own steps and
// idles; the sound board runs the MCR DAC-board program, or on the Williams
// board a loop that counts at 0x0100 (16 bits, high byte first).
//
// Graphics are those of mcr_scenes.h (tile n 1-15 solid pen n, tile 16 the
// marker; sprite 1 solid pen 5, 2 the marker, 3 pen 8 in its top-left
// quarter). Standard picture: cell (column, row) tile 1 + (column + 3 row)
// % 15 in colour 0.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"
#include "mcr_scenes.h"

namespace vt {

struct Mcr68Layout {
    uint32_t ram, video, sprites, palette, control;
};
Mcr68Layout mcr68_layout(const char* game);

struct Mcr68Scene {
    std::vector<uint16_t> cells;    // two words a cell; empty: the standard picture
    std::vector<uint16_t> sprites;  // four words a sprite
    std::vector<M68kStep> steps, late_steps;
    std::vector<uint32_t> reads;
    DacProgram dac;  // the DAC boards' program
};

// Palette word n (every colour differs) and its colour as 0xRRGGBB.
uint16_t mcr68_palette_word(int n);
uint32_t mcr68_colour(int n);
// A sprite's four words: code (solid pen 5 for 1) in colour 0, low priority
// unless `high`.
std::vector<uint16_t> mcr68_sprite(int xbyte, int ybyte, bool high = false, uint16_t code = 1);

RegionImages mcr68_images(const char* game, const Mcr68Scene& s);

// Zwackery: RAM at 0x080000; PIA 2's CA1 interrupts (level 5, acknowledged
// by its routine); palette word n is NOT (n x 37 + 11); cells empty: tile 2
// in colour 1 everywhere. Tile 1 has set pixels left of x 8 and colour bytes
// 0x05 (clear) and 0x85 (set) in every block; tile 2 is all set, 0x03 and
// 0x04. The DAC board A runs the MCR DAC-board program. Late steps run at the
// third level-5 interrupt.
uint16_t zwackery_palette_word(int n);
uint32_t zwackery_colour(int n);
constexpr uint16_t zwackery_cell(int code, int colour) { return static_cast<uint16_t>(code | colour << 13); }
// Code 1 (solid pen 5) in colour 0 or colour 7.
std::vector<uint16_t> zwackery_sprite(int xbyte, int ybyte, bool colour7 = false, uint16_t code = 1);
M68kBoardScene zwackery_main_scene(const Mcr68Scene& s);
RegionImages zwackery_images(const M68kBoardScene& main, const DacProgram& dac = {});

}  // namespace vt
