// Basketball programs for the board tests and the benchmark: a 6502 program
// that writes a list of bytes, then counts its NMIs and IRQs; the IRQ also
// writes a second list.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct BsktballScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;      // once, at the start
    std::vector<std::pair<uint16_t, uint8_t>> irq_pokes;  // at every IRQ
    bool moving = false;  // the benchmark: object 0 and a cell follow a frame counter
};

constexpr uint16_t BSKTBALL_NMI_COUNT = 0x0180, BSKTBALL_IRQ_COUNT = 0x0181;

// Graphics: character 1 and object 0 have only their left column lit (first
// plane: pixel value 2).
RegionImages bsktball_images(const BsktballScene& scene = {});

}  // namespace vt
