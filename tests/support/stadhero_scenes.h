// A synthetic Stadium Hero scene for board tests and the benchmark: the
// 68000 program (board-scene writer, counters from 0xFF8000) writes the
// palette (xBGR word i at colour i), fills playfield 2 with tile 1 and puts
// tile 2 in colour 3 at cell (2, 3) and at `page_cell`, writes character 2 in
// colour 1 to text cell 33, the sprite table and the scroll, then sends the
// sound command; every interrupt counts and copies 0x30C000-0x30C004.
//
// Graphics: characters 1 solid pen 1, 2 pen 2 with pen 3 in its top-left
// 4 x 4; tiles 1 solid pen 4, 2 pen 5 on the left half and pen 6 on the
// right; sprites 1 pen 9 with pen 10 in its top-left 8 x 8.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt {

struct StadheroScene {
    uint16_t scroll_x = 0, scroll_y = 0;
    int page_cell = -1;  // a second marker tile, -1: none
    std::vector<uint16_t> sprites = {static_cast<uint16_t>(0x8000 | 100), 1, static_cast<uint16_t>(0x2000 | 100)};
    uint8_t sound_command = 0x40;
    std::vector<M68kStep> late_steps;
};

M68kBoardScene stadhero_board_scene(const StadheroScene& sc);
RegionImages stadhero_images(const StadheroScene& sc);
RegionImages stadhero_images(const M68kBoardScene& scene);

}  // namespace vt
