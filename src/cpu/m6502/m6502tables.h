// Constant tables of the 6502 family core: the cycles each M6502 opcode
// charges on entry (the NMOS chip's published counts). The reading forms of
// abs,X, abs,Y and (zp),Y add one cycle when the index carries into the high
// byte; branches are listed at their not-taken cost and charge a taken branch
// themselves. Undefined opcodes are two-cycle no-ops.
#pragma once
#include <array>
#include <cstdint>

namespace m6502tab {

inline constexpr std::array<uint8_t, 256> cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    7, 6, 2, 2, 2, 3, 5, 2, 3, 2, 2, 2, 2, 4, 6, 2,  // 0x00
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0x10
    6, 6, 2, 2, 3, 3, 5, 2, 4, 2, 2, 2, 4, 4, 6, 2,  // 0x20
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0x30
    6, 6, 2, 2, 2, 3, 5, 2, 3, 2, 2, 2, 3, 4, 6, 2,  // 0x40
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0x50
    6, 6, 2, 2, 2, 3, 5, 2, 4, 2, 2, 2, 5, 4, 6, 2,  // 0x60
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0x70
    2, 6, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, 4, 4, 4, 2,  // 0x80
    2, 6, 2, 2, 4, 4, 4, 2, 2, 5, 2, 2, 2, 5, 2, 2,  // 0x90
    2, 6, 2, 2, 3, 3, 3, 2, 2, 2, 2, 2, 4, 4, 4, 2,  // 0xA0
    2, 5, 2, 2, 4, 4, 4, 2, 2, 4, 2, 2, 4, 4, 4, 2,  // 0xB0
    2, 6, 2, 2, 3, 3, 5, 2, 2, 2, 2, 2, 4, 4, 6, 2,  // 0xC0
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0xD0
    2, 6, 2, 2, 3, 3, 5, 2, 2, 2, 2, 2, 4, 4, 6, 2,  // 0xE0
    2, 5, 2, 2, 2, 4, 6, 2, 2, 4, 2, 2, 2, 4, 7, 2,  // 0xF0
};

// N and Z of an 8-bit result.
constexpr std::array<uint8_t, 256> make_nz() {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++) t[r] = uint8_t(r == 0 ? 0x02 : (r & 0x80));
    return t;
}
inline constexpr std::array<uint8_t, 256> nz = make_nz();

// Cycles of a branch: not taken, taken on the same page, taken across a page.
constexpr int32_t BRANCH_NOT_TAKEN = 2, BRANCH_TAKEN = 3, BRANCH_TAKEN_PAGE = 4;

// Cycles of an NMI or IRQ entry.
constexpr int32_t INTERRUPT_CYCLES = 7;

}  // namespace m6502tab
