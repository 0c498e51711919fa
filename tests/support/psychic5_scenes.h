// Synthetic sets for the Psychic 5 board. The main CPU runs the Z80 board
// scene program (RAM from 0xE000): its blocks select page 1 and fill the
// palette, the I/O registers and the foreground, select page 0 and fill
// the background, then fill the sprites; its pokes come after. The sound
// CPU runs the shared sound program: the command at 0xE000 sets tone A of
// the first YM2203.
//
// Palette: colour pair k (palette offset 2k) has bytes 0x11 x (k % 15 + 1)
// and 0x10 x ((k / 3) % 16). Tiles: background tile t solid pen t % 16;
// sprite and foreground tile 0 pen 15 (transparent), t solid pen t % 15;
// tile 5 of every set pens 1-4 by quarter (left-top, right-top,
// left-bottom, right-bottom).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct Psychic5Scene {
    bool title = false;         // leave foreground byte 0x7C6 off 0x48
    uint8_t bg_tile = 1, bg_attr = 0x00;
    uint8_t io30c = 0x01;
    uint16_t scroll_x = 0, scroll_y = 0;
    std::vector<std::pair<int, std::pair<uint8_t, uint8_t>>> fg;  // cell -> tile, attribute
    std::vector<std::vector<uint8_t>> sprites;                    // 5 bytes (y, x, attr, tile, colour) per block
    std::vector<std::pair<uint16_t, uint8_t>> palette_pokes;      // palette offsets
    std::vector<std::pair<uint16_t, uint8_t>> pokes;              // after the rest (page left at 0)
    std::vector<uint16_t> reads;
    uint8_t sound_command = 0;
    bool im0 = false;  // the main CPU takes the board's RST vectors (counts at 0xE100 and 0xE101)
};

Z80BoardScene psychic5_main_scene();
uint32_t psychic5_rgb(int palette_offset);  // the pair's colour, unconverted
RegionImages psychic5_images(const Psychic5Scene& s);

}  // namespace vt
