// Constant tables of the M6805 core: the cycles of every opcode (the HMOS
// parts' published counts; 0 for the 49 undefined opcodes) and N/Z by
// result. Everything here is data, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace m6805tab {

inline constexpr std::array<uint8_t, 256> cycles = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  // 0x00 BRSET/BRCLR
     7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  7,  // 0x10 BSET/BCLR
     4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  4,  // 0x20 branches
     6,  0,  0,  6,  6,  0,  6,  6,  6,  6,  6,  0,  6,  6,  0,  6,  // 0x30 direct
     4,  0,  0,  4,  4,  0,  4,  4,  4,  4,  4,  0,  4,  4,  0,  4,  // 0x40 A
     4,  0,  0,  4,  4,  0,  4,  4,  4,  4,  4,  0,  4,  4,  0,  4,  // 0x50 X
     7,  0,  0,  7,  7,  0,  7,  7,  7,  7,  7,  0,  7,  7,  0,  7,  // 0x60 ix1
     6,  0,  0,  6,  6,  0,  6,  6,  6,  6,  6,  0,  6,  6,  0,  6,  // 0x70 ix
     9,  6,  0, 11,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x80
     0,  0,  0,  0,  0,  0,  0,  2,  2,  2,  2,  2,  2,  2,  0,  2,  // 0x90
     2,  2,  2,  2,  2,  2,  2,  0,  2,  2,  2,  2,  0,  8,  2,  0,  // 0xA0 imm
     4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  7,  4,  5,  // 0xB0 dir
     5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  8,  5,  6,  // 0xC0 ext
     6,  6,  6,  6,  6,  6,  6,  7,  6,  6,  6,  6,  5,  9,  6,  7,  // 0xD0 ix2
     5,  5,  5,  5,  5,  5,  5,  6,  5,  5,  5,  5,  4,  8,  5,  6,  // 0xE0 ix1
     4,  4,  4,  4,  4,  4,  4,  5,  4,  4,  4,  4,  3,  7,  4,  5,  // 0xF0 ix
};

// The opcodes the chip leaves undefined: 0x31, 0x32, 0x35, 0x3B, 0x3E and the
// same columns of rows 4-7, 0x82, 0x84-0x96, 0x9E, 0xA7, 0xAC, 0xAF.
constexpr bool illegal(int op) {
    const int hi = op >> 4, lo = op & 15;
    if (hi >= 3 && hi <= 7) return lo == 1 || lo == 2 || lo == 5 || lo == 0xB || lo == 0xE;
    if (hi == 8) return lo == 2 || lo >= 4;
    if (hi == 9) return lo <= 6 || lo == 0xE;
    if (hi == 0xA) return lo == 7 || lo == 0xC || lo == 0xF;
    return false;
}

// N and Z of an 8-bit result.
constexpr std::array<uint8_t, 256> make_nz() {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++) t[r] = uint8_t((r & 0x80 ? 0x04 : 0) | (r == 0 ? 0x02 : 0));
    return t;
}
inline constexpr std::array<uint8_t, 256> nz_flags = make_nz();

}  // namespace m6805tab
