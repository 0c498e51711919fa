// Synthetic programs and ROM images for the Bagman board.
//
// The game program copies the video RAM and the colour RAM (whose first 32
// bytes are the 8 sprites), sets the flips and the video-enable byte, sets
// AY tone A to a period through the CPU's ports and enables its IRQ; each
// IRQ copies the switch port.
//
// Set 0 (and the sprites made of it, 4 characters each): characters 1-3
// solid pens 1-3, 4 the marker (corner pen 3, top row 1, left column 2),
// 8-11 solid pen 2, 12-15 solid pen 1; with code bit 8 set, 1-3 show
// n % 3 + 1 and 8-11 pen 3. So sprite 1 is the marker in its top-left
// quarter, 2 solid pen 2, 3 solid pen 1, 66 (code bit 6) solid pen 3. Set 2
// (GFX2): characters 1-3 show (n + 1) % 3 + 1; with code bit 8, nothing.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct BagmanScene {
    std::vector<uint8_t> video, colours;  // empty: the standard cells
    std::vector<std::vector<uint8_t>> sprites;  // code/flips, colour, y, x (at most 8)
    bool flip_x = false, flip_y = false;
    uint8_t video_enable = 1;
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    uint16_t tone = 0x60;
};

uint8_t bagman_char_pen(int code, int x, int y);
uint8_t bagman_gfx2_pen(int code, int x, int y);
uint8_t bagman_prom(int i);
uint32_t bagman_rgb(int colour);
uint8_t bagman_cell_code(int i);    // 1-3
uint8_t bagman_cell_colour(int i);  // 0-15

Z80BoardScene bagman_main_scene(const GameEntry* game, const BagmanScene& sc);
RegionImages bagman_images(const GameEntry* game, const BagmanScene& sc);

}  // namespace vt
