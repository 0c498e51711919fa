// Constant tables of the HuC6280 core: the cycles each opcode charges, the
// undefined opcodes, and the N and Z flags of a result.
//
// Cycles: the published HuC6280 counts. No mode pays for a page crossing.
// Branches are listed at their not-taken cost (2; BBR and BBS 6) and add 2
// when taken. The block transfers are listed at their fixed part (17) and add
// 6 per byte moved. In T mode ADC, AND, EOR and ORA cost 3 more; with D set
// ADC and SBC cost 1 more.
#pragma once
#include <array>
#include <cstdint>

namespace h6280tab {

inline constexpr std::array<uint8_t, 256> cycles = {
    //0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    8,  7, 3, 4, 6, 4, 6, 7, 3, 2, 2, 2, 7, 5, 7, 6,  // 0x00
    2,  7, 7, 4, 6, 4, 6, 7, 2, 5, 2, 2, 7, 5, 7, 6,  // 0x10
    7,  7, 3, 4, 4, 4, 6, 7, 4, 2, 2, 2, 5, 5, 7, 6,  // 0x20
    2,  7, 7, 2, 4, 4, 6, 7, 2, 5, 2, 2, 5, 5, 7, 6,  // 0x30
    7,  7, 3, 4, 8, 4, 6, 7, 3, 2, 2, 2, 4, 5, 7, 6,  // 0x40
    2,  7, 7, 5, 2, 4, 6, 7, 2, 5, 3, 2, 2, 5, 7, 6,  // 0x50
    7,  7, 2, 2, 4, 4, 6, 7, 4, 2, 2, 2, 7, 5, 7, 6,  // 0x60
    2,  7, 7, 17, 4, 4, 6, 7, 2, 5, 4, 2, 7, 5, 7, 6, // 0x70
    4,  7, 2, 7, 4, 4, 4, 7, 2, 2, 2, 2, 5, 5, 5, 6,  // 0x80
    2,  7, 7, 8, 4, 4, 4, 7, 2, 5, 2, 2, 5, 5, 5, 6,  // 0x90
    2,  7, 2, 7, 4, 4, 4, 7, 2, 2, 2, 2, 5, 5, 5, 6,  // 0xA0
    2,  7, 7, 8, 4, 4, 4, 7, 2, 5, 2, 2, 5, 5, 5, 6,  // 0xB0
    2,  7, 2, 17, 4, 4, 6, 7, 2, 2, 2, 2, 5, 5, 7, 6, // 0xC0
    2,  7, 7, 17, 2, 4, 6, 7, 2, 5, 3, 2, 2, 5, 7, 6, // 0xD0
    2,  7, 2, 17, 4, 4, 6, 7, 2, 2, 2, 2, 5, 5, 7, 6, // 0xE0
    2,  7, 7, 17, 2, 4, 6, 7, 2, 5, 4, 2, 2, 5, 7, 6, // 0xF0
};

// The 22 opcodes the chip leaves undefined: one-byte, two-cycle no-ops.
inline constexpr std::array<uint8_t, 22> undefined_opcodes = {
    0x0B, 0x1B, 0x2B, 0x33, 0x3B, 0x4B, 0x5B, 0x5C, 0x63, 0x6B, 0x7B,
    0x8B, 0x9B, 0xAB, 0xBB, 0xCB, 0xDB, 0xDC, 0xE2, 0xEB, 0xFB, 0xFC,
};

// N and Z of an 8-bit result.
constexpr std::array<uint8_t, 256> make_nz() {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++) t[r] = uint8_t(r == 0 ? 0x02 : (r & 0x80));
    return t;
}
inline constexpr std::array<uint8_t, 256> nz = make_nz();

// Extra cycles of a taken branch; of an ADC, AND, EOR or ORA in T mode; of an
// ADC or SBC in decimal mode; per byte of a block transfer; of an interrupt
// entry.
constexpr int32_t BRANCH_TAKEN_EXTRA = 2;
constexpr int32_t T_MODE_EXTRA = 3;
constexpr int32_t DECIMAL_EXTRA = 1;
constexpr int32_t BLOCK_PER_BYTE = 6;
constexpr int32_t INTERRUPT_CYCLES = 7;

// The timer counts in steps of 1024 cycles.
constexpr int32_t TIMER_STEP = 1024;

}  // namespace h6280tab
