// Constant tables of the 6502 family core: the cycles each opcode charges on
// entry on the M6502 (below), the CMOS parts and the M6510's undocumented
// opcodes (further down), and the N and Z flags of a result.
//
// M6502: the NMOS chip's published counts. The reading forms of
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

// The cycles each 65C02 opcode charges on entry (the CMOS chip's published
// counts; the M65SC02 charges BSR at 0x63 itself). As for the M6502, the
// reading forms of abs,X, abs,Y and (zp),Y add one cycle across a page, and
// so do the shifts and rotates through abs,X; decimal ADC and SBC add one;
// branches charge themselves (BBR and BBS add theirs to these 5). The
// undefined opcodes are no-ops of the listed cost, except 0xCB and 0xDB,
// which stay the two-cycle undefined-opcode handler.
inline constexpr std::array<uint8_t, 256> cmos_cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    7, 6, 2, 1, 5, 3, 5, 5, 3, 2, 2, 1, 6, 4, 6, 5,  // 0x00
    2, 5, 5, 1, 5, 4, 6, 5, 2, 4, 2, 1, 6, 4, 6, 5,  // 0x10
    6, 6, 2, 1, 3, 3, 5, 5, 4, 2, 2, 1, 4, 4, 6, 5,  // 0x20
    2, 5, 5, 1, 4, 4, 6, 5, 2, 4, 2, 1, 4, 4, 6, 5,  // 0x30
    6, 6, 2, 1, 3, 3, 5, 5, 3, 2, 2, 1, 3, 4, 6, 5,  // 0x40
    2, 5, 5, 1, 4, 4, 6, 5, 2, 4, 3, 1, 8, 4, 6, 5,  // 0x50
    6, 6, 2, 1, 3, 3, 5, 5, 4, 2, 2, 1, 6, 4, 6, 5,  // 0x60
    2, 5, 5, 1, 4, 4, 6, 5, 2, 4, 4, 1, 6, 4, 6, 5,  // 0x70
    3, 6, 2, 1, 3, 3, 3, 5, 2, 2, 2, 1, 4, 4, 4, 5,  // 0x80
    2, 6, 5, 1, 4, 4, 4, 5, 2, 5, 2, 1, 4, 5, 5, 5,  // 0x90
    2, 6, 2, 1, 3, 3, 3, 5, 2, 2, 2, 1, 4, 4, 4, 5,  // 0xA0
    2, 5, 5, 1, 4, 4, 4, 5, 2, 4, 2, 1, 4, 4, 4, 5,  // 0xB0
    2, 6, 2, 1, 3, 3, 5, 5, 2, 2, 2, 2, 4, 4, 6, 5,  // 0xC0
    2, 5, 5, 1, 4, 4, 6, 5, 2, 4, 3, 2, 4, 4, 7, 5,  // 0xD0
    2, 6, 2, 1, 3, 3, 5, 5, 2, 2, 2, 1, 4, 4, 6, 5,  // 0xE0
    2, 5, 5, 1, 4, 4, 6, 5, 2, 4, 4, 1, 4, 4, 7, 5,  // 0xF0
};

// The cycles of the M6510's undocumented opcodes (0 in the slots it shares
// with the M6502). Its abs,X and abs,Y forms pay no page-crossing cycle; its
// (zp),Y forms do.
inline constexpr std::array<uint8_t, 256> undocumented_cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    0, 0, 0, 7, 2, 0, 0, 5, 0, 0, 0, 2, 2, 0, 0, 6,  // 0x00
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 4, 2, 0, 0, 4,  // 0x10
    0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 6,  // 0x20
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 4, 2, 0, 0, 4,  // 0x30
    0, 0, 0, 7, 2, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 6,  // 0x40
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 4, 2, 0, 0, 4,  // 0x50
    0, 0, 0, 7, 2, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 6,  // 0x60
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 4, 2, 0, 0, 4,  // 0x70
    2, 0, 2, 6, 0, 0, 0, 3, 0, 2, 0, 2, 0, 0, 0, 4,  // 0x80
    0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 5, 5, 0, 0, 6,  // 0x90
    0, 0, 0, 6, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 5,  // 0xA0
    0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 6,  // 0xB0
    0, 0, 2, 7, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 6,  // 0xC0
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 6, 2, 0, 0, 7,  // 0xD0
    0, 0, 2, 7, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 6,  // 0xE0
    0, 0, 0, 6, 2, 0, 0, 6, 0, 0, 2, 6, 2, 0, 0, 7,  // 0xF0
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
