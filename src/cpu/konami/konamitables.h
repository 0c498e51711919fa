// Constant tables of the Konami CPU: the base cycles of each main opcode
// (the execute loop charges them after the instruction; the postbyte's mode
// and a few instructions add their own) and the N/Z/V flags of 8-bit
// increments and decrements, which are the 6809's.
#pragma once
#include <array>
#include <cstdint>

#include "cpu/m6809/m6809tables.h"

inline constexpr std::array<uint8_t, 256> konami_cycle_table = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     1,  1,  1,  1,  1,  1,  1,  1,  4,  4,  4,  4,  5,  5,  5,  5,  // 0x00
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 0x10
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 0x20
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  3,  3,  7,  6,  // 0x30
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  4,  4,  3,  3,  4,  4,  // 0x40
     4,  4,  4,  4,  4,  4,  4,  4,  3,  3,  3,  3,  3,  1,  1,  1,  // 0x50
     3,  3,  3,  3,  3,  3,  3,  3,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x60
     3,  3,  3,  3,  3,  3,  3,  3,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x70
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  5,  // 0x80
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  6,  // 0x90
     2,  2,  2,  4,  4,  4,  4,  4,  2,  2,  2,  2,  3,  3,  2,  1,  // 0xA0
     3,  2,  2, 11, 22, 11,  2,  4,  3,  3,  3,  3,  3,  3,  3,  3,  // 0xB0
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  2,  2,  3,  2,  // 0xC0
     2,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 0xD0
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 0xE0
     1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  1,  // 0xF0
};

// By the 8-bit result: Z at 0x00, N and V at 0x80, N at 0x81-0xFF.
inline constexpr const std::array<uint8_t, 256>& konami_inc_flags = m6809tab::inc_flags;
// By the 8-bit result: Z at 0x00, V at 0x7F, N at 0x80-0xFF.
inline constexpr const std::array<uint8_t, 256>& konami_dec_flags = m6809tab::dec_flags;
