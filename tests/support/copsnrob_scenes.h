// Cops'n Robbers programs for the board tests and the benchmark: a 6502
// program that writes a list of bytes, then polls the vertical blank and
// writes a second list once a frame.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct CopsnrobScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint16_t, uint8_t>> frame_pokes;
    bool moving = false;  // the benchmark: object 0 and a mark follow a frame counter
};

// Graphics: character 1 solid; 32 x 32 picture 1 lit on its left half, the
// 16 x 32 picture on its left column.
RegionImages copsnrob_images(const CopsnrobScene& scene = {});

}  // namespace vt
