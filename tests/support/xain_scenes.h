// Synthetic scenes of the Xain'd Sleena board: main and sub 6809 programs
// keeping their counters in the shared RAM, an audio 6809 program, palette,
// layer cells and sprites written by the main program, and graphics where
// element 1 of every set is solid pen 1, element 2 solid pen 2 and element 3
// pen 1 in its four left columns only.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board_harness.h"
#include "m6809_board_scene.h"

namespace vt::xain {

constexpr uint16_t MAIN_RAM = 0x1000;  // the main program's counters (shared RAM)
constexpr uint16_t SUB_RAM = 0x1800;   // the sub program's
constexpr uint8_t BANK_LOW = 0x11;     // byte 0x4000 of each program region
constexpr uint8_t BANK_HIGH = 0x22;    // byte 0x10000

struct Sprite {
    uint8_t y, attr, code, x;
};

struct Scene {
    const char* game = "xsleena";
    std::vector<std::pair<int, uint16_t>> colours;  // (colour, 0xRGB)
    std::vector<std::pair<uint16_t, uint8_t>> writes;  // main-CPU writes made first (cells, scrolls)
    std::vector<Sprite> sprites;
    M6809BoardScene main, sub;  // their ram fields are set by regions()
    std::function<void(M6809Emitter&)> sub_setup;
};

RegionImages regions(Scene s);
inline uint32_t rgb_of(uint16_t c) {
    return uint32_t((c >> 8) & 15) * 17 << 16 | uint32_t((c >> 4) & 15) * 17 << 8 | uint32_t(c & 15) * 17;
}

}  // namespace vt::xain
