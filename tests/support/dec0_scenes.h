// Synthetic dec0 scenes for board tests and the benchmark.
//
// The 68000 program comes from the board-scene writer: its steps write the
// palette, the playfields, the sprite table and the registers through the
// board's own addresses (the Sly Spy decoders, the Midnight Resistance map or
// the standard map), ask for the sprite buffer and send the sound command;
// every interrupt counts its frame and copies the input words.
//
// Graphics (every set's element 0 blank): characters 1 solid pen 1, 2 pen 2
// with pen 3 in its top-left 4 x 4; playfield 2 tiles 1 solid pen 4, 2 pen 5
// on the left half and pen 12 on the right; playfield 3 tiles 1 solid pen 6,
// 2 pen 7 with pen 13 in its top-left 8 x 8; sprites 1 pen 9 with pen 10 in
// its top-left 8 x 8, 2 solid pen 14.
//
// Sound programs: the M6502 board's (deco_scenes.h) on M1-M6. On the
// HuC6280 sound CPU of Sly Spy and Midnight Resistance the program keeps the
// command taken on each NMI at 0x1F0000 (count at 0x1F0001), plays a YM2203
// SSG tone of period = command and OKIM6295 sample 1, ORs the OKIM6295
// status into 0x1F0003 (with a pause between the polls) and counts the YM3812 timer-1 interrupts (IRQ2) at
// 0x1F0004.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

enum class Dec0Map { STANDARD, SLYSPY, MIDRES };

// The board's addresses as the 68000 reaches them.
struct Dec0Addresses {
    uint32_t ram;          // the scene's counters and stack (0x400 bytes)
    uint32_t sprites;      // sprite RAM
    uint32_t palette;      // red-green (split) or xBGR words
    uint32_t palette_b;    // blue words of the split palette, 0 when none
    uint32_t control_0[3], control_1[3], data[3], rowscroll[3], colscroll[3];  // playfields 1-3
    uint32_t priority;
    uint32_t buffer;       // the sprite-buffer trigger, 0 when none
    uint32_t sound;
    std::vector<uint32_t> inputs;  // the input words the interrupt copies
};

Dec0Map dec0_map_of(const char* game);
const Dec0Addresses& dec0_addresses(Dec0Map map);

// Palette colour i of the scenes: split palette (r, g, b) = (i & 0xFF,
// (i >> 8) x 0x55, 0x40); xBGR word i otherwise.
uint32_t dec0_colour_rgb(Dec0Map map, int i);
// First palette colour of graphics set n (the machine's decode list).
int dec0_first_colour(Dec0Map map, int set);

struct Dec0Sprite {
    uint16_t w0, w1, w2;
};

// A sprite record with its cell's top-left corner at screen (sx, sy).
Dec0Sprite dec0_sprite_at(int sx, int sy, uint16_t code, uint16_t colour, uint16_t extra_w0 = 0);

struct Dec0Scene {
    bool markers = true;        // playfield 3 all tile 1; the three marker cells; sprite 0
    std::vector<M68kStep> steps;  // after the markers, before the buffer and the sound command
    std::vector<Dec0Sprite> sprites = {dec0_sprite_at(140, 140, 1, 2)};
    uint16_t priority = 0;
    uint8_t sound_command = 0x40;
    std::vector<M68kStep> late_steps;  // at the third interrupt
    std::function<void(M68kEmitter&)> setup;
};

// Marker cells of the default scene (wide shape, no scroll): playfield 1
// cell 33 (8, 8) = 0x1002; playfield 2 cell (2, 3) at (32, 48) = 0x9002;
// playfield 3 every cell 0x0001.
constexpr uint16_t DEC0_PF1_MARKER = 0x1002, DEC0_PF2_MARKER = 0x9002;

// The writer's scene for a game (RAM, reads and steps filled in).
M68kBoardScene dec0_board_scene(Dec0Map map, const Dec0Scene& scene);
// Every region of the game's ROM list: the program, the sound program,
// the graphics and the samples.
RegionImages dec0_images(const char* game, const Dec0Scene& scene);
RegionImages dec0_images(const char* game, const M68kBoardScene& scene);

// The HuC6280 sound program of M7 (slyspy) or M8 (midres).
std::vector<uint8_t> dec0_h6280_sound_program(Dec0Map map);

}  // namespace vt
