// Synthetic programs and ROM images for the Lady Bug board: the program
// copies video, colour and sprite RAM, makes single writes (flip, sound) and
// halts; its NMI and IRQ routines count themselves and copy the inputs.
//
// Characters: 1-3 solid pens, 4 a marker (pen 3 at the top-left, 1 along the
// top row, 2 down the left column), 257 a checker of pens 1 and 3. Large
// sprites: 2 solid pen 2, 3 the marker, 66 solid pen 1. Small sprites: 1
// solid pen 3, 65 the marker. (Both sprite sets share one ROM; these
// elements do not overlap.)
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "z80_board_scene.h"

namespace vt {

struct LadybugScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> colour = std::vector<uint8_t>(0x400, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x400, 0);
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
};

uint8_t ladybug_char_pen(int code, int x, int y);
uint8_t ladybug_large_pen(int code, int x, int y);
uint8_t ladybug_small_pen(int code, int x, int y);

uint32_t ladybug_colour(int i);                    // palette colour i as 0xRRGGBB
uint32_t ladybug_char_rgb(int colour, int pen);    // character colour code (0-7), pen
uint32_t ladybug_sprite_rgb(int colour, int pen);  // sprite colour code (0-15), pen

Z80BoardScene ladybug_program(const LadybugScene& s);
RegionImages ladybug_images(const GameEntry* game, const LadybugScene& s);

}  // namespace vt
