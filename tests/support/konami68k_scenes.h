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
#include <string>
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
    std::array<std::vector<M68kStep>, 8> level_steps;  // run by every level-n interrupt
    Z80Writes sound_writes;  // the Z80's writes at its start
    std::vector<std::pair<uint16_t, uint16_t>> sound_copies;  // then (from, to) byte copies
};

// The Z80 sound program's counters, from its RAM base: IRQs, the last
// command, NMIs.
constexpr uint16_t K68K_SOUND_IRQS = 0;
constexpr uint16_t K68K_SOUND_COMMAND = 1;
constexpr uint16_t K68K_SOUND_NMIS = 2;

// Palette entry i and its colour as 0xRRGGBB (xRRRRRGGGGGBBBBB words).
uint16_t k68k_colour_word(int i);
uint32_t k68k_colour_rgb(int i);
uint32_t k68k_colour_rgb_bgr(int i);  // the same word read as xBBBBBGGGGGRRRRR
// The body (away from the corner) and corner colours of a 16 x 16 element
// `code` drawn in colour code `colour_code` (code 0 blank; others pen 15 in
// the top-left 4 x 4, 1 + code % 14 elsewhere).
uint32_t k68k_body(int colour_code, int code);
uint32_t k68k_corner(int colour_code);

// A Z80 program: the writes and copies, then (with `irq`) interrupts on in
// mode 1; the NMI and IRQ routines count and copy the command byte at
// `latch`. Its counters and stack lie in RAM from `ram`.
std::vector<uint8_t> build_k68k_sound_z80(uint16_t ram, uint16_t latch, const Konami68kScene& s, bool irq);

// 051316 zoom tiles of four bits a pixel: codes `first`..`last`.
void encode_k68k_zoom_tiles(std::vector<uint8_t>& region, int first, int last);

// ---- Ultraman -------------------------------------------------------------
constexpr uint32_t ULTRAMAN_RAM = 0x080000;
constexpr uint16_t ULTRAMAN_SOUND_RAM = 0x8000;
// The program writes colours 0-4,095, then each zoom layer's increments to
// one source pixel a screen pixel (start 0): cell (col, row) of a layer
// shows at x 97 + 16 col, y 16 + 16 row.
M68kBoardScene ultraman_program(const Konami68kScene& s);
// Zoom tiles 1-255 and 0x801-0x8FF in each layer, sprite cells 1-255, the
// OKIM6295 ROM with sample 1.
RegionImages ultraman_images(const Konami68kScene& s);
std::vector<M68kStep> ultraman_zoom_cell(int layer, int col, int row, uint8_t code, uint8_t attr);
std::vector<M68kStep> ultraman_sprite(int entry, const std::array<uint8_t, 8>& bytes);

// ---- Gradius III ----------------------------------------------------------
constexpr uint32_t GRADIUS3_RAM_A = 0x040000;
constexpr uint32_t GRADIUS3_RAM_B = 0x100000;
constexpr uint16_t GRADIUS3_SOUND_RAM = 0xF800;

struct Gradius3Scene {
    Konami68kScene a;  // CPU A's steps (after the palette and the control write)
    std::vector<M68kStep> b_steps, b_late;
    int b_late_count = 3;
    std::array<std::vector<M68kStep>, 8> b_level_steps;
    bool write_control = true;
    uint16_t control = 0x2800;  // CPU A's write to 0x0C0000: its interrupt on, CPU B released
    uint16_t b_mask = 0x0300;   // CPU B's write to 0x140000: levels 2 and 1
};
// CPU A writes colours 0-2,047, the control word, then its steps; CPU B its
// interrupt mask, then its steps. Both count their interrupts; CPU A copies
// its six input words.
M68kBoardScene gradius3_program_a(const Gradius3Scene& s);
M68kBoardScene gradius3_program_b(const Gradius3Scene& s);
// Sprite cells 1-255 in the board's cell layout (GFX2 bytes 0-3 are 0x12,
// 0x34, 0x56, 0x78), the K007232 ROM's first bank a square wave and the
// others a constant level.
RegionImages gradius3_images(const Gradius3Scene& s, const char* game = "gradius3");
// Character `code` (8 x 8; pen 15 in the top-left 2 x 2, 1 + code % 14
// elsewhere) written as a block into the graphics RAM at `gfxram` (0x180000 for CPU A, 0x280000 for CPU B).
M68kStep gradius3_char(uint32_t gfxram, int code);
// The 16 words of a character whose pixel (x, y) is pen(x, y).
std::vector<uint16_t> gradius3_char_words(int code);
// A cell of 052109 layer 0-2 through the word window at `base` (0x14C000
// for CPU A, 0x24C000 for CPU B): code at chip offset + 0x2000, attribute.
std::vector<M68kStep> gradius3_cell(uint32_t base, int layer, int col, int row, uint8_t code, uint8_t attr);
// The eight bytes of a 051960 entry through CPU B's window at 0x2C0800.
std::vector<M68kStep> gradius3_sprite(int entry, const std::array<uint8_t, 8>& bytes);

// ---- X-Men ----------------------------------------------------------------
constexpr uint32_t XMEN_RAM = 0x110000;
constexpr uint16_t XMEN_SOUND_RAM = 0xC000;
// The program writes colours 0-2,047 and the interrupt enable, then its
// steps; each interrupt copies 0x10A000, 0x10A002 and 0x108054.
M68kBoardScene xmen_program(const Konami68kScene& s);
// Tiles and sprite cells 1-255 pre-shuffled for the joins (GFX2 bytes 0-3
// 0x12, 0x34, 0x56, 0x78 after the join), the sound ROM's byte 0x1C000 (bank
// 7 at 0x8000) 0xB7.
RegionImages xmen_images(const Konami68kScene& s, const char* game = "xmen");
// A cell of 052109 layer 0-2 through the word window at 0x18C000.
std::vector<M68kStep> xmen_cell(int layer, int col, int row, uint8_t code, uint8_t attr);
// The bits of an EEPROM command through 0x108000, chip selected for them:
// each bit latched with the clock low, then clocked in.
std::vector<M68kStep> xmen_eeprom_bits(const std::string& bits);
// A write of `value` at `address`: unlock, write, lock.
std::vector<M68kStep> xmen_eeprom_write(int address, uint8_t value, bool unlock = true);
// A read of `address`: the command, then eight clocks, each followed by a
// copy of 0x10A004 to `to` + 2k.
std::vector<M68kStep> xmen_eeprom_read(int address, uint32_t to);

// A YM2151 note: key code 0x4A (440 Hz) on one sine operator, through the
// register port at `at` and the data port at at + 1.
Z80Writes k68k_ym2151_a440(uint16_t at);

}  // namespace vt
