// Synthetic programs and graphics for the Mega System 1 boards, shared by
// their tests and benchmarks. Both 68000s run board scenes: the main CPU's
// steps fill the palette, layers, sprite table and lists and registers; the
// sound CPU's level-4 routine copies the command latch into its reply, and
// its start-up steps can key a YM2151 tone and start a sample on each
// OKIM6295.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::megasys1 {

// Where a board puts things (the 0x0C0000 layout).
struct Board {
    uint32_t work_ram = 0xFF0000;
    uint32_t vregs = 0x0C0000;
    uint32_t sprite_lists = 0x0D2000;
    uint32_t tiles[3] = {0x0E0000, 0x0E8000, 0x0F0000};
    uint32_t palette = 0x0F8000;
    bool layout1 = false;  // register layout 1 (else 3)
    uint32_t sprite_table() const { return work_ram + 0x8000; }
};
inline Board board_c0000() { return Board{}; }
// The 0x084000 layout, work RAM at `ram`.
inline Board board_84000(uint32_t ram) {
    Board b;
    b.work_ram = ram;
    b.vregs = 0x084000;
    b.sprite_lists = 0x08E000;
    b.tiles[0] = 0x090000, b.tiles[1] = 0x094000, b.tiles[2] = 0x098000;
    b.palette = 0x088000;
    b.layout1 = true;
    return b;
}
// Peek-a-Boo!'s board (register layout 4).
inline Board board_peekaboo() {
    Board b;
    b.work_ram = 0x1F0000;
    b.sprite_lists = 0x0CA000;
    b.tiles[0] = 0x0E8000, b.tiles[1] = 0x0D0000, b.tiles[2] = 0x0D4000;
    b.palette = 0x0DB000;
    return b;
}

// Sound CPU RAM: counters and the latch copy (m68k_copy 0) of its scene.
constexpr uint32_t SOUND_RAM = 0x0E0000;

// Palette: colour c = red (c & 15), green ((c >> 4) & 15), blue 3 + 4 x
// (c >> 8), each nibble with its low bit clear. Its RGB.
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics (the first 64 elements of each set; the others blank): tile
// element n of every layer solid pen n & 15 (15 is see-
// through), except element 1 (pen 1 in its left half, pen 2 in its right);
// sprite element n solid pen n & 15, except element 1 (pen 2 at its top-left
// pixel, pen 1 elsewhere).
uint8_t tile_pen(int code, int x, int y);
uint8_t sprite_pen(int code, int x, int y);

// Steps: the whole palette; the first page of every layer transparent
// (tile 15); sprite record 0, which every list entry names until set, parked
// off screen.
std::vector<M68kStep> base_steps(const Board& b);
// A layer's 16x16-mode tile (pages 16 wide, word = page-column x 256 +
// column x 16 + row within the first page row).
M68kStep tile16(const Board& b, int layer, int col, int row, uint16_t word);
// Sprite record r and list entry e of list l naming it.
std::vector<M68kStep> sprite(const Board& b, int r, uint16_t attr, int x, int y, uint16_t tile);
M68kStep list_entry(const Board& b, int list, int e, uint16_t record);

// Legend of Makai's Z80 RAM: interrupt count at C002, command copy at C004.
constexpr uint16_t LOMAKAI_IRQS = 0xC002, LOMAKAI_COMMAND = 0xC004;

struct SoundScene {
    bool tone = false;  // a YM2151 tone on channel 0 (Legend of Makai: an SSG tone)
    bool oki = false;   // sample 1 on voice 0 of both OKIM6295s
};
M68kBoardScene sound_scene(const SoundScene& s);

// The regions of a game: the main program, the sound program, graphics,
// samples (sample 1 on both chips: a square wave) and a PROM of zeros.
// (main.ram, when 0, becomes 0xFF0000.)
RegionImages images(const char* game, M68kBoardScene main, const SoundScene& sound = {});

// A scene with every layer and sprites in use, for the golden picture and
// the benchmark.
M68kBoardScene showcase(const Board& b);

}  // namespace vt::megasys1
