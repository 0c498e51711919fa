// Synthetic programs and ROM images for the Orca Funky Bee board.
//
// The game program copies rows 0-27 (columns 0-39) and the area from
// 0x1C00 of the video and colour RAMs, sets
// the row scroll and the graphics bank, sets AY tone A through the CPU's
// ports and halts; each IRQ copies the three input ports.
//
// Characters of bank 0: 1-3 solid pens 1-3, 4 the marker (corner pen 3, top
// row 1, left column 2); bank 1: 1-3 show n % 3 + 1. Sprites (8 x 32) 64
// and up, past the characters: 64 the marker in its top 8 x 8, 65 solid pen 2.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct FunkybeeScene {
    std::vector<uint8_t> video, colours;  // 0x2000 each; empty: the standard cells
    uint8_t scroll = 0, bank = 0;
    uint8_t tone = 0x50;
};

uint8_t funkybee_char_pen(int bank, int code, int x, int y);
uint8_t funkybee_sprite_pen(int code, int x, int y);
uint8_t funkybee_prom(int i);
uint32_t funkybee_rgb(int colour);
// The standard cells: rows 0-27 of columns 0-31 solid (code 1-3, colour
// 0-3); the bytes past column 31 of those rows hold markers that must never
// show; rows 28-31 zero.
void funkybee_standard(std::vector<uint8_t>& video, std::vector<uint8_t>& colours);

Z80BoardScene funkybee_main_scene(const FunkybeeScene& sc);
RegionImages funkybee_images(const GameEntry* game, const FunkybeeScene& sc);

}  // namespace vt
