// Super Breakout, Dominos and Canyon Bomber programs for the board tests and
// the benchmark: a 6502 program that writes a list of bytes once, then at
// every frame interrupt writes a second list and copies chosen addresses
// into RAM.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SbrkoutScene {
    std::vector<std::pair<uint16_t, uint8_t>> pokes;       // once, at the start
    std::vector<std::pair<uint16_t, uint8_t>> frame_pokes;  // at every frame interrupt
    std::vector<uint16_t> reads;  // copied to SBRKOUT_COPIES + i at every frame interrupt
    bool moving = false;          // the benchmark: byte 0x00F0 counts frames into every frame poke
};

constexpr uint16_t SBRKOUT_COPIES = 0x0180;

// Graphics: character 1 solid, character 2 only its left column; Super
// Breakout's ball 0 solid; Canyon Bomber's object 0 only its left column,
// its dot lit.
RegionImages sbrkout_images(const char* game, const SbrkoutScene& scene = {});

}  // namespace vt
