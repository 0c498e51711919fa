// A synthetic 6502 program and ROM images for the Sky Chuter board. The
// program copies the 1,025 video cells and 1,024 colour bytes from ROM
// tables, makes single writes and loops; its NMI and IRQ routines count
// themselves into 0x0200 and 0x0202, count frames into 0x0203, copy the
// inputs to 0x0204 (port 0) and 0x0205 (port 1) and, at the late frame,
// make the late writes. Characters: 1 solid, 2 a marker (top row and left
// column set), 3 the left half set.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct SkychutScene {
    std::vector<uint8_t> video = std::vector<uint8_t>(0x401, 0);
    std::vector<uint8_t> colour = std::vector<uint8_t>(0x400, 0);
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    uint8_t late_frame = 0;  // 0: none
    std::vector<std::pair<uint16_t, uint8_t>> late_pokes;
};

constexpr uint16_t SKYCHUT_NMIS = 0x0200, SKYCHUT_IRQS = 0x0202, SKYCHUT_IN0 = 0x0204, SKYCHUT_IN1 = 0x0205;

uint8_t skychut_char_pen(int code, int x, int y);
// The colour of pen 1 of colour code n (0-5) as 0xRRGGBB; pen 0 is black.
uint32_t skychut_rgb(int code);

RegionImages skychut_images(const GameEntry* game, const SkychutScene& s);

}  // namespace vt
