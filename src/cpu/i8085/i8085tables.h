// Constant tables of the 8080 and 8085A core: the flag bits and the cost of
// every opcode on each type, as the data sheets give them. Everything here is
// data, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace i8085tab {

// Flag bits of F. Bit 1 always reads 1, bits 3 and 5 always 0.
constexpr uint8_t SF = 0x80, ZF = 0x40, HF = 0x10, PF = 0x04, ONEF = 0x02, CF = 0x01;

// The states of each opcode. Conditional calls and returns are listed at
// their not-taken cost (conditional jumps too on the 8085A); the handlers add
// the extra states of a taken branch (`taken_*` below). RIM and SIM do nothing
// on the 8080; the undefined opcodes do nothing on either type.
inline constexpr std::array<uint8_t, 256> cycles_8080 = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     4, 10,  7,  5,  5,  5,  7,  4,  4, 10,  7,  5,  5,  5,  7,  4,  // 0x00
     8, 10,  7,  5,  5,  5,  7,  4,  7, 10,  7,  5,  5,  5,  7,  4,  // 0x10
     7, 10, 16,  5,  5,  5,  7,  4,  7, 10, 16,  5,  5,  5,  7,  4,  // 0x20
     4, 10, 13,  5, 10, 10, 10,  4,  7, 10, 13,  5,  5,  5,  7,  4,  // 0x30
     5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,  // 0x40
     5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,  // 0x50
     5,  5,  5,  5,  5,  5,  7,  5,  5,  5,  5,  5,  5,  5,  7,  5,  // 0x60
     7,  7,  7,  7,  7,  7,  7,  7,  5,  5,  5,  5,  5,  5,  7,  5,  // 0x70
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x80
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x90
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xA0
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xB0
     5, 10, 10, 10, 11, 11,  7, 11,  5, 10, 10,  4, 11, 17,  7, 11,  // 0xC0
     5, 10, 10, 10, 11, 11,  7, 11,  5,  4, 10, 10, 11,  4,  7, 11,  // 0xD0
     5, 10, 10, 18, 11, 11,  7, 11,  5,  5, 10,  4, 11,  4,  7, 11,  // 0xE0
     5, 10, 10,  4, 11, 11,  7, 11,  5,  5, 10,  4, 11,  4,  7, 11,  // 0xF0
};

inline constexpr std::array<uint8_t, 256> cycles_8085 = {
    //0  1   2   3   4   5   6   7   8   9   A   B   C   D   E   F
     4, 10,  7,  6,  4,  4,  7,  4,  4, 10,  7,  6,  4,  4,  7,  4,  // 0x00
     8, 10,  7,  6,  4,  4,  7,  4,  7, 10,  7,  6,  4,  4,  7,  4,  // 0x10
     4, 10, 16,  6,  4,  4,  7,  4,  7, 10, 16,  6,  4,  4,  7,  4,  // 0x20
     4, 10, 13,  6, 10, 10, 10,  4,  7, 10, 13,  6,  4,  4,  7,  4,  // 0x30
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x40
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x50
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x60
     7,  7,  7,  7,  7,  7,  5,  7,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x70
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x80
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0x90
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xA0
     4,  4,  4,  4,  4,  4,  7,  4,  4,  4,  4,  4,  4,  4,  7,  4,  // 0xB0
     6, 10,  7, 10,  9, 12,  7, 12,  6, 10,  7,  4,  9, 18,  7, 12,  // 0xC0
     6, 10,  7, 10,  9, 12,  7, 12,  6,  4,  7, 10,  9,  4,  7, 12,  // 0xD0
     6, 10,  7, 16,  9, 12,  7, 12,  6,  6,  7,  4,  9,  4,  7, 12,  // 0xE0
     6, 10,  7,  4,  9, 12,  7, 12,  6,  6,  7,  4,  9,  4,  7, 12,  // 0xF0
};

// Extra states of a taken conditional jump, call and return, per type.
struct TakenExtra {
    uint8_t jump, call, ret;
};
inline constexpr TakenExtra taken_8080 = {0, 6, 6};
inline constexpr TakenExtra taken_8085 = {3, 9, 6};

// Flags of a result: S, Z, P and the fixed bit 1.
constexpr std::array<uint8_t, 256> make_szp() {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; v++) {
        int ones = 0;
        for (int b = 0; b < 8; b++) ones += (v >> b) & 1;
        t[v] = uint8_t((v & SF) | (v == 0 ? ZF : 0) | ((ones & 1) == 0 ? PF : 0) | ONEF);
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> szp = make_szp();

}  // namespace i8085tab
