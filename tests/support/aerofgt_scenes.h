// Synthetic programs, graphics and samples for the Video System boards,
// shared by their tests and benchmarks. The 68000 (on the board-scene
// writer) fills the palette, the tile layers, the raster words and the
// sprite lists, then sends a sound command and polls the pending flag until
// the Z80 clears it. The Z80 (written with the Z80 emitter) starts a YM2610
// FM tone and an ADPCM-A sample, panned to both sides; its NMI routine reads
// the latch into RAM, clears the pending flag and switches its ROM bank to
// the command's value.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::aerofgt {

// Palette words of the pictures (bits 10-14 red, 5-9 green, 0-4 blue).
constexpr uint16_t LAYER1_PEN1 = 0x0010, LAYER1_PEN2 = 0x0200;  // layer 1 colour 0
constexpr uint16_t LAYER2_PEN2 = 0x7C00;                        // layer 2 colour 16
constexpr uint16_t SPRITE1_PEN1 = 0x03E0, SPRITE1_PEN2 = 0x7FFF, SPRITE1_PEN3 = 0x7C1F;  // set 1 colour 0
constexpr uint16_t SPRITE2_PEN5 = 0x7FE0;                                                // set 2 colour 1

// The command the 68000 sends; the Z80 switches to bank command AND 3 and
// keeps the latch it read at Z80 address LATCH_COPY (0xAA before any).
constexpr uint8_t COMMAND = 5;
constexpr uint16_t LATCH_COPY = 0x7800;
// The NMI routine's copy of the first byte of the bank window after the
// switch: the byte at the start of bank b is bank_marker(b).
constexpr uint16_t BANK_COPY = 0x7801;
// Bank 0 is the program's own start (a jump); banks 1-3 start with 0xB0 + b.
constexpr uint8_t bank_marker(int b) { return b == 0 ? 0xC3 : uint8_t(0xB0 + b); }

// The 68000 program's RAM (counters, copies, stack) and the words it keeps:
// POLLS counts the reads of the pending flag that found it set, PASSED is 1
// once it found it clear.
struct Layout {
    uint32_t ram, polls, passed;
};
Layout layout(const char* game);

// Aero Fighters: layer 1 of tile 1 with a band of tile 2, layer 2 mostly
// transparent with a row of tile 2, and sprites: A (priority 0, x zoom 15,
// 3 columns at x 40, y 100), B (x field 0x1F8, 2 columns, y 150), C (set 2,
// priority 2, at 200, 60), D (3 columns from the last tile-code word, at
// 100, 180), then the end marker and E (at 260, 60), never drawn.
M68kBoardScene aerofgt_main(bool picture = true);
// Power Spikes: layer 1 with tile 1 in column 4 of every row, scroll y 4,
// raster word 10 = -16; one sprite of list 0 (at 200, 100).
M68kBoardScene pspikes_main(bool picture = true);
// Turbo Force: layer 1 of tile 1; list 0's first-entry word 200 (its
// entry 0, at 100, 60, never drawn); list 1's sprite at 150, 100 (set 2).
// The sound command is a byte write to the low byte.
M68kBoardScene turbofrc_main(bool picture = true);

// The whole ROM set of `game` (aerofgt, pspikes, turbofrc or the other
// entries' parents' scenes for their clones) with `main` as the program.
// `sounds`: bit 0 the FM tone, bit 1 the ADPCM-A sample.
RegionImages regions(const char* game, const M68kBoardScene& main, int sounds = 3);
RegionImages regions(const char* game);

}  // namespace vt::aerofgt
