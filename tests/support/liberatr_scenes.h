// Synthetic programs of the Liberator boards (liberatr, liberat2), shared by
// the board tests and the benchmark: a 6502 board scene placed in the top
// program file (its vectors where the file is loaded again at 0xF000), the
// watchdog kicked by every IRQ, and planet ROM images.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt {

// The scene every test starts from: its origin at the top program file.
M6502BoardScene liberatr_scene(const char* game);
// Planet ROMs (region 0x89, 16 KB) with planet 1's row 64 holding four runs:
// colours 1, 2, 3, then 13 (a base colour) over the rest.
std::vector<uint8_t> liberatr_planet_rom();
RegionImages liberatr_images(const char* game, const M6502BoardScene& scene, const std::vector<uint8_t>& planet = {});
RegionImages liberatr_default_images(const char* game);

}  // namespace vt
