// A synthetic program for the Quantum board, shared by the tests and the
// benchmark: the 68000 sets a colour, copies a display list (scale, colour,
// centre, two vectors, halt) into vector RAM and starts the generator at
// every level-1 interrupt; each interrupt copies the first port and the
// trackball into RAM.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m68000_board_scene.h"

namespace vt::quantum {

constexpr uint32_t RAM = 0x018000;
constexpr uint32_t VECTOR_RAM = 0x800000;
constexpr uint32_t POKEY = 0x840000, NVRAM = 0x900000, TRACKBALL = 0x940000, IN0 = 0x948000;
constexpr uint32_t COLORRAM = 0x950000, GO = 0x978000;

// The display list the scene draws.
std::vector<uint16_t> display_list();
// The scene: reads[0] the first port, reads[1] the trackball.
M68kBoardScene scene();
// The images of `game` (quantum, quantum1, quantump) with `s` as program.
RegionImages regions(const char* game, const M68kBoardScene& s);
inline RegionImages default_regions(const char* game) { return regions(game, scene()); }

}  // namespace vt::quantum
