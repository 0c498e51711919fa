// Sky Diver programs for the board tests and the benchmark: an M6800
// program that writes a list of bytes, then copies two switch-pair reads
// into RAM in its loop and counts its NMIs.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SkydiverScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    bool moving = false;  // the benchmark: object 0 and a cell follow the NMI count
};

constexpr uint16_t SKYDIVER_NMI_COUNT = 0x0080;
constexpr uint16_t SKYDIVER_PAIR_1803 = 0x0090, SKYDIVER_PAIR_1800 = 0x0091;

// Graphics: characters 1-63 solid (0 blank); objects 7 and 24 only their
// left column.
RegionImages skydiver_images(const SkydiverScene& scene = {});

}  // namespace vt
