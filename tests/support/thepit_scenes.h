// Synthetic programs and ROM images for The Pit board.
//
// The game program copies the video, colour, column attribute and sprite
// RAMs, makes its writes (flips, sound enable, graphics bank, one sound
// command) and enables its NMI; each NMI copies 0xA000 and 0xA800 and kicks
// the watchdog. The sound program loops: it reads the command through AY 0's
// port A and sets AY 0's tone A period from it.
//
// Characters of set 0 (and the sprites made of them, 4 per sprite):
// element 0 blank, 1-3 solid pens 1-3, 4 the marker (corner pen 3, top row
// 1, left column 2), 8-11 solid pen 2, 12-15 solid pen 1. Sprite 1 is the
// marker in its top-left quarter, 2 solid pen 2, 3 solid pen 1. Set 2 (the
// Intrepid bank) has its solid pens turned by one: element n shows n % 3 + 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct ThepitScene {
    std::vector<uint8_t> video, colours;   // empty: the standard cells
    std::vector<uint8_t> attributes;       // 64 bytes; empty: the standard scrolls
    std::vector<std::vector<uint8_t>> sprites;  // y, code, colour, x
    bool flip_x = false, flip_y = false;
    uint8_t sound_enable = 1, bank = 0;
    uint8_t command = 0x50;
    bool no_blank = false;  // every character uses pen 1 somewhere
};

constexpr uint16_t THEPIT_SOUND_LATCH = 0x3804;

uint8_t thepit_char_pen(int code, int x, int y);
uint8_t thepit_prom(int i);
uint32_t thepit_rgb(int colour);  // palette colour (0-7 primaries, then the PROM's) as 0xRRGGBB
// The standard cells: solid codes 1-3, colour codes 0-7, primaries 0-6, bit 7 set.
uint8_t thepit_cell_code(int j);
uint8_t thepit_cell_colour(int j);
int thepit_scroll(int col);

Z80BoardScene thepit_main_scene(const GameEntry* game, const ThepitScene& sc);
std::vector<uint8_t> thepit_sound_program();
RegionImages thepit_images(const GameEntry* game, const ThepitScene& sc);

}  // namespace vt
