// A synthetic program and ROM images for the Tank Battalion board: the
// program copies a video RAM image, places the eight bullets, makes a list of
// writes and loops; its NMI and IRQ routines count themselves and copy the
// start 1 and coin bits (read one bit per address) into RAM.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

constexpr uint16_t TANKBATT_NMIS = 0x0200, TANKBATT_IRQS = 0x0202, TANKBATT_START_BIT = 0x0204,
                   TANKBATT_COIN_BIT = 0x0205;

struct TankbattScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x400, 0);
    std::vector<std::pair<uint8_t, uint8_t>> bullets;  // (y byte, x byte), up to 8
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
};

// Characters that are multiples of 4 are solid; the PROM gives colour k
// (1-64) bits cycling through red, green, blue and intensity, colour 64 white.
uint32_t tankbatt_colour_rgb(int k);
RegionImages tankbatt_images(const TankbattScene& s);

}  // namespace vt
