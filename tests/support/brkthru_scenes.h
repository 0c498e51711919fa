// Synthetic scenes of the Break Thru / Darwin 4078 board: a main 6809
// program (background tile, sprites, a character, the control bytes) and an
// audio 6809 program (an SSG tone, a YM3526 note or its timer IRQ), with the
// graphics and colour PROMs they show.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::brkthru {

// Addresses of the two memory maps.
struct Map {
    const char* game;
    uint16_t fg, bg, sprites, ctrl, ram;
};
constexpr Map BRKTHRU = {"brkthru", 0x0000, 0x0C00, 0x1000, 0x1800, 0x1100};
constexpr Map DARWIN = {"darwin", 0x1000, 0x1C00, 0x0000, 0x0800, 0x1400};

struct Sprite {
    uint8_t attr, code, y, x;
};

// Tile 1 at column 20, row 5 (and with attribute bit 2 in row 6); character
// 1 at (32, 24); the sprites from the first record.
struct Scene {
    Map map = BRKTHRU;
    uint16_t scroll = 0x130;  // 9 bits
    uint8_t colour = 0;       // background colour base byte bits (0-7)
    bool flip = false;
    int nmi_write = -1;       // the byte written to 0x1803 / 0x0803, -1 none
    std::vector<Sprite> sprites;
    std::vector<M6809Step> late;  // at the main CPU's third IRQ (coins held)
    int sound = 0;                // 0 SSG tone, 1 YM3526 note, 2 YM3526 timer IRQ
    bool busy = false;            // every character cell and all 64 sprites used
};

// The second control byte for a bank.
uint8_t ctrl_byte(const Scene& s, int bank);
// Colours: palette entry i, and the entries of background and sprite pens.
uint32_t colour_of(int index);
uint32_t bg_rgb(int colour, int pen);
uint32_t sprite_rgb(int colour, int pen);
// Every region of the scene's game. Character 1 is pen 5; tile 1 pens 1
// then 2 across; sprite 1 pens 1 then 2 across, sprites 2 and 3 solid pens
// 3 and 4. Bank n's first byte is 0xB0 + n.
RegionImages regions(const Scene& s);

}  // namespace vt::brkthru
