// Synthetic programs and ROM images for the Konami 68000 boards (Ultraman,
// Gradius III, X-Men). The 68000 program (the 68000 board-scene writer)
// writes the palette, sets up the board's chips, runs the scene's steps and
// counts its interrupts, copying the input words; the Z80 sound program makes
// its writes at start, then counts its NMIs and IRQs and copies the sound
// command on each. Chip graphics are encoded in each chip's layout,
// pre-shuffled where the game init joins the region.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

using Z80Writes = std::vector<std::pair<uint16_t, uint8_t>>;

struct Konami68kScene {
    std::vector<M68kStep> steps;       // after the palette and chip set-up
    std::vector<M68kStep> late_steps;  // at the late_count-th interrupt
    int late_count = 3;
    Z80Writes sound_writes;  // the Z80's writes at its start
};

// The Z80 sound program's counters: NMIs, the last command, IRQs.
constexpr uint16_t K68K_SOUND_NMIS = 0x8002;
constexpr uint16_t K68K_SOUND_COMMAND = 0x8001;
constexpr uint16_t K68K_SOUND_IRQS = 0x8000;

// Palette entry i and its colour as 0xRRGGBB (xRRRRRGGGGGBBBBB words).
uint16_t k68k_colour_word(int i);
uint32_t k68k_colour_rgb(int i);
// The body (away from the corner) and corner colours of a 16 x 16 element
// `code` drawn in colour code `colour_code` (pens of konamicpu_cell_pen).
uint32_t k68k_body(int colour_code, int code);
uint32_t k68k_corner(int colour_code);

// A Z80 program: the writes, then (with `irq`) interrupts on in mode 1; the
// NMI and IRQ routines count and copy the command byte at `latch`.
std::vector<uint8_t> build_k68k_sound_z80(uint16_t latch, const Z80Writes& writes, bool irq);

// 051316 zoom tiles of four bits a pixel: codes `first`..`last`.
void encode_k68k_zoom_tiles(std::vector<uint8_t>& region, int first, int last);

// ---- Ultraman -------------------------------------------------------------
constexpr uint32_t ULTRAMAN_RAM = 0x080000;
// The program writes colours 0-4,095, then each zoom layer's increments to
// one source pixel a screen pixel (start 0): cell (col, row) of a layer
// shows at x 97 + 16 col, y 16 + 16 row.
M68kBoardScene ultraman_program(const Konami68kScene& s);
// Zoom tiles 1-255 and 0x801-0x8FF in each layer, sprite cells 1-255, the
// OKIM6295 ROM with sample 1.
RegionImages ultraman_images(const Konami68kScene& s);
std::vector<M68kStep> ultraman_zoom_cell(int layer, int col, int row, uint8_t code, uint8_t attr);
std::vector<M68kStep> ultraman_sprite(int entry, const std::array<uint8_t, 8>& bytes);

// A YM2151 note: key code 0x4A (440 Hz) on one sine operator, through the
// register port at `at` and the data port at at + 1.
Z80Writes k68k_ym2151_a440(uint16_t at);

}  // namespace vt
