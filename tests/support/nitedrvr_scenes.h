// Night Driver programs for the board tests and the benchmark: a 6502
// program that fills the box table and some character cells, then polls
// both port blocks (which sample the shifter and the track buttons).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct NitedrvrBox {
    uint8_t x, y, size;
};

struct NitedrvrScene {
    std::vector<NitedrvrBox> boxes;                   // boxes 0, 1, ...
    std::vector<std::pair<uint8_t, uint8_t>> cells;  // character cell, byte
    bool drive = false;  // the benchmark: move box 0 every frame
};

// Character k's top row holds the bits of k (character 1 is solid).
uint32_t nitedrvr_char_row0(uint32_t code);

RegionImages nitedrvr_images(const NitedrvrScene& scene = {});

}  // namespace vt
