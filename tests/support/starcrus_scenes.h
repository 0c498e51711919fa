// Synthetic program and graphics for the Star Cruiser board.
//
// The 8080 program makes its output-port writes, enables interrupts and
// loops copying the collision port (IN 2) to 0x1010 and input ports 0 and
// 2 (IN 0, IN 3) to 0x1011 and 0x1012. Its IRQ routine (RST 38h) counts at
// 0x1000 and makes the per-frame port writes.
//
// Graphics: every ship element lit in an 8 x 8 square at (4-11, 4-11);
// every projectile element lit at (6-9, 6-9) of its doubled 16 x 16 cell.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

constexpr uint16_t STARCRUS_IRQS = 0x1000, STARCRUS_COLLISION = 0x1010, STARCRUS_PORT0 = 0x1011,
                   STARCRUS_PORT2 = 0x1012;

struct StarcrusScene {
    std::vector<std::pair<uint8_t, uint8_t>> out;      // port, value at reset
    std::vector<std::pair<uint8_t, uint8_t>> irq_out;  // made by every IRQ
    // An object placed: ports 0-7 take positions XOR 0xFF.
    void place(int object, int x, int y) {
        out.push_back({static_cast<uint8_t>(2 * object), static_cast<uint8_t>(x ^ 0xFF)});
        out.push_back({static_cast<uint8_t>(2 * object + 1), static_cast<uint8_t>(y ^ 0xFF)});
    }
};

RegionImages starcrus_images(const GameEntry* game, const StarcrusScene& s);

}  // namespace vt
