// Synthetic programs and graphics for the Taito 68000 boards with the
// Rastan sound link (Rastan, Rainbow Islands, Jumping, Superman, Super Space
// Invaders '91, Taito F2), shared by their tests and benchmarks. The 68000
// runs a board-scene program (palette, cells, sprites and register writes
// as steps, layer fills and the tests' own code in its setup); the sound
// Z80 counts its start-ups, takes a command through the link on its NMI and
// answers 0x3C, and on request plays a YM2151 or YM2610 tone, triggers an
// ADPCM sample, runs the chip's timer A interrupt, probes its ROM bank or
// keeps the YM2610's status.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

struct GameEntry;

namespace vt::rastan {

// 68000 work RAM used by the scene program (counters, copies, stack).
constexpr uint32_t MAIN_RAM = 0x10F000;
// The 68000 program's own results (setup code).
constexpr uint32_t MAIN_RESULTS = 0x10E000;

// Sound Z80 RAM.
constexpr uint16_t BOOTS = 0x8E00, NMI_COUNT = 0x8E01, CMD_LOW = 0x8E02, CMD_HIGH = 0x8E03, IRQ_COUNT = 0x8E04,
                   BANK_A = 0x8E06, BANK_B = 0x8E07, STATUS_SEEN = 0x8E08;

struct Sound {
    bool tone = false;          // YM2151 channel 0: A in octave 4, algorithm 7
    uint8_t pan = 0xC0;         // register 0x20's output bits
    int adpcm = -1;             // a value written to 0xB000 at start
    bool timer_irq = false;     // timer A with its interrupt, acknowledged by the IRQ routine
    bool bank_probe = false;    // bank data 1 then 0, 0x4000 read after each
    bool status_probe = false;  // the YM2610 status (0xE000) kept at STATUS_SEEN
};

// A layer fill made by the setup code: `count` cells from `first`.
struct Fill {
    int layer;  // 0 or 1
    int first, count;
    uint16_t attr, code;
};

// xBGR 5-5-5 palette words the tests use, and their colours as 0xRRGGBB.
constexpr uint16_t BLUE = 0x7C00, GREEN = 0x03E0, RED = 0x001F, WHITE = 0x7FFF, YELLOW = 0x03FF;
uint32_t rgb_of(uint16_t xbgr555);

// Steps: a palette entry, a layer cell, a Rastan/Rainbow sprite record.
M68kStep colour(int code, int pen, uint16_t xbgr);
std::vector<M68kStep> cell(int layer, int col, int row, uint16_t attr, uint16_t code);
std::vector<M68kStep> sprite(int record, uint16_t attr, uint16_t y, uint16_t code, uint16_t x);
// A Jumping sprite record: code, y word, x word, flags, colour.
std::vector<M68kStep> jumping_sprite(int record, uint16_t code, uint16_t y, uint16_t x, uint16_t flags,
                                     uint16_t colour);

// The scene every test starts from: RAM at MAIN_RAM, the idle loop open.
M68kBoardScene base_scene();
// Setup code that makes the fills (after any setup already there).
void add_fills(M68kBoardScene& s, const std::vector<Fill>& fills);

// Rastan's picture: layer 1 blue everywhere (scroll words 16), layer 2 a
// green checker on rows 10-19, sprite record 0 (red, solid, at 100, 100)
// over record 1 (a white frame at 108, 108), record 2 at x word 0x1F8.
M68kBoardScene picture_scene();

// Graphics of the tests: tiles 1 solid pen 1, 2 a 4 x 4 checker of pen 1,
// 3 solid pen 2; sprites 1 solid pen 1, 2 a pen-2 frame, 3 solid pen 3;
// Rainbow's extra sprite 5 solid pen 4. Elsewhere the blank pen (0; 15 on
// Jumping). Jumping's GFX2 is stored inverted.
RegionImages regions(const GameEntry* game, const M68kBoardScene& scene, const Sound& sound = {});

// Superman: the same sound program at the board's addresses (its counters
// at superman_counter(BOOTS) and so on) playing the YM2610 instead, and
// tiles 0 solid pen 5, 1 solid pen 1, 2 a pen-2 frame, 4 a pen-1 left half.
constexpr uint16_t superman_counter(uint16_t rastan_counter) {
    return static_cast<uint16_t>(rastan_counter - BOOTS + 0xDE00);
}
constexpr uint32_t SUPERMAN_RAM = 0xF03000;
// xRGB 5-5-5 as 0xRRGGBB.
uint32_t xrgb_of(uint16_t xrgb555);
M68kStep superman_colour(int code, int pen, uint16_t xrgb);
std::vector<M68kStep> superman_sprite(int k, uint16_t code, uint16_t attr, uint16_t y);
std::vector<M68kStep> superman_bg(int entry, uint16_t code, uint16_t colour_word);
std::vector<M68kStep> superman_column(int n, uint16_t x, uint16_t y);
M68kBoardScene superman_scene();  // RAM at SUPERMAN_RAM, nothing drawn
// The golden picture: a background of frames in four colours, every column
// at its own scroll, and three sprites.
M68kBoardScene superman_picture();
RegionImages superman_regions(const M68kBoardScene& scene, const Sound& sound = {});

// Super Space Invaders '91: the sound program at Superman's addresses; tiles
// 1 solid pen 1, 2 a pen-2 frame. Palette words are RGBx 4-4-4.
M68kStep ssi_colour(int code, int pen, uint16_t rgbx);
std::vector<M68kStep> ssi_record(int record, uint16_t code, uint16_t x, uint16_t y, uint16_t flags);
uint32_t rgbx_of(uint16_t rgbx);
// The golden picture: a 2 x 2 object, a row of frames and a chained column.
M68kBoardScene ssi_picture();
RegionImages ssi_regions(const M68kBoardScene& scene, const Sound& sound = {});

// Taito F2 (the Final Blow map of Liquid Kids; Growl's where named): the
// sound program at Superman's addresses; sprites 1 solid pen 1, 2 a pen-2
// frame, 3 solid pen 3, 4 pen 15 on the left half and pen 3 on the right;
// tiles 1 solid pen 1, 2 a 4 x 4 checker of pen 1, 3 solid pen 2. Palette
// words are RGBx 4-4-4 (as ssi_colour, at 0x200000).
constexpr uint32_t F2_RAM = 0x10F000;
M68kStep f2_colour(int code, int pen, uint16_t rgbx);
std::vector<M68kStep> f2_record(int record, uint16_t code, uint16_t x, uint16_t y, uint16_t flags);
std::vector<M68kStep> f2_cell(int layer, int col, int row, uint16_t attr, uint16_t code);
// Scroll words that put both backgrounds' cell 0 at the screen's (0, 0).
std::vector<M68kStep> f2_home_scroll();
// The golden picture: background 1 blue, background 2 a checker band, a
// text row, sprites (one see-through) and a chained object.
M68kBoardScene f2_picture();
RegionImages f2_regions(const GameEntry* game, const M68kBoardScene& scene, const Sound& sound = {});

}  // namespace vt::rastan
