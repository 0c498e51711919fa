// A synthetic 6502 program for the Astro Fighter board: at reset it makes
// its writes in order; its NMI routine counts itself (16-bit at ASTROF_NMIS)
// and copies input ports 0 and 1 to ASTROF_IN0 and ASTROF_IN0 + 1; at the
// late frame (counted by polling the vblank bit) it makes the late writes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct AstrofScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t late_frame = 0;  // 0: none
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
    std::vector<uint8_t> prom = std::vector<uint8_t>(0x20, 0);
};

constexpr uint16_t ASTROF_NMIS = 0x0010, ASTROF_FRAMES = 0x0012, ASTROF_IN0 = 0x0014;

RegionImages astrof_images(const GameEntry* game, const AstrofScene& s);

}  // namespace vt
