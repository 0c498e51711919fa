// Avalanche programs for the board tests and the benchmark: a 6502 program
// (split into the ROMs' high and low halves) that writes a list of bytes,
// then counts its NMIs.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct AvalncheScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    bool moving = false;  // the benchmark: each NMI writes a byte of a moving bitmap row
};

constexpr uint16_t AVALNCHE_NMI_COUNT = 0x0080;
// Where the program starts in the merged space (0xE800 mirrors it).
constexpr uint16_t AVALNCHE_ORIGIN = 0x6800;

RegionImages avalnche_images(const AvalncheScene& scene = {});
// The merged program bytes the images carry from AVALNCHE_ORIGIN.
std::vector<uint8_t> avalnche_program(const AvalncheScene& scene = {});

}  // namespace vt
