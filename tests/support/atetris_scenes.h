// The Tetris test program and its ROM images, shared by the board tests and
// the benchmark: a 6502 program that sets colours, draws four cells, keeps a
// byte in the battery RAM, then loops reading the program bank window and both
// POKEYs' all-pots registers while its IRQ handler counts.
#pragma once
#include <cstdint>

#include "board_harness.h"

namespace vt {

constexpr uint16_t ATETRIS_IRQ_COUNT = 0x0310;  // 16 bits
constexpr uint16_t ATETRIS_ALLPOT0 = 0x0300;
constexpr uint16_t ATETRIS_ALLPOT1 = 0x0301;
constexpr uint16_t ATETRIS_NVRAM_SEEN = 0x0302;
constexpr uint16_t ATETRIS_BANK_BYTE = 0x0305;

// The ROM images of one of the five entries.
RegionImages atetris_images(const char* name);

}  // namespace vt
