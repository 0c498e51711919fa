// Synthetic scenes for the Kicker board: single writes made by the 6809
// board-scene program, graphics encoded through the machine's decode list
// and colour PROMs whose colours the tests can compute.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct KickerSprite {
    uint8_t slot, code, attr, x, y;  // x and y as written (drawn at 240 - x, 248 - y)
    uint8_t enable = 1;              // byte 0
};

struct KickerScene {
    std::vector<M6809Step> steps;  // run first
    std::vector<KickerSprite> sprites;
    void cell(int row, int col, uint8_t code, uint8_t attr) {
        steps.push_back(step_write(static_cast<uint16_t>(0x3C00 + row * 32 + col), code));
        steps.push_back(step_write(static_cast<uint16_t>(0x3800 + row * 32 + col), attr));
    }
};

// Characters: 1 a corner marker (pen 3 at the top left, 1 along the top, 2
// down the left), 2 solid pen 5. Sprites: 1 solid pen 2, 2 solid pen 9 (its
// lookup is 0 in every colour).
uint32_t kicker_char_rgb(int bank, int colour_code, int pen);
uint32_t kicker_sprite_rgb(int bank, int colour_code, int pen);

M6809BoardScene kicker_program(const KickerScene& s);
RegionImages kicker_images(const char* name, const KickerScene& s);

}  // namespace vt
