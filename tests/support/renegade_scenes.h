// Synthetic scenes of the Renegade board: a main 6502 program (palette,
// background cells, text cells, sprites, the registers at 0x3800-0x3807, and
// copies into RAM from both ROM windows), a 6809 sound program that starts a
// YM3526 timer, and graphics where element 1 of every set is solid pen 1,
// element 2 solid pen 2 and element 3 pen 1 in its four left columns only.
#pragma once
#include <cstdint>
#include <vector>

#include "board_harness.h"
#include "m6502_board_scene.h"

namespace vt::renegade {

constexpr uint16_t RAM = 0x0200;     // the main program's counters and copies
constexpr uint8_t BANK_LOW = 0x11;   // byte 0x4000 of the program region (bank bit 0)
constexpr uint8_t BANK_HIGH = 0x22;  // byte 0x10000 (bank bit 1)

struct Sprite {
    uint8_t y, attr, code, x;
};

struct Scene {
    const char* game = "renegade";
    // (colour, 0xRGB with 4 bits each)
    std::vector<std::pair<int, uint16_t>> colours;
    std::vector<std::pair<uint16_t, uint8_t>> bg;    // (cell 0-0x3FF, code); attribute in bg_attr
    std::vector<std::pair<uint16_t, uint8_t>> bg_attr;
    std::vector<std::pair<uint16_t, uint8_t>> text;  // (cell, code); attributes in text_attr
    std::vector<std::pair<uint16_t, uint8_t>> text_attr;
    std::vector<Sprite> sprites;
    std::vector<M6809Step> steps;  // after the rest of the set-up
    std::vector<M6809Step> late;   // at the third NMI
    std::vector<uint16_t> reads;   // copied at every NMI
    bool ym_timer = false;         // the sound program starts timer 1 of the YM3526
};

RegionImages regions(const Scene& s);
// 0xRRGGBB of a 0xRGB palette entry.
inline uint32_t rgb_of(uint16_t c) {
    return uint32_t((c >> 8) & 15) * 17 << 16 | uint32_t((c >> 4) & 15) * 17 << 8 | uint32_t(c & 15) * 17;
}

}  // namespace vt::renegade
