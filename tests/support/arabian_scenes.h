// Synthetic programs and ROM images for the Arabian board.
//
// The program copies its blocks in order (a one-byte block to 0xE000 sets
// the plane mask for the bitmap blocks after it), makes its pokes (blitter
// slots: byte 6 last), then writes its AY registers through ports 0xC800
// (address) and 0xCA00 (data), enables its interrupt and halts. Each IRQ
// counts (16 bits at 0xD000) and copies the addresses of `reads` to
// 0xD004 + i.
//
// Graphics: `groups[g]` are the four pixel values of group g, encoded into
// the ROM bytes g and g + 0x4000 as the board's video start expects them.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "board_harness.h"

namespace vt {

struct ArabianScene {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    std::vector<std::pair<uint16_t, uint8_t>> pokes;
    std::vector<std::pair<uint8_t, uint8_t>> ay;  // (register, value)
    std::vector<uint16_t> reads;
    std::vector<std::array<uint8_t, 4>> groups;
};

constexpr uint16_t ARABIAN_IRQS = 0xD000, ARABIAN_COPIES = 0xD004;

std::vector<uint8_t> arabian_program(const ArabianScene& s);
RegionImages arabian_images(const GameEntry* game, const ArabianScene& s);

}  // namespace vt
