// Synthetic programs and graphics for the Last Duel and Mad Gear boards,
// shared by their tests and benchmarks. The 68000 program is a board scene
// (steps, then a STOP loop counting the interrupt levels); the helpers here
// give the steps that fill the palette, the layers, the sprites and the
// scroll slots. The sound Z80 counts the first YM2203's timer interrupts,
// copies the command into RAM and into the SSG's tone A period; on Mad Gear
// it can also read its ROM bank and start an OKIM6295 sample.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::lastduel {

// Sound Z80 RAM (Last Duel E000, Mad Gear D000): IRQ count at +2, last
// command at +4; Mad Gear's bank reads at +8 (bank 1 at 0x8000, 0xC000,
// 0xCFFF) and +11 (bank 0 at 0xC000).
inline uint16_t sound_ram(bool madgear) { return madgear ? 0xD000 : 0xE000; }

// Palette: colour c = red (c & 15), green ((c >> 4) & 15), blue 3 + 4 x
// (c >> 8), full intensity. Its RGB.
uint16_t colour_word(uint32_t c);
uint32_t colour_rgb(uint32_t c);

// Graphics: background element n solid pen n & 15, except element 0x10
// (pen 1 in its top-left 8 x 8 quarter, pen 2 elsewhere); foreground element
// 5 shows pen x in column x, others solid pen n & 15; sprite element n solid
// pen n & 15, except element 0x234 (pens 0, 1 and 9 in thirds of its rows);
// text element n solid pen n & 3 (3 is transparent).
uint8_t sprite_pen(int code, int x, int y);

struct Board {
    bool madgear = false;
    uint32_t ram() const { return madgear ? 0xFF0000 : 0xFE0000; }
    uint32_t sprites() const { return madgear ? 0xFC1800 : 0xFC0800; }
    uint32_t text() const { return madgear ? 0xFC8000 : 0xFCC000; }
    uint32_t palette() const { return madgear ? 0xFCC000 : 0xFD8000; }
    uint32_t fg() const { return madgear ? 0xFD4000 : 0xFD0000; }
    uint32_t bg() const { return madgear ? 0xFD8000 : 0xFD4000; }
    uint32_t scroll() const { return madgear ? 0xFD0000 : 0xFC8000; }
    // The byte addresses of a layer cell's code and attribute words.
    uint32_t cell_code(bool foreground, int col, int row) const;
    uint32_t cell_attr(bool foreground, int col, int row) const;
};

// Steps that fill the palette, the text layer with the see-through element
// 3, the foreground with its see-through element (0 on Last Duel, 15 on Mad
// Gear), the sprite RAM with empty records, and the background with element
// `bg_code` in colour bg_code & 15.
std::vector<M68kStep> base_steps(const Board& b, uint16_t bg_code = 1);
// One layer cell, one sprite record, one text cell.
std::vector<M68kStep> cell(const Board& b, bool foreground, int col, int row, uint16_t code, uint16_t attr);
std::vector<M68kStep> sprite(const Board& b, int index, uint16_t code, uint16_t attr, int x, int y);
M68kStep text_cell(const Board& b, int col, int row, uint16_t word);

struct SoundOptions {
    bool tone = true;        // SSG tone A on, its period from the command
    bool oki_sample = false;  // Mad Gear: start sample 1 on voice 0
};

// The regions of a game: the 68000 program of `scene` (its ram set to the
// board's work RAM when 0), the sound program, graphics and samples.
RegionImages images(const char* game, M68kBoardScene scene, const SoundOptions& sound = {});

// A scene with every layer in use, for the golden pictures and benchmarks.
M68kBoardScene showcase(const Board& b);

}  // namespace vt::lastduel
