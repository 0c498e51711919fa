// Constant tables of the I8039-family core: the PSW bits and the machine
// cycles of every opcode. Everything here is data, built at compile time.
#pragma once
#include <array>
#include <cstdint>

namespace i8039tab {

// PSW bits.
constexpr uint8_t C_FLAG = 0x80, A_FLAG = 0x40, F_FLAG = 0x20, B_FLAG = 0x10, ONE_BIT = 0x08;

// Machine cycles: 2 for the instructions with an immediate or address byte,
// for RET, RETR, JMPP, MOVP and MOVP3, and for every port or external-memory
// transfer; 1 for everything else, the undefined opcodes included.
inline constexpr std::array<uint8_t, 256> cycles = {
    //0 1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
     1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2, 2,  // 0x00
     1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x10
     1, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x20
     1, 1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 2, 2, 2, 2,  // 0x30
     1, 1, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x40
     1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x50
     1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x60
     1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x70
     2, 2, 1, 2, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2,  // 0x80
     2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2, 2,  // 0x90
     1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0xA0
     2, 2, 2, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2,  // 0xB0
     1, 1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0xC0
     1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0xD0
     1, 1, 1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2,  // 0xE0
     1, 1, 2, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0xF0
};

// The opcodes no instruction uses.
inline constexpr std::array<uint8_t, 26> undefined_opcodes = {
    0x01, 0x06, 0x0B, 0x22, 0x33, 0x38, 0x3B, 0x63, 0x66, 0x73, 0x82, 0x87, 0x8B,
    0x9B, 0xA2, 0xA6, 0xB7, 0xC0, 0xC1, 0xC2, 0xC3, 0xD6, 0xE0, 0xE1, 0xE2, 0xF3};

}  // namespace i8039tab
