// Constant tables of the 2650 core, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace s2650tab {

// Cycles of each opcode (one cycle is three clock periods), before any
// indirect address, which costs 2 more.
inline constexpr std::array<uint8_t, 256> cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0x00 LOD
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x10 SPSU SPSL RETC BCTR BCTA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0x20 EOR
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x30 REDC RETE BSTR BSTA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0x40 HALT AND
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x50 RRR REDE BRNR BRNA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0x60 IOR
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x70 REDD CPSU CPSL PPSU PPSL BSNR BSNA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0x80 ADD
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0x90 LPSU LPSL DAR BCFR ZBRR BCFA BXA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0xA0 SUB
    2, 2, 2, 2, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xB0 WRTC TPSU TPSL BSFR ZBSR BSFA BSXA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0xC0 NOP STR
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xD0 RRL WRTE BIRR BIRA
    2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,  // 0xE0 COM
    2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 0xF0 WRTD TMI BDRR BDRA
};

// Signed displacement of bits 6-0 of a relative operand.
inline constexpr std::array<int8_t, 256> displacement = [] {
    std::array<int8_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = int8_t((b & 0x40) ? (b & 0x3F) - 64 : (b & 0x3F));
    return t;
}();

// Condition code of a result byte in PSL position.
inline constexpr std::array<uint8_t, 256> cc = [] {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v) t[v] = uint8_t(v == 0 ? 0x00 : v < 0x80 ? 0x40 : 0x80);
    return t;
}();

}  // namespace s2650tab
