// Constant tables of the Z80 core: the T-state cost of every opcode for the
// five decode pages and the DAA result table. Everything here is data, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace z80tab {

// Flag bits of F.
constexpr uint8_t SF = 0x80, ZF = 0x40, YF = 0x20, HF = 0x10, XF = 0x08, PF = 0x04, VF = 0x04, NF = 0x02, CF = 0x01;

// Unprefixed opcodes. Conditional jumps, calls and returns are listed at
// their not-taken cost; the handlers add the rest of a taken branch. RET and
// CALL nn carry only part of their cost here (4 and 10), their handlers add
// 6 and 7. The prefix bytes cost nothing here: the prefix page charges the
// whole instruction.
inline constexpr std::array<uint8_t, 256> cycles_op = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     4, 10,  7,  6,  4,  4,  7,  4,  4, 11,  7,  6,  4,  4,  7,  4,  // 0x00
     8, 10,  7,  6,  4,  4,  7,  4, 12, 11,  7,  6,  4,  4,  7,  4,  // 0x10
     7, 10, 16,  6,  4,  4,  7,  4,  7, 11, 16,  6,  4,  4,  7,  4,  // 0x20
     7, 10, 13,  6, 11, 11, 10,  4,  7, 11, 13,  6,  4,  4,  7,  4,  // 0x30
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x40
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x50
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x60
     7,  7,  7,  7,  7,  7,  4,  7,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x70
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x80
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x90
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xA0
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xB0
     5, 10, 10, 10, 10, 11,  7, 11,  5,  4, 10,  0, 10, 10,  7, 11,  // 0xC0
     5, 10, 10, 11, 10, 11,  7, 11,  5,  4, 10, 11, 10,  0,  7, 11,  // 0xD0
     5, 10, 10, 19, 10, 11,  7, 11,  5,  4, 10,  4, 10,  0,  7, 11,  // 0xE0
     5, 10, 10,  4, 10, 11,  7, 11,  5,  6, 10,  4, 10,  0,  7, 11,  // 0xF0
};

// CB page: the whole instruction including the prefix.
constexpr std::array<uint8_t, 256> make_cycles_cb() {
    std::array<uint8_t, 256> t{};
    for (int op = 0; op < 256; op++) {
        if ((op & 7) != 6) t[op] = 8;
        else t[op] = (op >= 0x40 && op < 0x80) ? 12 : 15;
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_cb = make_cycles_cb();

// ED page: the whole instruction including the prefix. RETN and RETI carry
// 8 here, their handlers add 6; a repeating block instruction adds 5 for
// every repetition.
constexpr std::array<uint8_t, 256> make_cycles_ed() {
    std::array<uint8_t, 256> t{};
    for (int op = 0; op < 256; op++) t[op] = 8;
    for (int op = 0x40; op < 0x80; op += 8) {
        t[op + 0] = 12;  // IN r,(C)
        t[op + 1] = 12;  // OUT (C),r
        t[op + 2] = 15;  // SBC/ADC HL,rr
        t[op + 3] = 20;  // LD (nn),rr / LD rr,(nn)
    }
    t[0x47] = 9; t[0x4F] = 9; t[0x57] = 9; t[0x5F] = 9;
    t[0x67] = 18; t[0x6F] = 18;
    for (int op : {0xA0, 0xA1, 0xA2, 0xA3, 0xA8, 0xA9, 0xAA, 0xAB,
                   0xB0, 0xB1, 0xB2, 0xB3, 0xB8, 0xB9, 0xBA, 0xBB})
        t[op] = 16;
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_ed = make_cycles_ed();

// DD and FD pages (one table for both): the whole instruction including the
// prefix; entries that are no index instruction cost the prefix alone (4) and
// then run the byte unprefixed at its own cost.
constexpr std::array<uint8_t, 256> make_cycles_xy() {
    std::array<uint8_t, 256> t{};
    for (int op = 0; op < 256; op++) t[op] = 4;
    for (int op : {0x09, 0x19, 0x29, 0x39, 0xE5}) t[op] = 15;
    for (int op : {0x21, 0xE1}) t[op] = 14;
    for (int op : {0x22, 0x2A}) t[op] = 20;
    for (int op : {0x23, 0x2B, 0xF9}) t[op] = 10;
    t[0xE9] = 8;
    for (int op : {0x34, 0x35, 0xE3}) t[op] = 23;
    for (int op : {0x36, 0x46, 0x4E, 0x56, 0x5E, 0x66, 0x6E, 0x7E, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75,
                   0x77, 0x86, 0x8E, 0x96, 0x9E, 0xA6, 0xAE, 0xB6, 0xBE})
        t[op] = 19;
    // IXH, IXL, IYH, IYL as registers: 8, the prefix and the plain opcode;
    // LD IXH,n and LD IXL,n: 11.
    for (int op : {0x24, 0x25, 0x2C, 0x2D, 0x44, 0x45, 0x4C, 0x4D, 0x54, 0x55, 0x5C, 0x5D,
                   0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6F,
                   0x7C, 0x7D, 0x84, 0x85, 0x8C, 0x8D, 0x94, 0x95, 0x9C, 0x9D, 0xA4, 0xA5, 0xAC, 0xAD,
                   0xB4, 0xB5, 0xBC, 0xBD})
        t[op] = 8;
    t[0x26] = t[0x2E] = 11;
    t[0xCB] = 0;
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_xy = make_cycles_xy();

// Which DD/FD entries are index instructions (the others drop the prefix).
constexpr std::array<bool, 256> make_xy_is_index() {
    std::array<bool, 256> t{};
    for (int op = 0; op < 256; op++) t[op] = cycles_xy[op] != 4;
    t[0xCB] = true;
    return t;
}
inline constexpr std::array<bool, 256> xy_is_index = make_xy_is_index();

// DD CB d op and FD CB d op: the whole instruction.
constexpr std::array<uint8_t, 256> make_cycles_xycb() {
    std::array<uint8_t, 256> t{};
    for (int op = 0; op < 256; op++) t[op] = (op >= 0x40 && op < 0x80) ? 20 : 23;
    return t;
}
inline constexpr std::array<uint8_t, 256> cycles_xycb = make_cycles_xycb();

constexpr uint8_t sz_of(int v) { return uint8_t((v == 0 ? ZF : (v & SF)) | (v & (YF | XF))); }
constexpr bool even_parity(int v) {
    int n = 0;
    for (int b = 0; b < 8; b++) n += (v >> b) & 1;
    return (n & 1) == 0;
}

// DAA: new AF for the index A + 256 * C + 512 * H + 1024 * N.
constexpr std::array<uint16_t, 2048> make_daa() {
    std::array<uint16_t, 2048> t{};
    for (int idx = 0; idx < 2048; idx++) {
        int a = idx & 0xFF, c = (idx >> 8) & 1, h = (idx >> 9) & 1, n = (idx >> 10) & 1;
        int corr = 0, c2 = 0;
        if (c || a > 0x99) { corr = 0x60; c2 = 1; }
        if (h || (a & 0x0F) > 9) corr |= 0x06;
        int a2 = (n ? a - corr : a + corr) & 0xFF;
        int h2 = n ? (h && (a & 0x0F) < 6) : ((a & 0x0F) > 9);
        int f = sz_of(a2) | (h2 ? HF : 0) | (even_parity(a2) ? PF : 0) | (n ? NF : 0) | c2;
        t[idx] = uint16_t((a2 << 8) | f);
    }
    return t;
}
inline constexpr std::array<uint16_t, 2048> daa_table = make_daa();

}  // namespace z80tab
