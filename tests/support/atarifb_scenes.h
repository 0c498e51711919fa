// Atari Football, Baseball and Soccer programs for the board tests and the
// benchmark: a 6502 program that writes a list of bytes once, then at every
// IRQ (four a frame) writes a second list.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct AtarifbScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint16_t, uint8_t>> irq_pokes;
    bool moving = false;  // the benchmark: scroll and object 0 follow an IRQ counter
};

// Graphics: panel character 1 and pictures 0x11 and 0x12 solid; soccer's
// object 1 solid on its left half, mask 1 solid, tile 1 solid.
RegionImages atarifb_images(const char* game, const AtarifbScene& scene = {});

}  // namespace vt
