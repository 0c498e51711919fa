// Synthetic scenes for the Jail Break board: single writes made by the 6809
// board-scene program, graphics encoded through the machine's decode list,
// colour PROMs whose colours the tests can compute and a speech ROM whose
// phrase table holds phrase 0 (ends at once) and phrase 2 (four voiced
// frames).
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt {

struct JailbrekScene {
    std::vector<M6809Step> steps, late_steps;
    std::vector<uint16_t> reads;
    void cell(int row, int col, uint8_t code, uint8_t attr) {
        steps.push_back(step_write(static_cast<uint16_t>(0x0800 + row * 64 + col), code));
        steps.push_back(step_write(static_cast<uint16_t>(row * 64 + col), attr));
    }
};

// Characters: 1 a corner marker (pen 3 at the top left, 1 along the top, 2
// down the left), 2 solid pen 5. Sprites: 1 solid pen 2, 2 solid pen 9
// (its lookup is 0: see-through).
uint32_t jailbrek_char_rgb(int colour_code, int pen);
uint32_t jailbrek_sprite_rgb(int colour_code, int pen);

M6809BoardScene jailbrek_program(const JailbrekScene& s);
RegionImages jailbrek_images(const JailbrekScene& s);

}  // namespace vt
