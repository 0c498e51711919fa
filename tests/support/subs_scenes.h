// Subs programs for the board tests and the benchmark: a 6502 program that
// writes a list of bytes, then counts its NMIs.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SubsScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    bool moving = false;  // the benchmark: object 2 and a cell follow the NMI count
};

constexpr uint16_t SUBS_NMI_COUNT = 0x0100;
// The two PROMs' bytes 0, merged at 0x2000: 0xA5.
constexpr uint8_t SUBS_MERGED_BYTE = 0xA5;

// Graphics: character 5 solid, character 0x85 its top row only; object 1
// solid.
RegionImages subs_images(const SubsScene& scene = {});

}  // namespace vt
