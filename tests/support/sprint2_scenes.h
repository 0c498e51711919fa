// Sprint 1 and Sprint 2 programs for the board tests and the benchmark: a
// 6502 program that places the four cars and some playfield cells, then
// copies both collision bytes into RAM at every IRQ (once a frame).
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Sprint2Scene {
    // Screen positions of the cars' boxes (the program stores 240 - x and
    // 248 - y) and their picture codes.
    int car_x[4] = {64, 200, 200, 200};
    int car_y[4] = {64, 16, 100, 180};
    uint8_t car_code[4] = {1, 1, 1, 1};
    std::vector<std::pair<uint16_t, uint8_t>> pokes;  // RAM and video RAM bytes
    bool drive = false;  // the benchmark: move car 0 one step every frame
};

// Where the IRQ routine keeps the collision bytes of car 0 and car 1.
constexpr uint16_t SPRINT2_CRASH0_COPY = 0x0100, SPRINT2_CRASH1_COPY = 0x0101;

// Graphics: character 1 solid; every other character k has the bits of k as
// its top row and nothing below. Car 1's left half (columns 0-7) is solid,
// its right half empty.
uint32_t sprint2_char_row0(uint32_t code);

RegionImages sprint2_images(const char* game, const Sprint2Scene& scene = {});

}  // namespace vt
