// The variants' own opcode tables: the published 65C02 cycle count and length
// of every opcode, and single-instruction cases of the M65C02, M65SC02,
// M6510 and N2A03 that set them apart from the M6502.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/errorlog.h"
#include "m6502_machine.h"

namespace m6502_variants_test {

using m6502test::M6502Machine;

namespace {

// ---------------------------------------------------------------------------
// The 65C02 data sheet's cycle counts.

enum Mode { IMP, IMM, ZP, ZPX, ZPY, ABS, ABX, ABY, IZX, IZY, ZPI, REL, ZPREL, JUMP };
// PAGE: one more cycle when the index carries into the high byte.
// DEC: one more cycle in decimal mode.
enum Extra { NONE = 0, PAGE = 1, DEC = 2 };

// One row of the table: the addressing mode gives the operand length and the way the test runs the
// opcode, and the cycle count is the plain cost before the penalties in extra.
struct CmosTiming {
    uint8_t opcode;
    Mode mode;
    // For the rows that are run with an index, this is the cost in binary mode with the index
    // staying inside the page. ADC abs,X is listed as 4 and must come out as 5 across a page and
    // as 5 in decimal mode.
    int32_t cycles;
    // An int rather than an Extra, because PAGE|DEC has type int and C++ does not convert that
    // back to the enum implicitly. Rows that leave it out get NONE.
    int extra = NONE;
};

// clang-format off
const CmosTiming cmos_timings[] = {
    // ADC, SBC
    {0x69,IMM,2,DEC},{0x65,ZP,3,DEC},{0x75,ZPX,4,DEC},{0x6D,ABS,4,DEC},{0x7D,ABX,4,PAGE|DEC},{0x79,ABY,4,PAGE|DEC},
    {0x61,IZX,6,DEC},{0x71,IZY,5,PAGE|DEC},{0x72,ZPI,5,DEC},
    {0xE9,IMM,2,DEC},{0xE5,ZP,3,DEC},{0xF5,ZPX,4,DEC},{0xED,ABS,4,DEC},{0xFD,ABX,4,PAGE|DEC},{0xF9,ABY,4,PAGE|DEC},
    {0xE1,IZX,6,DEC},{0xF1,IZY,5,PAGE|DEC},{0xF2,ZPI,5,DEC},
    // AND, CMP, EOR, LDA, ORA
    {0x29,IMM,2},{0x25,ZP,3},{0x35,ZPX,4},{0x2D,ABS,4},{0x3D,ABX,4,PAGE},{0x39,ABY,4,PAGE},{0x21,IZX,6},{0x31,IZY,5,PAGE},{0x32,ZPI,5},
    {0xC9,IMM,2},{0xC5,ZP,3},{0xD5,ZPX,4},{0xCD,ABS,4},{0xDD,ABX,4,PAGE},{0xD9,ABY,4,PAGE},{0xC1,IZX,6},{0xD1,IZY,5,PAGE},{0xD2,ZPI,5},
    {0x49,IMM,2},{0x45,ZP,3},{0x55,ZPX,4},{0x4D,ABS,4},{0x5D,ABX,4,PAGE},{0x59,ABY,4,PAGE},{0x41,IZX,6},{0x51,IZY,5,PAGE},{0x52,ZPI,5},
    {0xA9,IMM,2},{0xA5,ZP,3},{0xB5,ZPX,4},{0xAD,ABS,4},{0xBD,ABX,4,PAGE},{0xB9,ABY,4,PAGE},{0xA1,IZX,6},{0xB1,IZY,5,PAGE},{0xB2,ZPI,5},
    {0x09,IMM,2},{0x05,ZP,3},{0x15,ZPX,4},{0x0D,ABS,4},{0x1D,ABX,4,PAGE},{0x19,ABY,4,PAGE},{0x01,IZX,6},{0x11,IZY,5,PAGE},{0x12,ZPI,5},
    // LDX, LDY, CPX, CPY, BIT
    {0xA2,IMM,2},{0xA6,ZP,3},{0xB6,ZPY,4},{0xAE,ABS,4},{0xBE,ABY,4,PAGE},
    {0xA0,IMM,2},{0xA4,ZP,3},{0xB4,ZPX,4},{0xAC,ABS,4},{0xBC,ABX,4,PAGE},
    {0xE0,IMM,2},{0xE4,ZP,3},{0xEC,ABS,4},{0xC0,IMM,2},{0xC4,ZP,3},{0xCC,ABS,4},
    {0x89,IMM,2},{0x24,ZP,3},{0x34,ZPX,4},{0x2C,ABS,4},{0x3C,ABX,4,PAGE},
    // STA, STX, STY, STZ
    {0x85,ZP,3},{0x95,ZPX,4},{0x8D,ABS,4},{0x9D,ABX,5},{0x99,ABY,5},{0x81,IZX,6},{0x91,IZY,6},{0x92,ZPI,5},
    {0x86,ZP,3},{0x96,ZPY,4},{0x8E,ABS,4},{0x84,ZP,3},{0x94,ZPX,4},{0x8C,ABS,4},
    {0x64,ZP,3},{0x74,ZPX,4},{0x9C,ABS,4},{0x9E,ABX,5},
    // ASL, LSR, ROL, ROR, INC, DEC, TSB, TRB
    {0x0A,IMP,2},{0x06,ZP,5},{0x16,ZPX,6},{0x0E,ABS,6},{0x1E,ABX,6,PAGE},
    {0x4A,IMP,2},{0x46,ZP,5},{0x56,ZPX,6},{0x4E,ABS,6},{0x5E,ABX,6,PAGE},
    {0x2A,IMP,2},{0x26,ZP,5},{0x36,ZPX,6},{0x2E,ABS,6},{0x3E,ABX,6,PAGE},
    {0x6A,IMP,2},{0x66,ZP,5},{0x76,ZPX,6},{0x6E,ABS,6},{0x7E,ABX,6,PAGE},
    {0x1A,IMP,2},{0xE6,ZP,5},{0xF6,ZPX,6},{0xEE,ABS,6},{0xFE,ABX,7},
    {0x3A,IMP,2},{0xC6,ZP,5},{0xD6,ZPX,6},{0xCE,ABS,6},{0xDE,ABX,7},
    {0x04,ZP,5},{0x0C,ABS,6},{0x14,ZP,5},{0x1C,ABS,6},
    // RMB, SMB
    {0x07,ZP,5},{0x17,ZP,5},{0x27,ZP,5},{0x37,ZP,5},{0x47,ZP,5},{0x57,ZP,5},{0x67,ZP,5},{0x77,ZP,5},
    {0x87,ZP,5},{0x97,ZP,5},{0xA7,ZP,5},{0xB7,ZP,5},{0xC7,ZP,5},{0xD7,ZP,5},{0xE7,ZP,5},{0xF7,ZP,5},
    // Implied and stack
    {0xCA,IMP,2},{0x88,IMP,2},{0xE8,IMP,2},{0xC8,IMP,2},{0xAA,IMP,2},{0xA8,IMP,2},{0x8A,IMP,2},{0x98,IMP,2},
    {0xBA,IMP,2},{0x9A,IMP,2},{0xEA,IMP,2},{0x18,IMP,2},{0x38,IMP,2},{0xD8,IMP,2},{0xF8,IMP,2},{0x58,IMP,2},
    {0x78,IMP,2},{0xB8,IMP,2},
    {0x48,IMP,3},{0x08,IMP,3},{0x5A,IMP,3},{0xDA,IMP,3},{0x68,IMP,4},{0x28,IMP,4},{0x7A,IMP,4},{0xFA,IMP,4},
    // Jumps, calls, returns
    {0x4C,JUMP,3},{0x6C,JUMP,6},{0x7C,JUMP,6},{0x20,JUMP,6},{0x60,JUMP,6},{0x40,JUMP,6},{0x00,JUMP,7},
    // Branches: listed at their not-taken cost (BRA at its taken one)
    {0x10,REL,2},{0x30,REL,2},{0x50,REL,2},{0x70,REL,2},{0x90,REL,2},{0xB0,REL,2},{0xD0,REL,2},{0xF0,REL,2},
    {0x80,REL,3},
    {0x0F,ZPREL,5},{0x1F,ZPREL,5},{0x2F,ZPREL,5},{0x3F,ZPREL,5},{0x4F,ZPREL,5},{0x5F,ZPREL,5},{0x6F,ZPREL,5},{0x7F,ZPREL,5},
    {0x8F,ZPREL,5},{0x9F,ZPREL,5},{0xAF,ZPREL,5},{0xBF,ZPREL,5},{0xCF,ZPREL,5},{0xDF,ZPREL,5},{0xEF,ZPREL,5},{0xFF,ZPREL,5},
    // Undefined opcodes: no-ops of two bytes, three bytes and one byte
    {0x02,IMM,2},{0x22,IMM,2},{0x42,IMM,2},{0x62,IMM,2},{0x82,IMM,2},{0xC2,IMM,2},{0xE2,IMM,2},
    {0x44,ZP,3},{0x54,ZPX,4},{0xD4,ZPX,4},{0xF4,ZPX,4},{0x5C,ABS,8},{0xDC,ABS,4},{0xFC,ABS,4},
    {0x03,IMP,1},{0x13,IMP,1},{0x23,IMP,1},{0x33,IMP,1},{0x43,IMP,1},{0x53,IMP,1},{0x63,IMP,1},{0x73,IMP,1},
    {0x83,IMP,1},{0x93,IMP,1},{0xA3,IMP,1},{0xB3,IMP,1},{0xC3,IMP,1},{0xD3,IMP,1},{0xE3,IMP,1},{0xF3,IMP,1},
    {0x0B,IMP,1},{0x1B,IMP,1},{0x2B,IMP,1},{0x3B,IMP,1},{0x4B,IMP,1},{0x5B,IMP,1},{0x6B,IMP,1},{0x7B,IMP,1},
    {0x8B,IMP,1},{0x9B,IMP,1},{0xAB,IMP,1},{0xBB,IMP,1},{0xCB,IMP,2},{0xDB,IMP,2},{0xEB,IMP,1},{0xFB,IMP,1},
};
// clang-format on

int32_t operand_bytes(Mode mode) {
    // Counts the bytes after the opcode, so the instruction length is this plus one. JUMP rows get
    // two bytes even for RTS, RTI and BRK; that does not disturb the test, which skips the length
    // check for them.
    switch (mode) {
    case IMP: return 0;
    // ZPREL has two separate one-byte operands, the zero-page address and then the branch offset,
    // not one 16-bit address.
    case ABS: case ABX: case ABY: case JUMP: case ZPREL: return 2;
    default: return 1;
    }
}

// Runs one instruction at 0x1000 with X = Y = index: abs operands 0x12F0,
// zero-page operand 0x80, whose pointer holds 0x12F0; a branch offset of 0x10.
int32_t cmos_run(M6502Machine& m, const CmosTiming& t, uint8_t index, uint8_t p, uint16_t at = 0x1000) {
    m.set(M6502_S, 0xF0);
    m.set(M6502_P, p);
    // X and Y get the same value so that one call serves abs,X, abs,Y and (zp),Y alike. Index 0x05
    // gives 0x12F5, in the same page as 0x12F0; index 0x20 gives 0x1310, one page on.
    m.set(M6502_X, index);
    m.set(M6502_Y, index);
    // Written again on each call because a previous run on the same machine may have changed the
    // byte, as INC zp does. The low byte 0xF0 at 0x80 is also what the BBR and BBS rows test.
    m.poke16(0x0080, 0x12F0);
    std::vector<uint8_t> code{t.opcode};
    // Modes without an operand match no case and leave just the opcode in the vector.
    switch (operand_bytes(t.mode)) {
    // For an immediate row 0x80 is the value itself; for the zero-page modes it is the address, or
    // the base to which the index is added.
    case 1: code.push_back(t.mode == REL ? 0x10 : 0x80); break;
    case 2:
        // The zero-page address has to come before the offset. From 0x1000 the branch leads to
        // 0x1003 + 0x10 = 0x1013.
        if (t.mode == ZPREL) code.push_back(0x80), code.push_back(0x10);
        else code.push_back(0xF0), code.push_back(0x12);
        break;
    }
    // Nothing else in this function sets PC, so the step below depends on load to start execution
    // at the given address.
    m.load(at, code);
    return m.step();
}

// Each opcode runs on its own machine, then takes one of four paths: flag branches, BRA, bit
// branches, or the general check against the table. The first three end in continue and use
// literal counts, since their cost depends on whether the branch is taken and where it lands.
TEST(M65C02Cycles, PublishedCountAndLengthOfEveryOpcode) {
    // Together with the seen check below this proves the table complete: 256 rows without a
    // repeated opcode must cover all 256 values. ASSERT stops the test at once if a row was added
    // or dropped.
    ASSERT_EQ(std::size(cmos_timings), 256u);
    std::vector<bool> seen(256);
    for (const CmosTiming& t : cmos_timings) {
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << int(t.opcode));
        EXPECT_FALSE(seen[t.opcode]);
        seen[t.opcode] = true;
        // A fresh machine per row keeps memory and registers changed by one opcode from reaching
        // the next.
        M6502Machine m(CPU_M65C02);
        // BRA shares the mode but has no condition, so deriving a flag from its bits would be
        // meaningless; it is handled separately below.
        if (t.mode == REL && t.opcode != 0x80) {
            // The condition flag: N, V, C, Z by bits 7-6; taken when it equals bit 5.
            static const uint8_t flag[] = {M6502_N, M6502_V, M6502_C, M6502_Z};
            // Example: BNE is 0xD0, whose top two bits are 3, which selects Z. Bit 5 is clear, so
            // taken is 0 and not_taken is the Z bit: P = 0x22 falls through and P = 0x20 branches.
            // For BCS, 0xB0, bit 5 is set and the two values swap.
            uint8_t f = flag[t.opcode >> 6];
            uint8_t taken = (t.opcode & 0x20) ? f : 0, not_taken = uint8_t(f ^ taken);
            EXPECT_EQ(cmos_run(m, t, 0, uint8_t(0x20 | not_taken)), 2);
            EXPECT_EQ(cmos_run(m, t, 0, uint8_t(0x20 | taken)), 3);
            // Starting at 0x10F0, the next instruction is at 0x10F2 and the target at 0x1102, so
            // the taken branch pays one more cycle for the page crossing. From 0x1000 the target
            // 0x1012 stays in the page.
            EXPECT_EQ(cmos_run(m, t, 0, uint8_t(0x20 | taken), 0x10F0), 4);
            continue;
        }
        if (t.mode == REL) {  // BRA
            EXPECT_EQ(cmos_run(m, t, 0, 0x20), 3);
            // The offset counts from the byte after the instruction: 0x1002 + 0x10.
            EXPECT_EQ(m.reg(M6502_PC), 0x1012u);
            EXPECT_EQ(cmos_run(m, t, 0, 0x20, 0x10F0), 4);
            continue;
        }
        if (t.mode == ZPREL) {
            // The byte at 0x80 (0xF0) has bits 4-7 set: BBR of those and BBS
            // of bits 0-3 fall through.
            int bit = (t.opcode >> 4) & 7;
            // Opcode bit 7 tells BBS from BBR, and the branch is taken when the tested bit equals
            // it. Example: 0x3F tests bit 3 of 0xF0, which is 0, and its own bit 7 is 0, so it
            // branches; 0xBF tests the same bit but wants 1 and falls through.
            bool taken = ((0xF0 >> bit) & 1) == ((t.opcode & 0x80) ? 1 : 0);
            EXPECT_EQ(cmos_run(m, t, 0, 0x20), taken ? 6 : 5);
            EXPECT_EQ(m.reg(M6502_PC), taken ? 0x1013u : 0x1003u);
            if (taken) {
                // The next instruction is at 0x10F3 and the target at 0x1103, so a seventh cycle
                // is due for the new page.
                EXPECT_EQ(cmos_run(m, t, 0, 0x20, 0x10F0), 7);
            }
            continue;
        }
        // Index 0x05 and P = 0x20, with D clear, keep both penalties out, so the listed count must
        // match exactly.
        EXPECT_EQ(cmos_run(m, t, 0x05, 0x20), t.cycles);
        // These opcodes load PC with a destination, so PC afterwards says nothing about their
        // length.
        if (t.mode != JUMP) {
            EXPECT_EQ(m.reg(M6502_PC), 0x1001u + operand_bytes(t.mode)) << "length";
        }
        // Rows without PAGE go through this check too: STA abs,X must still cost 5 and INC abs,X 7
        // when the index carries, which catches a penalty charged where none is due.
        if (t.mode == ABX || t.mode == ABY || t.mode == IZY) {
            EXPECT_EQ(cmos_run(m, t, 0x20, 0x20), t.cycles + ((t.extra & PAGE) ? 1 : 0)) << "across a page";
        }
        // P = 0x28 sets D. The index is back at 0x05 so that the page penalty cannot hide or
        // imitate the decimal one.
        if (t.extra & DEC) {
            EXPECT_EQ(cmos_run(m, t, 0x05, 0x28), t.cycles + 1) << "decimal";
        }
    }
}

// ---------------------------------------------------------------------------
// Single instructions of the variants.

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// One instruction with the state before and after it. Checks cover just the registers and
// addresses a row lists, so a side effect that matters must be listed even when the expected value
// is unchanged.
struct VariantCase {
    const char* name;
    uint32_t type;
    std::vector<uint8_t> code;
    // Applied after PC has been set to org. Listing P here matters wherever the result depends on
    // the carry or on D.
    Regs in;
    // Often holds decoys that make a wrong address visible. JMP (0x12FF) on the M65C02 has 0x12 at
    // 0x1200 and 0x56 at 0x1300: PC 0x5634 shows the second was read, where the N2A03 case expects
    // 0x1234.
    Bytes mem_in;
    Regs out;
    // Repeating a byte from mem_in asserts that it was not written, as in the SLO abs,Y case. For
    // SHY abs,X the stored byte is Y AND (H + 1), with H from the operand before indexing: 0x12
    // gives 0x13, and 0xFF wraps to 0x00.
    Bytes mem_out;
    int32_t cycles;
    // Comes last with a default so that rows can stop at the cycle count.
    uint16_t org = 0x1000;
};

// The ASR, ARR and ANE immediate cases preload EA with 0x2000, where memory holds 0x55, and expect
// that byte back. A result stored through EA instead of going into A would fail there.
constexpr int32_t PC = M6502_PC, S = M6502_S, P = M6502_P, A = M6502_A, X = M6502_X, Y = M6502_Y, EA = M6502_EA,
                  ZPR = M6502_ZP;
// Some cases run the same bytes on two types to pin the difference. Adding 0x09 to 0x09 with D set
// gives 0x12 on the N2A03 and 0x18 on the M6502; opcode 0x63 is a one-byte no-op on the M65C02 and
// BSR on the M65SC02.
constexpr uint32_t C02 = CPU_M65C02, SC02 = CPU_M65SC02, M10 = CPU_M6510, N03 = CPU_N2A03, NMOS = CPU_M6502;

// clang-format off
const VariantCase variant_cases[] = {
    // M65C02.
    {"TSB zp: no common bit sets Z", C02, {0x04, 0x10}, {{A, 0x0F}, {P, 0x20}}, {{0x0010, 0xF0}},
     {{P, 0x22}, {A, 0x0F}}, {{0x0010, 0xFF}}, 5},
    {"TRB zp: no common bit sets Z and leaves the byte", C02, {0x14, 0x10}, {{A, 0x0F}, {P, 0x20}}, {{0x0010, 0xF0}},
     {{P, 0x22}}, {{0x0010, 0xF0}}, 5},
    {"TRB abs clears A's bits, Z clear", C02, {0x1C, 0x00, 0x20}, {{A, 0x3C}, {P, 0xE3}}, {{0x2000, 0xFF}},
     {{P, 0xE1}}, {{0x2000, 0xC3}}, 6},
    {"BBR3 with bit 3 clear branches", C02, {0x3F, 0x10, 0x20}, {}, {{0x0010, 0xF7}}, {{PC, 0x1023}}, {}, 6},
    {"BBR3 with bit 3 set skips the offset", C02, {0x3F, 0x10, 0x20}, {}, {{0x0010, 0x08}}, {{PC, 0x1003}}, {}, 5},
    {"BBS7 backwards across a page", C02, {0xFF, 0x10, 0xF0}, {}, {{0x0010, 0x80}}, {{PC, 0x0FF3}}, {}, 7},
    {"RMB5 and the flags stay", C02, {0x57, 0x10}, {{P, 0x22}}, {{0x0010, 0xFF}}, {{P, 0x22}}, {{0x0010, 0xDF}}, 5},
    {"SMB0", C02, {0x87, 0x10}, {}, {{0x0010, 0x00}}, {}, {{0x0010, 0x01}}, 5},
    {"PLX of 0x00 sets Z", C02, {0xFA}, {{S, 0xF0}, {P, 0xA0}}, {{0x01F1, 0x00}}, {{X, 0x00}, {P, 0x22}}, {}, 4},
    {"PLY of 0x80 sets N", C02, {0x7A}, {{S, 0xF0}, {P, 0x22}}, {{0x01F1, 0x80}}, {{Y, 0x80}, {P, 0xA0}}, {}, 4},
    {"PLA of 0x00 sets Z", C02, {0x68}, {{S, 0xF0}, {P, 0xA0}}, {{0x01F1, 0x00}}, {{A, 0x00}, {P, 0x22}}, {}, 4},
    {"PHX", C02, {0xDA}, {{S, 0xF0}, {X, 0x5A}}, {}, {{S, 0xEF}}, {{0x01F0, 0x5A}}, 3},
    {"BIT #0xC0 with A = 0 sets only Z", C02, {0x89, 0xC0}, {{A, 0x00}, {P, 0x20}}, {}, {{P, 0x22}}, {}, 2},
    {"BIT #imm leaves N and V", C02, {0x89, 0x01}, {{A, 0x01}, {P, 0xE2}}, {}, {{P, 0xE0}}, {}, 2},
    {"BIT abs,X takes N and V from memory", C02, {0x3C, 0x00, 0x20}, {{A, 0x01}, {X, 0x02}, {P, 0x20}},
     {{0x2002, 0xC0}}, {{P, 0xE2}}, {}, 4},
    {"JMP (0x12FF) takes its high byte from 0x1300", C02, {0x6C, 0xFF, 0x12}, {},
     {{0x12FF, 0x34}, {0x1200, 0x12}, {0x1300, 0x56}}, {{PC, 0x5634}, {EA, 0x5634}}, {}, 6},
    {"JMP (abs,X) adds X to the operand before reading", C02, {0x7C, 0xF0, 0x12}, {{X, 0x20}},
     {{0x12F0, 0x11}, {0x12F1, 0x11}, {0x1310, 0x78}, {0x1311, 0x56}}, {{PC, 0x5678}}, {}, 6},
    {"STZ abs,X", C02, {0x9E, 0xF0, 0x12}, {{X, 0x20}}, {{0x1310, 0x77}}, {}, {{0x1310, 0x00}}, 5},
    {"LDA (zp) with the pointer at 0xFF", C02, {0xB2, 0xFF}, {{P, 0x20}}, {{0x00FF, 0x34}, {0x0000, 0x12},
     {0x1234, 0x80}}, {{A, 0x80}, {P, 0xA0}, {ZPR, 0x0000}, {EA, 0x1234}}, {}, 5},
    {"STA (zp)", C02, {0x92, 0x80}, {{A, 0x42}}, {{0x0080, 0x00}, {0x0081, 0x20}}, {}, {{0x2000, 0x42}}, 5},
    {"INA wraps to zero", C02, {0x1A}, {{A, 0xFF}, {P, 0x20}}, {}, {{A, 0x00}, {P, 0x22}}, {}, 2},
    {"DEA", C02, {0x3A}, {{A, 0x00}, {P, 0x22}}, {}, {{A, 0xFF}, {P, 0xA0}}, {}, 2},
    {"ROL abs,X without a page crossing", C02, {0x3E, 0x00, 0x20}, {{X, 0x10}, {P, 0x21}}, {{0x2010, 0x80}},
     {{P, 0x21}}, {{0x2010, 0x01}}, 6},
    {"decimal ADC 99 + 01: Z from the decimal result", C02, {0x69, 0x01}, {{A, 0x99}, {P, 0x28}}, {},
     {{A, 0x00}, {P, 0x2B}}, {}, 3},
    {"decimal ADC 79 + 01: N from the decimal result", C02, {0x69, 0x01}, {{A, 0x79}, {P, 0x28}}, {},
     {{A, 0x80}, {P, 0xE8}}, {}, 3},
    {"decimal SBC 00 - 01", C02, {0xE9, 0x01}, {{A, 0x00}, {P, 0x29}}, {}, {{A, 0x99}, {P, 0xA8}}, {}, 3},
    {"decimal SBC 40 - 40: Z from the decimal result", C02, {0xE9, 0x40}, {{A, 0x40}, {P, 0x29}}, {},
     {{A, 0x00}, {P, 0x2B}}, {}, 3},
    {"decimal ADC (zp)", C02, {0x72, 0x80}, {{A, 0x19}, {P, 0x28}}, {{0x0080, 0x00}, {0x0081, 0x20},
     {0x2000, 0x01}}, {{A, 0x20}, {P, 0x28}}, {}, 6},
    {"undefined 0x5C skips two bytes in 8 cycles", C02, {0x5C, 0x00, 0xD0}, {{P, 0x20}}, {},
     {{PC, 0x1003}, {P, 0x20}}, {}, 8},
    {"0x63 is a one-cycle no-op on the M65C02", C02, {0x63, 0x10, 0x00}, {{S, 0xFF}}, {},
     {{PC, 0x1001}, {S, 0xFF}}, {}, 1},
    // M65SC02.
    {"BSR pushes the address of its last byte", SC02, {0x63, 0x10, 0x00}, {{S, 0xFF}}, {},
     {{PC, 0x1012}, {S, 0xFD}}, {{0x01FF, 0x10}, {0x01FE, 0x02}}, 6},
    {"BSR backwards", SC02, {0x63, 0xFE, 0xFF}, {{S, 0xFF}}, {}, {{PC, 0x1000}}, {}, 6},
    {"the M65SC02 runs the CMOS instructions", SC02, {0xFA}, {{S, 0xF0}, {P, 0xA0}}, {{0x01F1, 0x00}},
     {{X, 0x00}, {P, 0x22}}, {}, 4},
    // M6510.
    {"SLO abs,Y leaves memory alone", M10, {0x1B, 0x00, 0x20}, {{Y, 0x01}, {A, 0x01}, {P, 0x20}},
     {{0x2001, 0x81}}, {{A, 0x03}, {P, 0x21}}, {{0x2001, 0x81}}, 4},
    {"SLO abs,X rewrites memory", M10, {0x1F, 0x00, 0x20}, {{X, 0x01}, {A, 0x01}, {P, 0x20}},
     {{0x2001, 0x81}}, {{A, 0x03}, {P, 0x21}}, {{0x2001, 0x02}}, 4},
    {"SAX zp,X indexes with X", M10, {0x97, 0x10}, {{X, 0x05}, {Y, 0x40}, {A, 0xF3}}, {},
     {{ZPR, 0x0015}}, {{0x0015, 0x01}}, 4},
    {"SHY abs,X with H = 0x12", M10, {0x9C, 0xFF, 0x12}, {{X, 0x01}, {Y, 0xFF}}, {}, {{EA, 0x1300}},
     {{0x1300, 0x13}}, 5},
    {"SHY abs,X with H = 0xFF", M10, {0x9C, 0x00, 0xFF}, {{X, 0x01}, {Y, 0xFF}}, {{0xFF01, 0x77}}, {},
     {{0xFF01, 0x00}}, 5},
    {"ASR #imm puts its result into A", M10, {0x4B, 0x03}, {{A, 0xFF}, {EA, 0x2000}, {P, 0xA0}},
     {{0x2000, 0x55}}, {{A, 0x01}, {P, 0x21}}, {{0x2000, 0x55}}, 2},
    {"ARR #imm rotates the old carry in", M10, {0x6B, 0xFF}, {{A, 0x02}, {EA, 0x2000}, {P, 0x21}},
     {{0x2000, 0x55}}, {{A, 0x81}, {P, 0xA0}}, {{0x2000, 0x55}}, 2},
    {"ANE #imm is X AND the byte into A", M10, {0x8B, 0x0F}, {{A, 0xFF}, {X, 0x3C}, {EA, 0x2000}},
     {{0x2000, 0x55}}, {{A, 0x0C}}, {{0x2000, 0x55}}, 2},
    {"LAX zp,X indexes with X", M10, {0xB7, 0x10}, {{X, 0x02}, {Y, 0x40}}, {{0x0012, 0x80}},
     {{A, 0x80}, {X, 0x80}}, {}, 4},
    {"DCP zp compares with the decremented byte", M10, {0xC7, 0x10}, {{A, 0x41}, {P, 0x20}}, {{0x0010, 0x42}},
     {{P, 0x23}}, {{0x0010, 0x41}}, 5},
    {"SBX #imm", M10, {0xCB, 0x01}, {{A, 0xF0}, {X, 0x3F}, {P, 0x20}}, {}, {{X, 0x2F}, {P, 0x21}}, {}, 2},
    {"LAS abs,Y", M10, {0xBB, 0x00, 0x20}, {{S, 0xF3}}, {{0x2000, 0x3F}}, {{A, 0x33}, {X, 0x33}, {S, 0x33}}, {}, 4},
    {"TOP skips two bytes", M10, {0x0C, 0x00, 0xD0}, {}, {}, {{PC, 0x1003}}, {}, 2},
    {"decimal RRA uses D", M10, {0x67, 0x10}, {{A, 0x09}, {P, 0x28}}, {{0x0010, 0x03}}, {{A, 0x11}}, {{0x0010, 0x01}}, 5},
    {"decimal ISB uses D", M10, {0xE7, 0x10}, {{A, 0x10}, {P, 0x29}}, {{0x0010, 0x00}}, {{A, 0x09}}, {{0x0010, 0x01}}, 5},
    // N2A03: ADC and SBC ignore D.
    {"N2A03 ADC with D set", N03, {0x69, 0x09}, {{A, 0x09}, {P, 0x28}}, {}, {{A, 0x12}, {P, 0x28}}, {}, 2},
    {"M6502 ADC with D set", NMOS, {0x69, 0x09}, {{A, 0x09}, {P, 0x28}}, {}, {{A, 0x18}}, {}, 2},
    {"N2A03 SBC with D set", N03, {0xE9, 0x01}, {{A, 0x10}, {P, 0x29}}, {}, {{A, 0x0F}, {P, 0x29}}, {}, 2},
    {"N2A03 ADC (zp),Y across a page", N03, {0x71, 0x80}, {{A, 0x7F}, {Y, 0x20}, {P, 0x28}},
     {{0x0080, 0xF0}, {0x0081, 0x12}, {0x1310, 0x01}}, {{A, 0x80}, {P, 0xE8}}, {}, 6},
    {"N2A03 keeps the NMOS JMP (abs) wrap", N03, {0x6C, 0xFF, 0x12}, {}, {{0x12FF, 0x34}, {0x1200, 0x12}},
     {{PC, 0x1234}}, {}, 5},
};
// clang-format on

TEST(M6502Variants, CasesFromTheChips) {
    for (const VariantCase& c : variant_cases) {
        SCOPED_TRACE(c.name);
        M6502Machine m(c.type);
        // The order matters: code first, then the row's memory, which would win where the two
        // overlap, then PC, then the registers, which could still override PC.
        m.poke(c.org, c.code);
        for (auto [a, v] : c.mem_in) m.ram[a] = v;
        m.cpu->set_pc(c.org);
        for (auto [r, v] : c.in) m.set(r, v);
        EXPECT_EQ(m.step(), c.cycles);
        // P is compared as a whole byte, so a row that lists it fixes the flags that must stay as
        // well as those that change. Rows such as the decimal RRA leave it out and check just the
        // result.
        for (auto [r, v] : c.out) EXPECT_EQ(m.reg(r), v) << "register " << r;
        for (auto [a, v] : c.mem_out) EXPECT_EQ(m.ram[a], v) << "address " << a;
    }
}

// The M6510's 13 undefined slots stay two-cycle, one-byte no-ops with their
// diagnostic.
TEST(M6502Variants, M6510UndefinedSlotsAreOneByteNoOps) {
    errorlog_capture(true);
    // Drops lines captured by earlier tests, which would otherwise be added to the count at the
    // end.
    errorlog_clear_captured();
    const uint8_t slots[] = {0x02, 0x12, 0x22, 0x32, 0x42, 0x52, 0x62, 0x72, 0x92, 0xB2, 0xD2, 0xF2, 0x9E};
    for (uint8_t op : slots) {
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << int(op));
        M6502Machine m(CPU_M6510);
        // A known P lets the last check show that neither the no-op nor INX changed a flag: INX
        // takes X from 0 to 1, which sets neither N nor Z.
        m.set(M6502_P, 0x20);
        // INX directly behind the opcode detects a wrong length: if the slot took an operand byte,
        // 0xE8 would be swallowed and X would stay 0.
        m.load(0x1000, {op, 0xE8, 0x00, 0x20});  // then INX
        EXPECT_EQ(m.step(), 2);
        EXPECT_EQ(m.reg(M6502_PC), 0x1001u);
        EXPECT_EQ(m.step(), 2);
        EXPECT_EQ(m.reg(M6502_X), 1u);
        EXPECT_EQ(m.reg(M6502_P), 0x20u);
    }
    // Capture stops here, but the lines collected so far must still be readable, since the count
    // below goes through them.
    errorlog_capture(false);
    int diagnostics = 0;
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test; its bool adds 1 or 0.
    for (const std::string& line : errorlog_captured()) diagnostics += line.rfind("M6502 illegal opcode", 0) == 0;
    // One line per slot, so a slot that reports twice or not at all shows up here, as would a
    // report from INX.
    EXPECT_EQ(diagnostics, 13);
}

// JMP (abs,X) to its own address ends the slice, as JMP does.
TEST(M6502Variants, JumpIndexedToItselfEndsTheSlice) {
    // The operand 0x2000 plus X = 4 selects the pointer at 0x2004, which leads back to the jump
    // itself at 0x1000.
    M6502Machine m(CPU_M65C02);
    m.set(M6502_X, 0x04);
    m.load(0x1000, {0x7C, 0x00, 0x20});
    m.poke16(0x2004, 0x1000);
    // Jumps of 6 cycles add up to 96 or 102 but not to 100, so an exact 100 shows that the rest of
    // the slice was given up instead of being spent on more jumps.
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m.reg(M6502_PC), 0x1000u);
    // With an IRQ pending the jump keeps its 6 cycles and the IRQ is taken.
    m.set(M6502_P, 0x20);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.run(7), 6 + 7);
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
}

// Every table holds the M6502 handler wherever the variant has none of its
// own, and the M65SC02's differs from the M65C02's only at 0x63.
TEST(M6502Variants, TablesShareTheM6502Handlers) {
    // Counts, per variant, the opcodes whose handler differs from the M6502's. The index order is
    // that of the table pointers below.
    int own[4] = {};
    const std::array<M6502Handler, 256>* tables[4] = {&m65c02_op_table, &m65sc02_op_table, &m6510_op_table,
                                                        &n2a03_op_table};
    for (int t = 0; t < 4; t++)
        for (int op = 0; op < 256; op++) own[t] += (*tables[t])[op] != m6502_op_table[op];
    // These are exact counts, so giving a variant another handler, or letting it share one again,
    // means updating the number here.
    EXPECT_EQ(own[0], 124);
    // Equal totals, with tables that differ at 0x63 alone, imply that both variants have their own
    // handler there: if one used the M6502's, the totals would differ by one.
    EXPECT_EQ(own[1], 124);
    EXPECT_EQ(own[2], 92);
    // Equal to the eight addressing modes each of ADC and SBC on the NMOS chips, the instructions
    // that ignore D on this variant.
    EXPECT_EQ(own[3], 16);
    for (int op = 0; op < 256; op++)
        if (op != 0x63) {
            EXPECT_EQ(m65c02_op_table[op], m65sc02_op_table[op]) << op;
        }
    // Keeps the exception in the loop honest: BSR must not fall back to the M65C02's no-op.
    EXPECT_NE(m65c02_op_table[0x63], m65sc02_op_table[0x63]);
}

}  // namespace

}  // namespace m6502_variants_test
