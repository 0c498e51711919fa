// Synthetic programs, graphics and samples for the Gals Panic board, shared
// by its tests and benchmark. The 68000 (on the board-scene writer) fills the
// palette, paints the background and a few foreground runs, lays out a chain
// of sprites, switches the sample bank and starts a sample; each interrupt
// copies the three input words.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::galpanic {

// The program's RAM: the foreground layer's last rows, never on the screen.
constexpr uint32_t RAM = 0x51F000;

// Palette words and background words of the picture.
constexpr uint16_t FG_PEN1 = 0x07C0;                              // pen 1: red
constexpr uint16_t SPRITE_PEN1 = 0xF800, SPRITE_PEN2 = 0x003E;    // colour 2's pens 1 and 2
// The background: rows 0-47 BG_WORD, rows 48-55 BG_BAND_WORD, the rest 0
// (kept small: every word is one write of the program's).
constexpr uint16_t BG_WORD = 0x294B, BG_BAND_WORD = 0x5A5A;
constexpr int FG_ROW = 44;  // foreground runs of 8 pixels at x 10, 20, 30, 40, 50 on this row
constexpr uint16_t FG_RUNS[5] = {0x0000, 0x0001, 0xFFFF, 0x8400, 0x83FF};

// The sample bank selected and the sample started.
constexpr uint16_t BANK_WORD = 0x0F00;
// Bytes of the second sample ROM's banks: bank b (8-15, at 0x40000 +
// b x 0x10000) holds sample_byte(b, i) at its byte i; sample 1 plays the
// bank window 0x30000-0x3FFFF.
uint8_t sample_byte(uint32_t bank, uint32_t i);

// The scene; `picture` false leaves out the drawing (the sound and
// interrupts stay).
M68kBoardScene main_scene(bool picture = true);
RegionImages regions(const M68kBoardScene& main);
inline RegionImages regions() { return regions(main_scene()); }

}  // namespace vt::galpanic
