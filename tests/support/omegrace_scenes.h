// Synthetic program for the Omega Race board.
//
// A Z80 program that copies a display list to vector RAM (0x8000) and
// makes its pokes, then on every IRQ counts (0x4000), reads the status
// (0x4002), strobes go, reads the status again (0x4003) and copies the
// first dial (port 0x15, to 0x4004) and the port-0x11 buttons (0x4005).
// The vector ROM (0x9000) holds a square drawn by the list's subroutine call.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

constexpr uint16_t OMEGRACE_IRQS = 0x4000, OMEGRACE_STATUS_BEFORE = 0x4002, OMEGRACE_STATUS_AFTER = 0x4003,
                   OMEGRACE_DIAL = 0x4004, OMEGRACE_BUTTONS = 0x4005;

struct OmegraceScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint8_t, uint8_t>> port_writes;
    bool go = true;
};

RegionImages omegrace_images(const GameEntry* game, const OmegraceScene& s);

}  // namespace vt
