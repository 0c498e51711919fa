// Constant tables of the M6809 core: the base cycles of the page-1 opcodes
// (the loop charges them after the instruction's work), the whole cost of the
// page-2 and page-3 instructions (0 marks an undefined second byte), and the
// condition codes by result: N/Z/C of 8-bit values, the 8-bit arithmetic,
// ASL/ROL, and INC/DEC. Everything here is data, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace m6809tab {

// Page 1. Indexed forms add the postbyte's extra cycles, PSHS/PSHU and
// PULS/PULU add their registers, RTI adds 9 for an entire-state frame. The
// prefixes 0x10 and 0x11 cost nothing here: their pages charge the whole
// instruction.
inline constexpr std::array<uint8_t, 256> cycles_page1 = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     6,  2,  2,  6,  6,  2,  6,  6,  6,  6,  6,  2,  6,  6,  3,  6,  // 0x00
     0,  0,  2,  4,  2,  2,  5,  9,  2,  2,  3,  2,  3,  2,  8,  6,  // 0x10
     3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3,  // 0x20
     4,  4,  4,  4,  5,  5,  5,  5,  2,  5,  3,  6, 20, 11,  2, 19,  // 0x30
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 0x40
     2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  // 0x50
     6,  2,  2,  6,  6,  2,  6,  6,  6,  6,  6,  2,  6,  6,  3,  6,  // 0x60
     7,  2,  2,  7,  7,  2,  7,  7,  7,  7,  7,  2,  7,  7,  4,  7,  // 0x70
     2,  2,  2,  4,  2,  2,  2,  2,  2,  2,  2,  2,  4,  7,  3,  2,  // 0x80
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  7,  5,  5,  // 0x90
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  6,  7,  5,  5,  // 0xA0
     5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  5,  7,  8,  6,  6,  // 0xB0
     2,  2,  2,  4,  2,  2,  2,  2,  2,  2,  2,  2,  3,  2,  3,  3,  // 0xC0
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // 0xD0
     4,  4,  4,  6,  4,  4,  4,  4,  4,  4,  4,  4,  5,  5,  5,  5,  // 0xE0
     5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  5,  6,  6,  6,  6,  // 0xF0
};

// The 28 page-1 opcodes the chip leaves undefined: 2-cycle no-ops.
constexpr bool page1_illegal(int op) {
    switch (op) {
    case 0x01: case 0x02: case 0x05: case 0x0B: case 0x14: case 0x15: case 0x18: case 0x1B:
    case 0x38: case 0x3E: case 0x41: case 0x42: case 0x45: case 0x4B: case 0x4E: case 0x51:
    case 0x52: case 0x55: case 0x5B: case 0x5E: case 0x61: case 0x62: case 0x65: case 0x6B:
    case 0x71: case 0x72: case 0x75: case 0x7B:
        return true;
    default:
        return false;
    }
}

// Page 2 (prefix 0x10): whole instruction, prefix included. Long branches
// are listed not taken; a taken one costs 1 more. Indexed forms add the
// postbyte's extra cycles.
constexpr std::array<uint8_t, 256> make_cycles_page2() {
    std::array<uint8_t, 256> t{};
    for (int op = 0x21; op <= 0x2F; op++) t[op] = 5;
    t[0x3F] = 20;                                                  // SWI2
    t[0x83] = 5; t[0x93] = 7; t[0xA3] = 7; t[0xB3] = 8;            // CMPD
    t[0x8C] = 5; t[0x9C] = 7; t[0xAC] = 7; t[0xBC] = 8;            // CMPY
    t[0x8E] = 4; t[0x9E] = 6; t[0xAE] = 6; t[0xBE] = 7;            // LDY
    t[0x8F] = 4; t[0x9F] = 6; t[0xAF] = 6; t[0xBF] = 7;            // STY
    t[0xCE] = 4; t[0xDE] = 6; t[0xEE] = 6; t[0xFE] = 7;            // LDS
    t[0xCF] = 4; t[0xDF] = 6; t[0xEF] = 6; t[0xFF] = 7;            // STS
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_page2 = make_cycles_page2();

// Page 3 (prefix 0x11).
constexpr std::array<uint8_t, 256> make_cycles_page3() {
    std::array<uint8_t, 256> t{};
    t[0x3F] = 20;                                                  // SWI3
    t[0x83] = 5; t[0x93] = 7; t[0xA3] = 7; t[0xB3] = 8;            // CMPU
    t[0x8C] = 5; t[0x9C] = 7; t[0xAC] = 7; t[0xBC] = 8;            // CMPS
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_page3 = make_cycles_page3();

// N, Z and C of an 8-bit result by its unreduced 9-bit value (bit 8 is the
// carry or borrow): the 8-bit arithmetic and every N/Z update use it.
constexpr std::array<uint8_t, 512> make_nzc_flags() {
    std::array<uint8_t, 512> t{};
    for (int v = 0; v < 512; v++)
        t[v] = uint8_t((v & 0x80 ? 0x08 : 0) | ((v & 0xFF) == 0 ? 0x04 : 0) | (v & 0x100 ? 0x01 : 0));
    return t;
}
inline constexpr std::array<uint8_t, 512> nzc_flags = make_nzc_flags();

// H, N, Z, V and C of 8-bit addition and subtraction. The index is the
// unreduced result t (9 bits, bit 8 the carry or borrow) with bits 4 and 7
// of x = R XOR M XOR t (the carries into bits 4 and 7) at bits 9 and 12:
// H is the carry into bit 4, V the carry into bit 7 differing from the
// carry out. Subtraction leaves bit 9 clear, so it gets no H.
constexpr uint32_t arith_index(uint32_t t, uint32_t x) { return (t & 0x1FF) | ((x & 0x90) << 5); }
constexpr std::array<uint8_t, 0x1400> make_arith_flags() {
    std::array<uint8_t, 0x1400> f{};
    for (uint32_t i = 0; i < 0x1400; i++) {
        bool carry = i & 0x100, carry_into_7 = i & 0x1000;
        f[i] = uint8_t(nzc_flags[i & 0x1FF] | (i & 0x200 ? 0x20 : 0) | (carry != carry_into_7 ? 0x02 : 0));
    }
    return f;
}
inline constexpr std::array<uint8_t, 0x1400> arith_flags = make_arith_flags();

// N, Z, V and C of ASL and ROL by the 9-bit shifted value t: C is bit 8 and
// V = bit 7 XOR bit 6 of the operand, which are bits 8 and 7 of t.
constexpr std::array<uint8_t, 512> make_shift_left_flags() {
    std::array<uint8_t, 512> f{};
    for (uint32_t t = 0; t < 512; t++)
        f[t] = uint8_t(nzc_flags[t] | (((t >> 8) ^ (t >> 7)) & 1 ? 0x02 : 0));
    return f;
}
inline constexpr std::array<uint8_t, 512> shift_left_flags = make_shift_left_flags();

// N, Z and V after INC and DEC, by the 8-bit result: V when INC reaches
// 0x80 or DEC reaches 0x7F.
constexpr std::array<uint8_t, 256> make_incdec_flags(int overflow_at) {
    std::array<uint8_t, 256> t{};
    for (int r = 0; r < 256; r++)
        t[r] = uint8_t((r & 0x80 ? 0x08 : 0) | (r == 0 ? 0x04 : 0) | (r == overflow_at ? 0x02 : 0));
    return t;
}
inline constexpr std::array<uint8_t, 256> inc_flags = make_incdec_flags(0x80);
inline constexpr std::array<uint8_t, 256> dec_flags = make_incdec_flags(0x7F);

}  // namespace m6809tab
