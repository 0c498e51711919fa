// Warlords programs for the board tests and the benchmark: a 6502 program
// that writes a list of bytes, then at every IRQ copies the four paddles'
// pot values into RAM and starts the next pot scan.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct WarlordScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    bool potgo = true;    // the IRQ starts the next pot scan
    bool moving = false;  // the benchmark: object 0 and a cell follow an IRQ counter
};

constexpr uint16_t WARLORD_POTS = 0x0200;  // four bytes

// Graphics: character 1 solid (value 3), character 2 only its leftmost
// pixel column (value 3), object 1 solid. PROM: pen 3 of each colour code
// white (0x07), but bytes 35 and 115 0x05; byte 28 cyan.
RegionImages warlord_images(const WarlordScene& scene = {});

}  // namespace vt
