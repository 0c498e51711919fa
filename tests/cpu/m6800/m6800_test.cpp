// The M6800 family core: instruction results with their flags and cycles on
// the three instruction sets, the frame (reset, NMI, IRQ1, registers,
// context, texts) and the execution loop (budgets, interrupt charging, the
// step after CLI/SEI/TAP, WAI, SLP, idle branches, zero-cost runs, TRAP).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/errorlog.h"
#include "cpu/m6800/m6800.h"
#include "cpu/m6800/m6800tables.h"
#include "m6800_machine.h"

using m6800test::M6800Machine;

namespace {

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

constexpr uint8_t C = M6800_C, V = M6800_V, Z = M6800_Z, N = M6800_N, I = M6800_I, H = M6800_H;
constexpr uint8_t CC0 = 0xC0;  // bits 6 and 7 always read as 1

// One row is one program with its starting state and the state it must leave. Only what a row
// lists is checked, so a register or byte that must stay unchanged has to be named in out or
// mem_out, as CMPB does with B = 0x80.
struct OpCase {
    const char* name;
    uint32_t type;
    std::vector<uint8_t> code;
    // Registers left out keep the value the new machine gives them. A row whose expected CC
    // depends on the incoming flags should therefore set M6800_CC here.
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    // The sum over all steps, not the cost of one instruction.
    int32_t cycles;
    // Counts slices, not instructions. CLI, SEI and TAP run the following instruction in the same
    // slice, so "TPA after TAP of 0x00" covers two instructions and 4 cycles with the default of
    // 1, while "TSX and TXS" needs 2.
    int steps = 1;
};

// One CPU type stands for each of the three instruction sets. The same opcode may behave
// differently between them: 0xFC adds a word to X on M00 and loads D on M03.
constexpr uint32_t M00 = CPU_M6800, M03 = CPU_M6803, HD = CPU_HD63701;

// Each case runs from 0x1000 on a machine without on-chip registers, one
// slice of one cycle per step, so the cycles are those of the instructions.
const OpCase op_cases[] = {
    // Shifts and rotates: V = N XOR C after the shift.
    {"LSRA of 0x01 with V clear sets V", M03, {0x44}, {{M6800_A, 0x01}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x00}, {M6800_CC, CC0 | Z | V | C}}, {}, 2},
    {"LSRA of 0x02 with V set clears V", M03, {0x44}, {{M6800_A, 0x02}, {M6800_CC, CC0 | V}}, {},
     {{M6800_A, 0x01}, {M6800_CC, CC0}}, {}, 2},
    {"ASRA of 0x81", M03, {0x47}, {{M6800_A, 0x81}, {M6800_CC, CC0}}, {}, {{M6800_A, 0xC0}, {M6800_CC, CC0 | N | C}},
     {}, 2},
    {"ASRB of 0x80: N without C sets V", M00, {0x57}, {{M6800_B, 0x80}, {M6800_CC, CC0}}, {},
     {{M6800_B, 0xC0}, {M6800_CC, CC0 | N | V}}, {}, 2},
    {"RORA of 0x01 with C", M03, {0x46}, {{M6800_A, 0x01}, {M6800_CC, CC0 | C}}, {},
     {{M6800_A, 0x80}, {M6800_CC, CC0 | N | C}}, {}, 2},
    {"ROR extended of 0x02 with C: N without C sets V", M00, {0x76, 0x20, 0x00}, {{M6800_CC, CC0 | C}},
     {{0x2000, 0x02}}, {{M6800_CC, CC0 | N | V}}, {{0x2000, 0x81}}, 6},
    {"LSR indexed of 0x01", M03, {0x64, 0x10}, {{M6800_X, 0x2000}, {M6800_CC, CC0}}, {{0x2010, 0x01}},
     {{M6800_CC, CC0 | Z | V | C}}, {{0x2010, 0x00}}, 6},
    {"ASLA of 0x40", M03, {0x48}, {{M6800_A, 0x40}, {M6800_CC, CC0}}, {}, {{M6800_A, 0x80}, {M6800_CC, CC0 | N | V}},
     {}, 2},
    {"ROLA of 0x80 without C", M03, {0x49}, {{M6800_A, 0x80}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x00}, {M6800_CC, CC0 | Z | V | C}}, {}, 2},
    {"LSRD of 0x0001", M03, {0x04}, {{M6800_A, 0x00}, {M6800_B, 0x01}, {M6800_CC, CC0}}, {},
     {{M6800_B, 0x00}, {M6800_CC, CC0 | Z | V | C}}, {}, 3},
    {"ASLD of 0x4000", HD, {0x05}, {{M6800_A, 0x40}, {M6800_B, 0x00}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x80}, {M6800_CC, CC0 | N | V}}, {}, 1},
    // NEG, COM, INC, DEC, TST, CLR.
    {"NEGA of 0x80", M03, {0x40}, {{M6800_A, 0x80}, {M6800_CC, CC0}}, {}, {{M6800_A, 0x80}, {M6800_CC, CC0 | N | V | C}},
     {}, 2},
    {"NEGA of 0", M03, {0x40}, {{M6800_A, 0x00}, {M6800_CC, CC0 | C | V}}, {}, {{M6800_A, 0x00}, {M6800_CC, CC0 | Z}},
     {}, 2},
    {"COMB of 0", M03, {0x53}, {{M6800_B, 0x00}, {M6800_CC, CC0 | V}}, {}, {{M6800_B, 0xFF}, {M6800_CC, CC0 | N | C}},
     {}, 2},
    {"INCA of 0x7F keeps C", M03, {0x4C}, {{M6800_A, 0x7F}, {M6800_CC, CC0 | C}}, {},
     {{M6800_A, 0x80}, {M6800_CC, CC0 | N | V | C}}, {}, 2},
    {"DECA of 0x80", M03, {0x4A}, {{M6800_A, 0x80}, {M6800_CC, CC0}}, {}, {{M6800_A, 0x7F}, {M6800_CC, CC0 | V}}, {}, 2},
    {"TST extended of 0x80 clears V and C", M00, {0x7D, 0x20, 0x00}, {{M6800_CC, CC0 | V | C}}, {{0x2000, 0x80}},
     {{M6800_CC, CC0 | N}}, {}, 6},
    {"CLR indexed", M00, {0x6F, 0x01}, {{M6800_X, 0x2000}, {M6800_CC, CC0 | N | V | C}}, {{0x2001, 0x55}},
     {{M6800_CC, CC0 | Z}}, {{0x2001, 0x00}}, 7},
    // Accumulator arithmetic.
    {"ADDA 0x7F + 0x01", M03, {0x8B, 0x01}, {{M6800_A, 0x7F}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x80}, {M6800_CC, CC0 | H | N | V}}, {}, 2},
    {"ADCA with carry out", M00, {0x99, 0x40}, {{M6800_A, 0xFF}, {M6800_CC, CC0 | C}}, {{0x0040, 0x00}},
     {{M6800_A, 0x00}, {M6800_CC, CC0 | H | Z | C}}, {}, 3},
    {"SUBA 0 - 1", M03, {0x80, 0x01}, {{M6800_A, 0x00}, {M6800_CC, CC0}}, {}, {{M6800_A, 0xFF}, {M6800_CC, CC0 | N | C}},
     {}, 2},
    {"SUBA keeps H", M03, {0x80, 0x01}, {{M6800_A, 0x10}, {M6800_CC, CC0 | H}}, {}, {{M6800_A, 0x0F}, {M6800_CC, CC0 | H}},
     {}, 2},
    {"SBCA with borrow to 0", M03, {0x82, 0x0F}, {{M6800_A, 0x10}, {M6800_CC, CC0 | C}}, {},
     {{M6800_A, 0x00}, {M6800_CC, CC0 | Z}}, {}, 2},
    {"CMPB 0x80 - 0x01 overflows", M03, {0xC1, 0x01}, {{M6800_B, 0x80}, {M6800_CC, CC0}}, {},
     {{M6800_B, 0x80}, {M6800_CC, CC0 | V}}, {}, 2},
    {"BITA keeps A and C", M03, {0x85, 0x80}, {{M6800_A, 0xF0}, {M6800_CC, CC0 | C | V}}, {},
     {{M6800_A, 0xF0}, {M6800_CC, CC0 | N | C}}, {}, 2},
    {"ABA", M00, {0x1B}, {{M6800_A, 0x08}, {M6800_B, 0x08}, {M6800_CC, CC0}}, {}, {{M6800_A, 0x10}, {M6800_CC, CC0 | H}},
     {}, 2},
    {"SBA", M00, {0x10}, {{M6800_A, 0x01}, {M6800_B, 0x02}, {M6800_CC, CC0}}, {}, {{M6800_A, 0xFF}, {M6800_CC, CC0 | N | C}},
     {}, 2},
    {"DAA after 0x19 + 0x28", M03, {0x8B, 0x28, 0x19}, {{M6800_A, 0x19}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x47}, {M6800_CC, CC0 | H}}, {}, 4, 2},
    {"DAA after 0x99 + 0x01", M00, {0x8B, 0x01, 0x19}, {{M6800_A, 0x99}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x00}, {M6800_CC, CC0 | Z | C}}, {}, 4, 2},
    {"DAA keeps a carry", M00, {0x19}, {{M6800_A, 0x00}, {M6800_CC, CC0 | C}}, {}, {{M6800_A, 0x60}, {M6800_CC, CC0 | C}},
     {}, 2},
    {"MUL 0x10 x 0x08", M03, {0x3D}, {{M6800_A, 0x10}, {M6800_B, 0x08}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x00}, {M6800_B, 0x80}, {M6800_CC, CC0 | C}}, {}, 10},
    {"MUL on the HD63701", HD, {0x3D}, {{M6800_A, 0xFF}, {M6800_B, 0xFF}, {M6800_CC, CC0 | Z}}, {},
     {{M6800_A, 0xFE}, {M6800_B, 0x01}, {M6800_CC, CC0 | Z}}, {}, 7},
    // 16-bit.
    {"ADDD 0x7FFF + 1", M03, {0xC3, 0x00, 0x01}, {{M6800_A, 0x7F}, {M6800_B, 0xFF}, {M6800_CC, CC0}}, {},
     {{M6800_A, 0x80}, {M6800_B, 0x00}, {M6800_CC, CC0 | N | V}}, {}, 4},
    {"SUBD direct 0 - 1", M03, {0x93, 0x40}, {{M6800_A, 0}, {M6800_B, 0}, {M6800_CC, CC0}}, {{0x40, 0x00}, {0x41, 0x01}},
     {{M6800_A, 0xFF}, {M6800_B, 0xFF}, {M6800_CC, CC0 | N | C}}, {}, 5},
    {"CPX of the M6800: high bytes alone", M00, {0x8C, 0x00, 0x01}, {{M6800_X, 0x8000}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0 | N}}, {}, 3},
    {"CPX of the M6800 keeps C", M00, {0x8C, 0x00, 0x02}, {{M6800_X, 0x0001}, {M6800_CC, CC0 | C}}, {},
     {{M6800_CC, CC0 | C}}, {}, 3},
    {"CPX of the M6800: overflow of the high bytes", M00, {0x8C, 0x01, 0x00}, {{M6800_X, 0x80FF}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0 | V}}, {}, 3},
    {"CPX of the M6800: Z from all 16 bits", M00, {0x8C, 0x12, 0x35}, {{M6800_X, 0x1234}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0}}, {}, 3},
    {"CPX of the M6803: 16-bit subtraction", M03, {0x8C, 0x00, 0x01}, {{M6800_X, 0x8000}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0 | V}}, {}, 4},
    {"CPX of the HD63701 borrows", HD, {0x8C, 0x00, 0x02}, {{M6800_X, 0x0001}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0 | N | C}}, {}, 3},
    {"LDX direct 0xFF reads 0x00FF and 0x0100", M00, {0xDE, 0xFF}, {{M6800_CC, CC0}}, {{0x00FF, 0x81}, {0x0100, 0x23}},
     {{M6800_X, 0x8123}, {M6800_CC, CC0 | N}}, {}, 4},
    {"LDX extended at 0xFFFF wraps", M00, {0xFE, 0xFF, 0xFF}, {{M6800_CC, CC0 | V}}, {{0xFFFF, 0x00}, {0x0000, 0x00}},
     {{M6800_X, 0x0000}, {M6800_CC, CC0 | Z}}, {}, 5},
    {"STD indexed", M03, {0xED, 0x02}, {{M6800_X, 0x2000}, {M6800_A, 0x12}, {M6800_B, 0x34}, {M6800_CC, CC0}}, {},
     {{M6800_CC, CC0}}, {{0x2002, 0x12}, {0x2003, 0x34}}, 5},
    {"LDS and STS extended", M00, {0x8E, 0x80, 0x00, 0xBF, 0x20, 0x00}, {{M6800_CC, CC0}}, {},
     {{M6800_S, 0x8000}, {M6800_CC, CC0 | N}}, {{0x2000, 0x80}, {0x2001, 0x00}}, 9, 2},
    {"INX to 0", M00, {0x08}, {{M6800_X, 0xFFFF}, {M6800_CC, CC0 | N}}, {}, {{M6800_X, 0}, {M6800_CC, CC0 | N | Z}}, {}, 4},
    {"DEX on the HD63701", HD, {0x09}, {{M6800_X, 0x0001}, {M6800_CC, CC0}}, {}, {{M6800_X, 0}, {M6800_CC, CC0 | Z}}, {}, 1},
    {"ABX adds B unsigned", M03, {0x3A}, {{M6800_X, 0xFFFF}, {M6800_B, 0x82}, {M6800_CC, CC0}}, {},
     {{M6800_X, 0x0081}, {M6800_CC, CC0}}, {}, 3},
    {"XGDX twice", HD, {0x18, 0x18}, {{M6800_X, 0x1234}, {M6800_A, 0x56}, {M6800_B, 0x78}, {M6800_CC, CC0 | Z}}, {},
     {{M6800_X, 0x1234}, {M6800_A, 0x56}, {M6800_B, 0x78}, {M6800_CC, CC0 | Z}}, {}, 4, 2},
    {"XGDX once", HD, {0x18}, {{M6800_X, 0x1234}, {M6800_A, 0x56}, {M6800_B, 0x78}}, {},
     {{M6800_X, 0x5678}, {M6800_A, 0x12}, {M6800_B, 0x34}}, {}, 2},
    {"ADXS with S = 0xFFFF reads 0x0000", HD, {0x12}, {{M6800_X, 0xFFF0}, {M6800_S, 0xFFFF}}, {{0x0000, 0x20}},
     {{M6800_X, 0x0010}, {M6800_S, 0xFFFF}}, {}, 0},
    // Transfers and the stack.
    {"TPA shows bits 6 and 7", M03, {0x07}, {{M6800_CC, 0x00}}, {}, {{M6800_A, 0xC0}}, {}, 2},
    {"TPA after TAP of 0x00", M03, {0x06, 0x07}, {{M6800_A, 0x00}}, {}, {{M6800_A, 0xC0}, {M6800_CC, 0xC0}}, {}, 4},
    {"TAB sets N and clears V", M00, {0x16}, {{M6800_A, 0x90}, {M6800_CC, CC0 | V | C}}, {},
     {{M6800_B, 0x90}, {M6800_CC, CC0 | N | C}}, {}, 2},
    {"TSX and TXS", M00, {0x30, 0x35}, {{M6800_S, 0x01FF}}, {}, {{M6800_X, 0x0200}, {M6800_S, 0x01FF}}, {}, 8, 2},
    {"PSHA then PULB", M00, {0x36, 0x33}, {{M6800_S, 0x01FF}, {M6800_A, 0x5A}}, {}, {{M6800_B, 0x5A}, {M6800_S, 0x01FF}},
     {{0x01FF, 0x5A}}, 8, 2},
    {"PSHX writes low then high", M03, {0x3C}, {{M6800_S, 0x01FF}, {M6800_X, 0x1234}}, {}, {{M6800_S, 0x01FD}},
     {{0x01FF, 0x34}, {0x01FE, 0x12}}, 4},
    {"PULX", HD, {0x38}, {{M6800_S, 0x01FD}}, {{0x01FE, 0x12}, {0x01FF, 0x34}}, {{M6800_X, 0x1234}, {M6800_S, 0x01FF}},
     {}, 4},
    {"PULA at S = 0xFFFF wraps", M00, {0x32}, {{M6800_S, 0xFFFF}}, {{0x0000, 0x77}}, {{M6800_A, 0x77}, {M6800_S, 0x0000}},
     {}, 4},
    {"BSR pushes the return address", M00, {0x8D, 0x10}, {{M6800_S, 0x01FF}}, {}, {{M6800_PC, 0x1012}, {M6800_S, 0x01FD}},
     {{0x01FF, 0x02}, {0x01FE, 0x10}}, 8},
    {"JSR indexed and RTS", M03, {0xAD, 0x10}, {{M6800_S, 0x01FF}, {M6800_X, 0x1000}}, {{0x1010, 0x39}},
     {{M6800_PC, 0x1002}, {M6800_S, 0x01FF}}, {}, 11, 2},
    {"JMP extended", M00, {0x7E, 0x23, 0x45}, {}, {}, {{M6800_PC, 0x2345}}, {}, 3},
    {"RTI pulls CC, B, A, X, PC", M03, {0x3B}, {{M6800_S, 0x01F8}},
     {{0x01F9, 0x15}, {0x01FA, 0xBB}, {0x01FB, 0xAA}, {0x01FC, 0x12}, {0x01FD, 0x34}, {0x01FE, 0x56}, {0x01FF, 0x78}},
     {{M6800_CC, 0xD5}, {M6800_B, 0xBB}, {M6800_A, 0xAA}, {M6800_X, 0x1234}, {M6800_PC, 0x5678}, {M6800_S, 0x01FF}}, {},
     10},
    {"SWI stacks and jumps through 0xFFFA", M00, {0x3F}, {{M6800_S, 0x01FF}, {M6800_A, 0xAA}, {M6800_B, 0xBB},
     {M6800_X, 0x1234}, {M6800_CC, 0x00}}, {{0xFFFA, 0x30}, {0xFFFB, 0x00}},
     {{M6800_PC, 0x3000}, {M6800_S, 0x01F8}, {M6800_CC, CC0 | I}},
     {{0x01FF, 0x01}, {0x01FE, 0x10}, {0x01FD, 0x34}, {0x01FC, 0x12}, {0x01FB, 0xAA}, {0x01FA, 0xBB}, {0x01F9, 0xC0}}, 12},
    // Branches.
    {"BRA +127", M00, {0x20, 0x7F}, {}, {}, {{M6800_PC, 0x1081}}, {}, 4},
    {"BHI not taken with Z", M03, {0x22, 0x10}, {{M6800_CC, CC0 | Z}}, {}, {{M6800_PC, 0x1002}}, {}, 3},
    {"BRN on the M6803 costs 3", M03, {0x21, 0x10}, {}, {}, {{M6800_PC, 0x1002}}, {}, 3},
    // Store-immediates and other zero-cost forms.
    {"STAA # writes its own operand", M03, {0x87, 0x00, 0x01}, {{M6800_A, 0x80}, {M6800_CC, CC0 | V}}, {},
     {{M6800_PC, 0x1003}, {M6800_CC, CC0 | N}}, {{0x1001, 0x80}}, 2, 2},
    {"STX # writes two bytes", M00, {0xCF, 0x00, 0x00}, {{M6800_X, 0x1234}}, {}, {{M6800_PC, 0x1003}},
     {{0x1001, 0x12}, {0x1002, 0x34}}, 0},
    {"STD # on the M6803", M03, {0xCD, 0x00, 0x00}, {{M6800_A, 0x00}, {M6800_B, 0x00}, {M6800_CC, CC0}}, {},
     {{M6800_PC, 0x1003}, {M6800_CC, CC0 | Z}}, {{0x1001, 0x00}, {0x1002, 0x00}}, 0},
    {"JSR direct on the M6800 costs nothing", M00, {0x9D, 0x40}, {{M6800_S, 0x01FF}}, {},
     {{M6800_PC, 0x0040}, {M6800_S, 0x01FD}}, {{0x01FF, 0x02}, {0x01FE, 0x10}}, 0},
    {"0xFC of the M6800 loop adds a word to X", M00, {0xFC, 0x20, 0x00}, {{M6800_X, 0xFFFF}, {M6800_CC, CC0 | H | N | V}},
     {{0x2000, 0x00}, {0x2001, 0x01}}, {{M6800_X, 0x0000}, {M6800_CC, CC0 | H | Z | C}, {M6800_PC, 0x1003}}, {}, 0},
    {"0xFC of the M6803 loads D", M03, {0xFC, 0x20, 0x00}, {{M6800_X, 0xFFFF}}, {{0x2000, 0x00}, {0x2001, 0x01}},
     {{M6800_X, 0xFFFF}, {M6800_A, 0x00}, {M6800_B, 0x01}}, {}, 5},
    {"0xFC after CLI on the M6800 does nothing", M00, {0x0E, 0xFC, 0x20}, {{M6800_X, 0x1111}, {M6800_CC, CC0 | I}},
     {{0x2000, 0x00}, {0x2001, 0x01}}, {{M6800_X, 0x1111}, {M6800_PC, 0x1002}, {M6800_CC, CC0}}, {}, 2},
    {"undefined 0x00 of the M6803", M03, {0x00}, {{M6800_CC, CC0}}, {}, {{M6800_PC, 0x1001}, {M6800_CC, CC0}}, {}, 0},
    {"undefined 0x83 of the M6800", M00, {0x83, 0x00}, {}, {}, {{M6800_PC, 0x1001}}, {}, 0},
    // HD63701 memory-immediate operations.
    {"AIM indexed with mask 0", HD, {0x61, 0x00, 0x05}, {{M6800_X, 0x2000}, {M6800_CC, CC0 | N | V | C}},
     {{0x2005, 0xFF}}, {{M6800_CC, CC0 | Z | C}}, {{0x2005, 0x00}}, 7},
    {"TIM direct with mask 0 writes nothing", HD, {0x7B, 0x00, 0x40}, {{M6800_CC, CC0 | N | V | C}}, {{0x0040, 0xFF}},
     {{M6800_CC, CC0 | Z | C}}, {{0x0040, 0xFF}}, 4},
    {"OIM direct", HD, {0x72, 0x81, 0x40}, {{M6800_CC, CC0}}, {{0x0040, 0x02}}, {{M6800_CC, CC0 | N}}, {{0x0040, 0x83}}, 6},
    {"EIM indexed", HD, {0x65, 0xFF, 0x00}, {{M6800_X, 0x2000}, {M6800_CC, CC0 | V}}, {{0x2000, 0xFF}},
     {{M6800_CC, CC0 | Z}}, {{0x2000, 0x00}}, 7},
};

// Runs each row on its own machine, so no flags, memory or owed cycles pass from one row to the
// next. Example: "DAA after 0x19 + 0x28" steps twice; ADDA gives 0x41 with H set, DAA adds 0x06 to
// reach 0x47, and 2 + 2 cycles make the expected 4.
TEST(M6800Instructions, ResultsFlagsAndCycles) {
    for (const OpCase& c : op_cases) {
        SCOPED_TRACE(c.name);
        M6800Machine m(c.type, false);
        // Code and data go straight into the RAM array rather than through the CPU's writes. The
        // data is stored second, so a mem_in byte at a code address would win; "JSR indexed and
        // RTS" uses mem_in to place its RTS at 0x1010.
        for (size_t i = 0; i < c.code.size(); i++) m.ram[0x1000 + i] = c.code[i];
        for (auto [addr, v] : c.mem_in) m.ram[addr] = v;
        for (auto [n, v] : c.in) m.set(n, v);
        m.cpu->set_pc(0x1000);
        int32_t cycles = 0;
        // A budget of 0 still runs one instruction and then returns what it cost. That is why
        // zero-cost rows end after their single step instead of running on into the next bytes.
        for (int s = 0; s < c.steps; s++) cycles += m.cpu->execute(0);
        // Whole registers are compared, so an expected CC has to include the two fixed bits. A row
        // that leaves out CC0 from its expected CC would fail even with the right flags.
        for (auto [n, v] : c.out) EXPECT_EQ(m.reg(n), v) << "register " << n;
        for (auto [addr, v] : c.mem_out) EXPECT_EQ(m.ram[addr], v) << "address " << addr;
        EXPECT_EQ(cycles, c.cycles);
    }
}

// Every conditional branch against every combination of N, Z, V and C, by
// the data sheet's conditions.
TEST(M6800Instructions, BranchConditions) {
    // The range takes in 0x20, which always branches, and 0x21, which never does, so the sixteen
    // entries of expected line up with the low four bits of the opcode.
    for (uint8_t op = 0x20; op <= 0x2F; op++) {
        for (int f = 0; f < 16; f++) {
            // The bits of f lie as they do in the condition code register (C 1, V 2, Z 4, N 8), so
            // f can be written to M6800_CC below without any conversion.
            bool c = f & 1, v = f & 2, z = f & 4, n = f & 8;
            // Even and odd entries are a condition and its opposite. Example: opcode 0x2E is entry
            // 14, "not Z and N equal to V"; with f = 10 both N and V are set and Z is clear, so
            // the branch is taken.
            bool expected[16] = {true,  false, !(c || z), c || z, !c, c,          !z,           z,
                                 !v,    v,     !n,        n,      n == v, n != v, !z && n == v, z || n != v};
            M6800Machine m(CPU_M6803, false);
            // load stores the bytes and also leaves the PC at the first of them, which is why the
            // tests using it need no set_pc. poke changes memory alone.
            m.load(0x1000, {op, 0x10});
            m.set(M6800_CC, uint32_t(f));
            m.step();
            // The offset counts from the instruction after the branch: 0x1000 + 2 + 0x10 = 0x1012
            // when taken, 0x1002 when not.
            EXPECT_EQ(m.reg(M6800_PC), expected[op & 15] ? 0x1012u : 0x1002u) << std::hex << int(op) << " flags " << f;
        }
    }
}

// The MC6800 and MC6801 clear a location as they modify one: read, then
// write (their cycle-by-cycle tables group CLR with ASL, COM and the rest).
// The HD6301's five-cycle CLR writes without reading. Seen on the counter's
// high byte: its read clears TOF once the status register has shown it.
TEST(M6800Instructions, ClrReadsItsLocationOnTheMotorolaParts) {
    struct Row {
        uint32_t type;
        bool reads;
        int32_t cycles;
    };
    for (Row row : {Row{CPU_M6800, true, 6}, Row{CPU_M6803, true, 6}, Row{CPU_HD63701, false, 5}}) {
        SCOPED_TRACE(row.type);
        // Leaving out the second argument keeps the on-chip registers, which this test needs:
        // address 0x0009 must reach the counter and not plain RAM.
        M6800Machine m(row.type);
        m.load(0x1000, {0x7F, 0x00, 0x09});  // CLR $0009
        // context() hands back a copy. Changes to it reach the core only through set_context, and
        // it must be fetched again after a step to see the new state.
        M6800Context c = m.context();
        c.tcsr = 0x20;  // TOF, already seen through a status read
        c.unread_flags = 0;
        m.set_context(c);
        EXPECT_EQ(m.step(), row.cycles);
        c = m.context();
        EXPECT_EQ(c.tcsr & 0x20, row.reads ? 0 : 0x20);
        // The write sets the counter to 0xFFF8 before the instruction's own cycles are added. With
        // 6 cycles it ends at 0xFFFE, and with the 5 of the HD63701 at 0xFFFD.
        EXPECT_EQ(c.counter & 0xFFFF, 0xFFF8u + uint32_t(row.cycles)) << "the write presets the counter";
    }
}

// A few counts of each table, from the data sheets.
TEST(M6800Tables, CycleCountsAndUndefinedOpcodes) {
    using namespace m6800tab;
    // A 0 covers both an opcode the set lacks and one that runs without cost. On the M6800, 0x9D
    // is 0 here, yet the instruction table above shows it jumping and stacking a return address.
    struct Count {
        uint8_t op;
        uint8_t m6800, m6803, hd63701;
    };
    const Count counts[] = {{0x3B, 10, 10, 10}, {0x3F, 12, 12, 12}, {0x3E, 9, 9, 9},  {0x3D, 0, 10, 7},
                            {0x3C, 0, 4, 5},    {0x08, 4, 3, 1},    {0x20, 4, 3, 3},  {0xAD, 8, 6, 5},
                            {0xBD, 9, 6, 6},    {0x6E, 4, 3, 3},    {0x8C, 3, 4, 3},  {0x1A, 0, 0, 4},
                            {0x61, 0, 0, 7},    {0x7B, 0, 0, 4},    {0x9D, 0, 5, 5},  {0x21, 0, 3, 3}};
    for (const Count& c : counts) {
        EXPECT_EQ(cycles_m6800[c.op], c.m6800) << std::hex << int(c.op);
        EXPECT_EQ(cycles_m6803[c.op], c.m6803) << std::hex << int(c.op);
        EXPECT_EQ(cycles_hd63701[c.op], c.hd63701) << std::hex << int(c.op);
    }
    // defined_ops holds one row of 256 entries per instruction set, and the set constants index
    // the same rows, so they must stay within 0 to 2. The totals mean 203, 225 and 237 opcodes are
    // defined.
    int undefined[3] = {0, 0, 0};
    for (int v = 0; v < 3; v++)
        for (int op = 0; op < 256; op++) undefined[v] += !defined_ops[v][op];
    EXPECT_EQ(undefined[M6800_SET], 53);
    EXPECT_EQ(undefined[M6803_SET], 31);
    EXPECT_EQ(undefined[HD63701_SET], 19);
}

// ---------------------------------------------------------------------------
// The frame.

TEST(M6800Frame, ResetLoadsTheVectorAndKeepsTheRegisters) {
    // Every value that reset could touch is first given something different from its expected
    // result, so a field that reset forgets, or one it clears by mistake, shows up in the checks
    // below.
    M6800Machine m(CPU_M6803);
    m.set(M6800_A, 0x12);
    m.set(M6800_X, 0x3456);
    m.set(M6800_CC, 0x00);
    m.poke(0xFFFE, {0xE0, 0x00});
    M6800Context c = m.context();
    c.ram_control = 0x01;
    c.port1_out = 0x5A;
    c.counter = 0x1234;
    c.tcsr = 0xFF;
    m.set_context(c);
    m.cpu->reset(nullptr);
    c = m.context();
    EXPECT_EQ(m.reg(M6800_PC), 0xE000u);
    EXPECT_EQ(m.cc(), CC0 | I);
    EXPECT_EQ(m.reg(M6800_A), 0x12u);
    EXPECT_EQ(m.reg(M6800_X), 0x3456u);
    // Reset sets bit 0x40 of the RAM control value and keeps the rest, so 0x01 becomes 0x41. An
    // assignment of 0x40 would fail here.
    EXPECT_EQ(c.ram_control, 0x41);
    EXPECT_EQ(c.port1_out, 0x5A);
    EXPECT_EQ(c.counter, 0u);
    EXPECT_EQ(c.tcsr, 0);
    // With the counter at 0, both timer events lie at 0xFFFF. The wait tests further down build on
    // this: they move only the counter and expect the first compare and overflow together at that
    // position.
    EXPECT_EQ(c.compare_pos, 0xFFFFu);
    EXPECT_EQ(c.overflow_pos, 0xFFFFu);
}

// The entry happens inside set_nmi_line, not in the next slice. Each entry stacks seven bytes, so
// S goes from 0x01FF to 0x01F8 and, after the second, to 0x01F1.
TEST(M6800Frame, NmiIsTakenOncePerAssertion) {
    M6800Machine m(CPU_M6802, false);
    m.poke(0xFFFC, {0x30, 0x00});
    m.set(M6800_S, 0x01FF);
    m.cpu->set_pc(0x1000);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6800_PC), 0x3000u);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    // The line is already high, so this call must not enter again. Only a change from 0 to 1
    // counts, which the next two calls produce.
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6800_S), 0x01F1u);
    // Two entries between slices: 24 cycles charged at the next slice start.
    m.poke(0x3000, {0x01});
    EXPECT_EQ(m.step(), 24 + 2);
}

// The acknowledge callback is a plain function without a context argument, so its record lives in
// these two variables. A test using it has to set ack_count back to 0 first.
int32_t ack_lines[4];
int ack_count = 0;
int32_t record_ack(int32_t line) {
    // The array bound limits only what is stored. The count goes on rising, so surplus
    // acknowledgements still fail a check on ack_count.
    if (ack_count < 4) ack_lines[ack_count] = line;
    ack_count++;
    return 0;
}

TEST(M6800Frame, Irq1WaitsForCliAndTheInstructionAfterIt) {
    M6800Machine m(CPU_M6803, false);
    ack_count = 0;
    m.cpu->set_irq_callback(record_ack);
    m.poke(0xFFF8, {0x40, 0x00});
    m.load(0x1000, {0x0E, 0x01, 0x01});  // CLI; NOP; NOP
    m.set(M6800_S, 0x01FF);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(M6800_PC), 0x1000u) << "I is set after reset";
    EXPECT_EQ(ack_count, 0);
    // CLI, the NOP after it, then the entry; CLI's cycles are charged last.
    EXPECT_EQ(m.step(), 2 + 2 + 12);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
    EXPECT_EQ(m.peek16(0x01FE), 0x1002) << "stacked PC points after the NOP";
    // CC is the last of the seven bytes pushed, so with S starting at 0x01FF it lands at 0x01F9,
    // just above the final S of 0x01F8.
    EXPECT_EQ(m.ram[0x01F9], CC0) << "stacked CC with I clear";
    EXPECT_EQ(ack_count, 1);
    EXPECT_EQ(ack_lines[0], 0);
}

TEST(M6800Frame, SeiRunsTheNextInstructionAndTakesNothing) {
    M6800Machine m(CPU_M6803, false);
    m.load(0x1000, {0x0F, 0x01});
    m.cpu->set_irq_line(0, 1);
    m.set(M6800_CC, CC0);  // register writes check nothing
    EXPECT_EQ(m.step(), 4);
    EXPECT_EQ(m.reg(M6800_PC), 0x1002u);
    EXPECT_EQ(m.cc() & I, I);
}

// The hand-made frame holds CC = 0x00, so RTI itself unmasks the request. Its seven pulls bring S
// from 0x01F8 to 0x01FF and the entry pushes seven again, which is why S ends where it began.
// Unlike after CLI, no instruction runs in between.
TEST(M6800Frame, RtiWithIClearEntersAPendingIrqAtOnce) {
    M6800Machine m(CPU_M6800, false);
    m.poke(0xFFF8, {0x40, 0x00});
    m.load(0x1000, {0x3B});
    m.poke(0x01F9, {0x00, 0xBB, 0xAA, 0x12, 0x34, 0x20, 0x00});
    m.set(M6800_S, 0x01F8);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 10 + 12);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    EXPECT_EQ(m.peek16(0x01FE), 0x2000) << "the pulled PC is stacked again";
}

TEST(M6800Frame, Registers) {
    M6800Machine m(CPU_M6803, false);
    m.set(M6800_S, 0x0200);
    m.poke(0x0200, {0x12, 0x34, 0x56, 0x78});
    // Negative register numbers from -2 down read words from the stack, starting at the byte S
    // points to: -2 gives the word at 0x0200 and -3 the one at 0x0202, high byte first.
    EXPECT_EQ(m.reg(-2), 0x1234u);
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xABCD);
    EXPECT_EQ(m.peek16(0x0202), 0xABCD);
    // A word at 0xFFFF would run past the end of memory. Such a stack slot reads as 0 and a write
    // to it is dropped whole, so the byte at 0xFFFF keeps its 0x11.
    m.set(M6800_S, 0xFFFF);
    m.ram[0xFFFF] = 0x11;
    EXPECT_EQ(m.reg(-2), 0u);
    m.set(-2, 0x2222);
    EXPECT_EQ(m.ram[0xFFFF], 0x11);
    m.set(M6800_CC, 0x15);
    EXPECT_EQ(m.reg(M6800_CC), 0xD5u) << "bits 6 and 7 read as 1";
    // A number without a register behind it ignores writes and reads as 0.
    m.set(7, 0x55);
    EXPECT_EQ(m.reg(7), 0u);
    m.set(M6800_PC, 0x12345);
    EXPECT_EQ(m.reg(M6800_PC), 0x2345u);
    m.load(0x1000, {0x01});
    m.step();
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x1000u);
    m.set(M6800_IRQ_STATE, 1);
    EXPECT_EQ(m.reg(M6800_IRQ_STATE), 1u);
}

// The bank and the region hold different opcodes at 0x8000, so the register that grows tells where
// the opcode was fetched from: B for the region, A for the bank.
TEST(M6800Frame, SetRegisterPcKeepsTheOpcodeBaseAndSetPcMovesIt) {
    // 0x8000-0xFFFF is a bank whose memory differs from the region's.
    static uint8_t bank[0x8000 + 0x40000];
    // Reads above 0x8000 go to the bank while writes go to RAM everywhere. The empty last entry
    // ends each table. Both tables are static, so they outlive the machine that is given them.
    static const ReadRange rmap[] = {{0x8000, 0xFFFF, MAP_BANK1}, {0x0000, 0x7FFF, MAP_RAM}, {}};
    static const WriteRange wmap[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
    M6800Machine m(CPU_M6800, false);
    m.drv.cpu[0].read_map = rmap;
    m.drv.cpu[0].write_map = wmap;
    // The machine built its memory handlers from its own maps, so after the maps are replaced the
    // memory system has to be torn down, set up again and the CPU's context selected. Only then is
    // the bank pointer set.
    memory_system_free();
    memory_system_init();
    switch_memory_context(0);
    // The bank starts 0x20000 bytes into the array. A base of the form "bank minus 0x8000", to be
    // indexed by the full address, therefore still points inside the array.
    uint8_t* bank_base = bank + 0x20000;
    set_memory_bank(1, bank_base);
    bank_base[0] = 0x4C;       // INCA in the bank at 0x8000
    m.ram[0x8000] = 0x5C;      // INCB in the region behind it
    m.load(0x1000, {0x01});
    m.set(M6800_A, 0);
    m.set(M6800_B, 0);
    m.set(M6800_PC, 0x8000);   // the opcode base still points at the region
    m.step();
    EXPECT_EQ(m.reg(M6800_B), 1u);
    // Same address as before, but set_pc also looks up where opcodes for it come from, so the next
    // fetch sees the bank's INCA.
    m.cpu->set_pc(0x8000);
    m.step();
    EXPECT_EQ(m.reg(M6800_A), 1u);
}

TEST(M6800Frame, ContextAndTexts) {
    M6800Machine m(CPU_HD63701, false);
    // With no buffer, get_context copies nothing and only reports the size a caller has to
    // provide.
    uint32_t size = m.cpu->get_context(nullptr);
    EXPECT_EQ(size, sizeof(M6800Context));
    // set_context with no buffer still checks the lines.
    m.poke(0xFFF8, {0x40, 0x00});
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_reg(M6800_CC, 0xC0);
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);

    m.set(M6800_PC, 0x1234);
    m.set(M6800_CC, 0x2B);
    // describe returns a pointer into one of sixteen buffers used in turn, so a text lasts only
    // until sixteen more have been written. Adding or removing a call here that fills a buffer
    // shifts the count and breaks the last two checks on first.
    const char* first = m.cpu->describe(nullptr, M6800_PC);
    EXPECT_STREQ(first, "PC:1234");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "??H.N.VC");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6800_CC), "CC:EB");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "HD63701");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FAMILY), "Motorola 6800");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_SOURCE), "cpu/m6800/m6800");
    EXPECT_STREQ(m.cpu->describe(nullptr, 7), "");
    const char* layout = m.cpu->describe(nullptr, CORE_TEXT_REG_LAYOUT);
    EXPECT_EQ(std::string(layout), std::string("\x01\x02\x06\x03\x04\x05\xFF\x07\x08\x09"));
    // Sixteen texts later the first buffer is reused.
    for (int k = 0; k < 10; k++) m.cpu->describe(nullptr, M6800_A);
    EXPECT_STREQ(first, "PC:1234");
    m.cpu->describe(nullptr, M6800_B);
    EXPECT_STREQ(first, "B:00") << "the seventeenth text";
    // The order has to follow the CPU type constants from CPU_M6800 to CPU_HD63701, because the
    // loop turns the type into an index by subtracting the first.
    const char* names[] = {"M6800", "M6801", "M6802", "M6803", "M6808", "HD63701"};
    for (uint32_t t = CPU_M6800; t <= CPU_HD63701; t++)
        EXPECT_STREQ(cpu_type_table[t]->describe(nullptr, CORE_TEXT_NAME), names[t - CPU_M6800]);
    char text[16];
    // 0x8E is the first byte of the three-byte LDS, yet the expected result is length 1 and the
    // bare byte: the text is a plain hex dump for this build of the core, whichever type is asked.
    m.ram[0x1234] = 0x8E;
    EXPECT_EQ(m.cpu->disassemble(text, 0x1234), 1);
    EXPECT_STREQ(text, "$8E");
    EXPECT_EQ(cpu_type_table[CPU_M6800]->disassemble(text, 0x1234), 1);
    EXPECT_STREQ(text, "$8E");
}

// ---------------------------------------------------------------------------
// The execution loop.

TEST(M6800Loop, BudgetsAndOvershoot) {
    M6800Machine m(CPU_M6803, false);
    m.load(0x1000, {0x01, 0x01});
    EXPECT_EQ(m.run(0), 2) << "a budget of 0 runs one instruction";
    EXPECT_EQ(m.run(-5), 2);
    // RTS pulls its own address, 0x1000, from the stack. Its 5 cycles overrun the budget of 3, and
    // icount keeps the excess as -2 instead of being cut off at 0.
    m.set(M6800_S, 0x01FD);
    m.poke16(0x01FE, 0x1000);
    m.load(0x1000, {0x39});  // RTS, 5 cycles
    EXPECT_EQ(m.run(3), 5);
    EXPECT_EQ(*m.cpu->icount, -2);
}

// Each CLI runs its successor before the lines are checked, and a second CLI passes that on. The
// entry comes after the NOP, so the stacked PC is 0x1003 and the slice costs 2 + 2 + 2 + 12 = 18
// cycles.
TEST(M6800Loop, CliChainsTakeTheInterruptInTheInnermostStep) {
    M6800Machine m(CPU_M6803, false);
    m.poke(0xFFF8, {0x40, 0x00});
    m.load(0x1000, {0x0E, 0x0E, 0x01, 0x01});  // CLI; CLI; NOP
    m.set(M6800_S, 0x01FF);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 2 + 2 + 2 + 12);
    EXPECT_EQ(m.peek16(0x01FE), 0x1003);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
}

// The line stays raised through both halves. A = 0x10 sets I, so TAP and the NOP take 4 cycles
// without an entry; A = 0x00 clears it, and the 12 cycles of the entry follow the NOP.
TEST(M6800Loop, TapActsLikeCliOrSei) {
    M6800Machine m(CPU_M6800, false);
    m.poke(0xFFF8, {0x40, 0x00});
    m.set(M6800_S, 0x01FF);
    m.cpu->set_irq_line(0, 1);
    m.load(0x1000, {0x06, 0x01});
    m.set(M6800_A, 0x10);
    EXPECT_EQ(m.step(), 4);
    EXPECT_EQ(m.reg(M6800_PC), 0x1002u);
    m.load(0x1000, {0x06, 0x01});
    m.set(M6800_A, 0x00);
    EXPECT_EQ(m.step(), 4 + 12);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
}

// Memory full of CLI (vectors included) keeps the host stack flat and the
// slice ends.
TEST(M6800Loop, LongRunsOfCliNeedNoDeepStack) {
    for (uint32_t type : {CPU_M6800, CPU_M6803, CPU_HD63701}) {
        M6800Machine m(type, false);
        std::memset(m.ram, 0x0E, 0x10000);
        m.cpu->reset(nullptr);
        m.cpu->set_irq_line(0, 1);
        // On the HD63701 a CLI costs 1 cycle, so this budget allows up to 200000 of them in a row.
        // A core that called itself once for each would go that deep.
        EXPECT_GE(m.run(200000), 200000);
    }
}

// Undefined opcodes, store-immediates and TRAP chains cost nothing; a slice
// over memory of 0x00 bytes still ends, on every row.
TEST(M6800Loop, ZeroCostRunsEndTheSlice) {
    for (uint32_t type = CPU_M6800; type <= CPU_HD63701; type++) {
        SCOPED_TRACE(type);
        M6800Machine m(type, false);
        m.poke(0xFFFE, {0x00, 0x00});
        m.cpu->reset(nullptr);
        EXPECT_EQ(m.reg(M6800_PC), 0u);
        // Opcode 0x00 adds nothing to the cycle count on any of these types, so the loop has to
        // use up the budget by some other means. The second run checks that the state left by the
        // first does not stop this.
        int32_t used = m.run(100000);
        EXPECT_GE(used, 100000);
        used = m.run(100000);
        EXPECT_GE(used, 100000);
    }
    // JSR direct to itself on the M6800.
    M6800Machine m(CPU_M6808, false);
    // The instruction at 0x0040 jumps to 0x0040 and costs 0 on this type, so it never uses up the
    // budget by itself.
    m.load(0x0040, {0x9D, 0x40});
    EXPECT_GE(m.run(5000), 5000);
}

TEST(M6800Loop, WaiWithAPendingIrqStacksOnce) {
    M6800Machine m(CPU_M6803, false);
    m.poke(0xFFF8, {0x40, 0x00});
    m.poke(0x4000, {0x01});
    m.load(0x1000, {0x3E});
    m.set(M6800_S, 0x01FF);
    m.set(M6800_CC, CC0 | I);
    m.cpu->set_irq_line(0, 1);
    m.set(M6800_CC, CC0);
    // WAI (9) with the entry out of the wait (4), then the NOP at the vector.
    EXPECT_EQ(m.run(11), 9 + 2 + 4);
    // One frame of seven bytes, pushed by WAI itself; an entry that stacked again would leave
    // 0x01F1. WAI and the entry, 9 + 4, already exceed the budget of 11, so the NOP at the vector
    // runs only because the 4 are charged afterwards.
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    EXPECT_EQ(m.reg(M6800_PC), 0x4001u);
    EXPECT_EQ(m.peek16(0x01FE), 0x1001);
}

TEST(M6800Loop, WaiWithIBlockedIdlesWholeSlices) {
    M6800Machine m(CPU_M6800, false);
    m.load(0x1000, {0x3E, 0x01});
    m.set(M6800_S, 0x01FF);
    // Nothing can end the wait, so the whole budget is idled away and WAI's own 9 cycles come on
    // top. In the next slice no instruction runs, and the result is exactly the budget.
    EXPECT_EQ(m.run(1000), 1000 + 9);
    EXPECT_EQ(m.reg(M6800_PC), 0x1001u);
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.reg(M6800_PC), 0x1001u);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    // An interrupt entry ends the wait: 4 cycles, nothing stacked again.
    m.poke(0xFFFC, {0x40, 0x00});
    m.poke(0x4000, {0x01});
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    EXPECT_EQ(m.run(1), 4 + 2);
}

// The timer's first events fall at 0xFFFF: the waits stop there.
TEST(M6800Loop, WaiStopsAtATimerEvent) {
    M6800Machine m(CPU_M6803);
    m.load(0x1000, {0x3E, 0x01, 0x20, 0xFE});  // WAI; NOP; BRA *
    m.set(M6800_S, 0x01FF);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 100;
    m.set_context(c);
    // The event is disabled: WAI's 9, then the NOP after it, then BRA idles.
    EXPECT_EQ(m.run(1000), 1000 + 3);
    EXPECT_EQ(m.reg(M6800_PC), 0x1002u);
    EXPECT_EQ(m.context().tcsr, 0x60) << "TOF and OCF at 0xFFFF";
    // The wait bit stays set although the NOP and the BRA have run, so the following slice idles
    // from its start without executing anything.
    EXPECT_EQ(m.context().wait_state, 0x08);
    EXPECT_EQ(m.run(1000), 1000) << "the next slice starts waiting";
}

TEST(M6800Loop, WaiEntersTheOutputCompareInterruptInTheSameSlice) {
    M6800Machine m(CPU_M6803);
    m.poke(0xFFF4, {0x40, 0x00});
    m.poke(0x4000, {0x7E, 0x40, 0x00});  // JMP itself
    m.load(0x1000, {0x3E});
    m.set(M6800_S, 0x01FF);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 100;
    c.tcsr = 0x08;  // EOCI
    c.cc = CC0;
    m.set_context(c);
    // 100 idle cycles, the entry (4 owed), WAI's 9, then JMPs at the vector.
    int32_t used = m.run(200);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    // After the 100 idle cycles, WAI's 9 and the entry's 4, only 3-cycle JMPs run. The remainder
    // shows that each part was charged once, without fixing how far the last JMP overshoots.
    EXPECT_EQ((used - 100 - 9 - 4) % 3, 0);
    EXPECT_EQ(m.context().wait_state, 0);
}

TEST(M6800Loop, BraToItselfIdles) {
    for (auto [type, bra] : {std::pair{CPU_M6800, 4}, std::pair{CPU_M6803, 3}, std::pair{CPU_HD63701, 3}}) {
        M6800Machine m(type, false);
        m.load(0x1000, {0x20, 0xFE});
        // The idle shortcut uses up the budget and the branch's own cost is added last, giving
        // 30004 on the M6800 and 30003 on the other two. The counter must move by the same amount,
        // so skipped time still reaches the timer.
        EXPECT_EQ(m.run(30000), 30000 + bra);
        EXPECT_EQ(m.context().counter, uint32_t(30000 + bra));
    }
}

// Each slice starts by dropping the counter's upper 16 bits and moving both event positions down
// by the same 0x30000, so distances to the events stay the same. The NOP's 2 cycles then make
// 0x1234 into 0x1236.
TEST(M6800Loop, SliceStartRebasesTheCounter) {
    M6800Machine m(CPU_M6803);
    m.load(0x1000, {0x01});
    M6800Context c = m.context();
    c.counter = 0x00031234;
    c.compare_pos = 0x00035000;
    c.overflow_pos = 0x0003FFFF;
    m.set_context(c);
    m.step();
    c = m.context();
    EXPECT_EQ(c.counter, 0x1236u);
    EXPECT_EQ(c.compare_pos, 0x5000u);
    EXPECT_EQ(c.overflow_pos, 0xFFFFu);
}

// ---------------------------------------------------------------------------
// HD63701.

TEST(HD63701, UndefinedOpcodesTrap) {
    M6800Machine m(CPU_HD63701, false);
    m.poke(0xFFEE, {0x50, 0x00});
    m.poke(0x5000, {0x01});
    m.load(0x4000, {0x00});
    m.set(M6800_S, 0x01FF);
    m.set(M6800_X, 0x1234);
    m.set(M6800_A, 0xAA);
    m.set(M6800_B, 0xBB);
    m.set(M6800_CC, CC0 | C);
    // Capture goes on and older lines are cleared just before the run, so entry 0 of the log is
    // the message of this trap.
    errorlog_capture(true);
    errorlog_clear_captured();
    // The undefined opcode costs 0, so the budget of 1 is still open and the NOP at the vector
    // runs for 1 cycle. The 12 of the trap entry are charged after it.
    EXPECT_EQ(m.run(1), 0 + 1 + 12);
    errorlog_capture(false);
    // The frame is listed in push order, from 0x01FF downwards, low bytes before high ones. The
    // stacked PC is 0x4001, one past the undefined opcode.
    const uint8_t frame[] = {0x01, 0x40, 0x34, 0x12, 0xAA, 0xBB, CC0 | C};
    for (int k = 0; k < 7; k++) EXPECT_EQ(m.ram[0x01FF - k], frame[k]) << k;
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    EXPECT_EQ(m.reg(M6800_PC), 0x5001u);
    EXPECT_EQ(m.cc() & I, I);
    ASSERT_FALSE(errorlog_captured().empty());
    EXPECT_EQ(errorlog_captured()[0], "M6808: illegal opcode: address 4000, op 00\n");
}

TEST(HD63701, SleepIdlesUntilAnInterrupt) {
    M6800Machine m(CPU_HD63701);
    m.load(0x1000, {0x1A, 0x01});
    m.set(M6800_S, 0x01FF);
    EXPECT_EQ(m.run(1000), 1000 + 4);
    EXPECT_EQ(m.reg(M6800_PC), 0x1001u);
    EXPECT_EQ(m.run(1000), 1000) << "asleep: no instruction";
    EXPECT_EQ(m.reg(M6800_PC), 0x1001u);
    m.poke(0xFFFC, {0x40, 0x00});
    m.poke(0x4000, {0x01});
    // SLP stacks nothing when it starts, so this entry pushes the full frame and costs 12 cycles.
    // Leaving WAI costs only 4, because WAI has stacked the registers already.
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u) << "the entry out of SLP stacks the registers";
    EXPECT_EQ(m.peek16(0x01FE), 0x1001);
    EXPECT_EQ(m.run(1), 12 + 1);
}

TEST(HD63701, SleepEntersTheOutputCompareInterruptInTheSameSlice) {
    M6800Machine m(CPU_HD63701);
    m.poke(0xFFF4, {0x40, 0x00});
    m.poke(0x4000, {0x7E, 0x40, 0x00});
    m.load(0x1000, {0x1A});
    m.set(M6800_S, 0x01FF);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 100;
    c.tcsr = 0x08;
    c.cc = CC0;
    m.set_context(c);
    int32_t used = m.run(1000);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
    EXPECT_EQ(m.peek16(0x01FE), 0x1001);
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    // The parts are 100 idle cycles, 4 for SLP and 12 for a full entry; the rest must be whole
    // 3-cycle JMPs.
    EXPECT_EQ((used - 100 - 4 - 12) % 3, 0);
    EXPECT_GE(used, 1000);
}

TEST(HD63701, SleepWithTheEventDisabledRunsOnWithTheBitSet) {
    M6800Machine m(CPU_HD63701);
    m.load(0x1000, {0x1A, 0x7E, 0x10, 0x01});
    M6800Context c = m.context();
    c.counter = 0xFFFF - 100;
    m.set_context(c);
    // After 100 idle cycles and SLP's 4, 896 cycles are left. The JMP to itself takes 299 rounds
    // of 3, or 897, so the slice overshoots by 1.
    EXPECT_EQ(m.run(1000) - 100 - 4, 897);
    // As with WAI, a disabled timer event lets the program run on while the wait bit stays set,
    // here 0x10, and the next slice idles completely.
    EXPECT_EQ(m.context().wait_state, 0x10);
    EXPECT_EQ(m.run(1000), 1000);
}

// The HD6301 data sheet: an interrupt request that the I bit masks still
// ends the sleep, and the CPU goes on with the instruction after SLP.
TEST(HD63701, AMaskedRequestEndsTheSleepWithoutAnEntry) {
    M6800Machine m(CPU_HD63701);
    m.load(0x1000, {0x1A, 0x4C, 0x20, 0xFE});  // SLP; INCA; BRA *
    m.set(M6800_S, 0x01FF);
    m.set(M6800_A, 0);
    EXPECT_EQ(m.run(1000), 1000 + 4);
    EXPECT_EQ(m.run(1000), 1000) << "asleep";
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.context().wait_state, 0);
    m.run(1000);
    EXPECT_EQ(m.reg(M6800_A), 1u) << "the instruction after SLP ran";
    EXPECT_EQ(m.reg(M6800_S), 0x01FFu) << "nothing stacked";

    // A request already present when SLP runs: no sleep at all.
    m.cpu->set_pc(0x1000);
    // SLP costs 4 and INCA 1, BRA then idles the rest of the budget, and its own 3 cycles come on
    // top. A rising to 2 shows that SLP was passed without a wait.
    EXPECT_EQ(m.run(1000), 1000 + 3) << "SLP and INCA, then BRA idles to the end";
    EXPECT_EQ(m.reg(M6800_A), 2u);
    EXPECT_EQ(m.context().wait_state, 0);
}

TEST(HD63701, AMaskedTimerRequestEndsTheSleepInTheSameSlice) {
    M6800Machine m(CPU_HD63701);
    m.load(0x1000, {0x1A, 0x4C, 0x7E, 0x10, 0x02});  // SLP; INCA; JMP to the JMP
    m.set(M6800_A, 0);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 100;
    c.tcsr = 0x08;  // EOCI, with I set
    m.set_context(c);
    m.run(1000);
    c = m.context();
    // An enabled request clears the wait bit even under a set I. In the test with the event
    // disabled the bit stays at 0x10.
    EXPECT_EQ(c.wait_state, 0);
    EXPECT_EQ(m.reg(M6800_A), 1u);
    EXPECT_EQ(m.reg(M6800_PC), 0x1002u);
    EXPECT_EQ(c.tcsr & 0x40, 0x40) << "OCF stays pending";
}

TEST(HD63701, CliThenAimIsChargedFromTheTable) {
    M6800Machine m(CPU_HD63701, false);
    m.load(0x1000, {0x0E, 0x71, 0x0F, 0x40});
    m.ram[0x40] = 0xFF;
    // The instruction after CLI runs inside CLI's step and must still be charged its own count: 1
    // + 6 for the direct form, and 1 + 7 for the indexed form below. The masks take the byte from
    // 0xFF to 0x0F and then to 0x03.
    EXPECT_EQ(m.step(), 1 + 6);
    EXPECT_EQ(m.ram[0x40], 0x0F);
    m.set(M6800_X, 0x0040);
    m.load(0x1000, {0x0E, 0x61, 0x03, 0x00});
    EXPECT_EQ(m.step(), 1 + 7);
    EXPECT_EQ(m.ram[0x40], 0x03);
}

TEST(HD63701, AimOnTheTimerStatusRegisterReadsThenWrites) {
    M6800Machine m(CPU_HD63701);
    M6800Context c = m.context();
    c.tcsr = 0x2F;  // TOF with all enables
    c.unread_flags = 0x20;
    m.set_context(c);
    // load comes after set_context on purpose: the context was copied before the program was in
    // place, and writing it back later could undo the PC that load sets.
    m.load(0x1000, {0x71, 0xF7, 0x08});  // AIM #0xF7,$08: clear EOCI
    m.step();
    c = m.context();
    EXPECT_EQ(c.unread_flags, 0) << "the read has its side effect";
    // 0x2F AND 0xF7 is 0x27, so only the enable bit 0x08 goes. TOF (0x20) survives the write; the
    // read has merely marked it as seen.
    EXPECT_EQ(c.tcsr, 0x27);
}

}  // namespace
