// The M6502 instruction set: the published cycle count of every documented
// opcode (page crossings and branches included), results and flags of the
// cases the chip is known for (decimal mode, page-zero and page wraps, the
// stack), and the exact bus accesses instructions make.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/errorlog.h"
#include "m6502_machine.h"
#include "support/op_case.h"

using m6502test::M6502Machine;

namespace {

// ---------------------------------------------------------------------------
// Cycle counts of the NMOS data sheet.

enum Mode { IMP, IMM, ZP, ZPX, ZPY, ABS, ABX, ABY, IZX, IZY, REL, IND };
// Only READ changes what the cycle test expects. WRITE and OTHER rows, such as the
// read-modify-write shifts through abs,X, keep one count whether or not the index crosses a page.
enum Kind { OTHER, READ, WRITE };

// `cycles` is the count with no page crossed. In the REL rows it is the count of a branch not
// taken, and the cycle test checks those rows against its own 2, 3 and 4 instead. The table also
// defines which opcodes are documented: the test of the undefined opcodes runs whatever is absent
// here, so a row added or removed changes both tests.
struct Timing {
    uint8_t opcode;
    Mode mode;
    int32_t cycles;
    Kind kind = OTHER;  // READ: abs,X, abs,Y and (zp),Y add one across a page
};

// clang-format off
const Timing timings[] = {
    // ADC, AND, CMP, EOR, LDA, ORA, SBC
    {0x69,IMM,2,READ},{0x65,ZP,3,READ},{0x75,ZPX,4,READ},{0x6D,ABS,4,READ},{0x7D,ABX,4,READ},{0x79,ABY,4,READ},{0x61,IZX,6,READ},{0x71,IZY,5,READ},
    {0x29,IMM,2,READ},{0x25,ZP,3,READ},{0x35,ZPX,4,READ},{0x2D,ABS,4,READ},{0x3D,ABX,4,READ},{0x39,ABY,4,READ},{0x21,IZX,6,READ},{0x31,IZY,5,READ},
    {0xC9,IMM,2,READ},{0xC5,ZP,3,READ},{0xD5,ZPX,4,READ},{0xCD,ABS,4,READ},{0xDD,ABX,4,READ},{0xD9,ABY,4,READ},{0xC1,IZX,6,READ},{0xD1,IZY,5,READ},
    {0x49,IMM,2,READ},{0x45,ZP,3,READ},{0x55,ZPX,4,READ},{0x4D,ABS,4,READ},{0x5D,ABX,4,READ},{0x59,ABY,4,READ},{0x41,IZX,6,READ},{0x51,IZY,5,READ},
    {0xA9,IMM,2,READ},{0xA5,ZP,3,READ},{0xB5,ZPX,4,READ},{0xAD,ABS,4,READ},{0xBD,ABX,4,READ},{0xB9,ABY,4,READ},{0xA1,IZX,6,READ},{0xB1,IZY,5,READ},
    {0x09,IMM,2,READ},{0x05,ZP,3,READ},{0x15,ZPX,4,READ},{0x0D,ABS,4,READ},{0x1D,ABX,4,READ},{0x19,ABY,4,READ},{0x01,IZX,6,READ},{0x11,IZY,5,READ},
    {0xE9,IMM,2,READ},{0xE5,ZP,3,READ},{0xF5,ZPX,4,READ},{0xED,ABS,4,READ},{0xFD,ABX,4,READ},{0xF9,ABY,4,READ},{0xE1,IZX,6,READ},{0xF1,IZY,5,READ},
    // LDX, LDY, CPX, CPY, BIT
    {0xA2,IMM,2,READ},{0xA6,ZP,3,READ},{0xB6,ZPY,4,READ},{0xAE,ABS,4,READ},{0xBE,ABY,4,READ},
    {0xA0,IMM,2,READ},{0xA4,ZP,3,READ},{0xB4,ZPX,4,READ},{0xAC,ABS,4,READ},{0xBC,ABX,4,READ},
    {0xE0,IMM,2},{0xE4,ZP,3},{0xEC,ABS,4},{0xC0,IMM,2},{0xC4,ZP,3},{0xCC,ABS,4},{0x24,ZP,3},{0x2C,ABS,4},
    // STA, STX, STY
    {0x85,ZP,3,WRITE},{0x95,ZPX,4,WRITE},{0x8D,ABS,4,WRITE},{0x9D,ABX,5,WRITE},{0x99,ABY,5,WRITE},{0x81,IZX,6,WRITE},{0x91,IZY,6,WRITE},
    {0x86,ZP,3,WRITE},{0x96,ZPY,4,WRITE},{0x8E,ABS,4,WRITE},{0x84,ZP,3,WRITE},{0x94,ZPX,4,WRITE},{0x8C,ABS,4,WRITE},
    // ASL, LSR, ROL, ROR, INC, DEC
    {0x0A,IMP,2},{0x06,ZP,5},{0x16,ZPX,6},{0x0E,ABS,6},{0x1E,ABX,7},
    {0x4A,IMP,2},{0x46,ZP,5},{0x56,ZPX,6},{0x4E,ABS,6},{0x5E,ABX,7},
    {0x2A,IMP,2},{0x26,ZP,5},{0x36,ZPX,6},{0x2E,ABS,6},{0x3E,ABX,7},
    {0x6A,IMP,2},{0x66,ZP,5},{0x76,ZPX,6},{0x6E,ABS,6},{0x7E,ABX,7},
    {0xE6,ZP,5},{0xF6,ZPX,6},{0xEE,ABS,6},{0xFE,ABX,7},{0xC6,ZP,5},{0xD6,ZPX,6},{0xCE,ABS,6},{0xDE,ABX,7},
    // Implied
    {0xCA,IMP,2},{0x88,IMP,2},{0xE8,IMP,2},{0xC8,IMP,2},{0xAA,IMP,2},{0xA8,IMP,2},{0x8A,IMP,2},{0x98,IMP,2},
    {0xBA,IMP,2},{0x9A,IMP,2},{0xEA,IMP,2},{0x18,IMP,2},{0x38,IMP,2},{0xD8,IMP,2},{0xF8,IMP,2},{0x58,IMP,2},
    {0x78,IMP,2},{0xB8,IMP,2},
    // Stack, jumps, calls, returns
    {0x48,IMP,3},{0x08,IMP,3},{0x68,IMP,4},{0x28,IMP,4},{0x4C,ABS,3},{0x6C,IND,5},{0x20,ABS,6},{0x60,IMP,6},
    {0x40,IMP,6},{0x00,IMP,7},
    // Branches
    {0x10,REL,2},{0x30,REL,2},{0x50,REL,2},{0x70,REL,2},{0x90,REL,2},{0xB0,REL,2},{0xD0,REL,2},{0xF0,REL,2},
};
// clang-format on

// Runs one instruction at `at` with the given index registers and flags;
// the operands point into page 0x12 (abs 0x12F0, (zp) pointer at 0x80 ->
// 0x12F0) and the branch offset is `offset`.
int32_t timed_run(M6502Machine& m, const Timing& t, uint8_t index, uint8_t p, uint16_t at = 0x1000,
                  uint8_t offset = 0x10) {
    // The registers are set on each call because a caller may run the same machine several times.
    // S at 0xF0 leaves room both ways in page 1: BRK can push three bytes and RTI pull three
    // without wrapping.
    m.set(M6502_S, 0xF0);
    m.set(M6502_P, p);
    m.set(M6502_X, index);
    m.set(M6502_Y, index);
    // Used by (zp),Y: index 0x05 gives 0x12F5, in the pointer's page, and 0x20 gives 0x1310,
    // across it. The (zp,X) rows add the index to 0x80 first and so read another pointer; that
    // does no harm, since only their cycles are compared.
    m.poke16(0x0080, 0x12F0);
    std::vector<uint8_t> code{t.opcode};
    // The mode decides how many operand bytes follow the opcode: none, one, or two with the low
    // byte first. For abs,X and abs,Y the base 0x12F0 crosses a page from an index of 0x10
    // upwards.
    switch (t.mode) {
    case IMM: case ZP: case ZPX: case ZPY: case IZX: code.push_back(0x80); break;
    case IZY: code.push_back(0x80); break;
    case ABS: case ABX: case ABY: case IND: code.push_back(0xF0), code.push_back(0x12); break;
    case REL: code.push_back(offset); break;
    case IMP: break;
    }
    m.load(at, code);
    return m.step();
}

// Checks that the table is complete and then runs each row. 151 rows with no opcode twice means
// 151 distinct opcodes, so a mistyped opcode that repeats another fails here rather than leaving a
// gap. Rows other than branches run once inside a page and, where the mode can cross one, again
// across it.
TEST(M6502Cycles, PublishedCountOfEveryDocumentedOpcode) {
    EXPECT_EQ(std::size(timings), 151u);
    std::vector<bool> seen(256);
    for (const Timing& t : timings) {
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << int(t.opcode));
        EXPECT_FALSE(seen[t.opcode]);
        seen[t.opcode] = true;
        M6502Machine m;
        if (t.mode == REL) {
            // Flag of the condition: N, V, C, Z by bits 7-6; taken when it equals bit 5.
            static const uint8_t flag[] = {M6502_N, M6502_V, M6502_C, M6502_Z};
            // Bits 7-6 pick the flag: 0x10 >> 6 is 0 for N, 0x50 gives 1 for V, 0x90 gives 2 for C
            // and 0xD0 gives 3 for Z.
            uint8_t f = flag[t.opcode >> 6];
            // Bit 5 is the flag value that takes the branch. For 0xD0 it is clear, so `taken` is 0
            // and `not_taken` is 0x02, the Z flag; for 0xF0 the two change places.
            uint8_t taken = (t.opcode & 0x20) ? f : 0, not_taken = uint8_t(f ^ taken);
            EXPECT_EQ(timed_run(m, t, 0, uint8_t(0x20 | not_taken)), 2);
            EXPECT_EQ(m.reg(M6502_PC), 0x1002u);
            // The offset counts from the next instruction: 0x1002 + 0x10 = 0x1012, in the same
            // page, so being taken costs one cycle more.
            EXPECT_EQ(timed_run(m, t, 0, uint8_t(0x20 | taken)), 3);
            EXPECT_EQ(m.reg(M6502_PC), 0x1012u);
            // The page that counts is that of the address after the branch.
            EXPECT_EQ(timed_run(m, t, 0, uint8_t(0x20 | taken), 0x10F0), 4);
            // The next instruction is at 0x10F2, and 0x10F2 + 0x10 = 0x1102 lies in page 0x11: one
            // cycle for the branch and one for the page.
            EXPECT_EQ(m.reg(M6502_PC), 0x1102u);
            // Offset 0xF0 is -16. From 0x1010 the target is 0x1012 - 0x10 = 0x1002, still in page
            // 0x10; from 0x1005 it is 0x1007 - 0x10 = 0x0FF7, one page down.
            EXPECT_EQ(timed_run(m, t, 0, uint8_t(0x20 | taken), 0x1010, 0xF0), 3);
            EXPECT_EQ(timed_run(m, t, 0, uint8_t(0x20 | taken), 0x1005, 0xF0), 4);
            EXPECT_EQ(m.reg(M6502_PC), 0x0FF7u);
            continue;
        }
        // 0x12F0 + 0x05 = 0x12F5 stays in its page, so the table's count holds as it stands.
        EXPECT_EQ(timed_run(m, t, 0x05, 0x20), t.cycles);
        if (t.mode == ABX || t.mode == ABY || t.mode == IZY) {
            // 0x12F0 + 0x20 = 0x1310 crosses. LDA abs,X goes from 4 to 5 cycles, while STA abs,X
            // stays at 5 and ASL abs,X at 7.
            EXPECT_EQ(timed_run(m, t, 0x20, 0x20), t.cycles + (t.kind == READ ? 1 : 0)) << "across a page";
        }
    }
}

// Runs the opcodes that the table leaves out and checks both their effect on the CPU and the line
// each one logs.
TEST(M6502Cycles, UndefinedOpcodesAreTwoCycleOneByteNoOps) {
    errorlog_capture(true);
    // Lines captured earlier would upset the count below, so the capture starts empty.
    errorlog_clear_captured();
    std::vector<bool> documented(256);
    for (const Timing& t : timings) documented[t.opcode] = true;
    for (int op = 0; op < 256; op++) {
        if (documented[op]) continue;
        SCOPED_TRACE(testing::Message() << "opcode 0x" << std::hex << op);
        M6502Machine m;
        m.set(M6502_P, 0x20);
        // The INX shows where the next fetch happens. Had the opcode taken an operand byte, the
        // INX would be swallowed and X would not become 1. INX from 0 to 1 sets neither N nor Z,
        // so P must still be 0x20 at the end.
        m.load(0x1000, {uint8_t(op), 0xE8});  // then INX
        EXPECT_EQ(m.step(), 2);
        EXPECT_EQ(m.reg(M6502_PC), 0x1001u);
        EXPECT_EQ(m.step(), 2);
        EXPECT_EQ(m.reg(M6502_X), 1u);
        EXPECT_EQ(m.reg(M6502_P), 0x20u);
    }
    errorlog_capture(false);
    std::vector<std::string> diagnostics;
    // Keeps the lines that begin with "M6502", so that messages from elsewhere do not enter the
    // count.
    for (const std::string& line : errorlog_captured())
        if (line.rfind("M6502", 0) == 0) diagnostics.push_back(line);
    // 256 - 151 = 105, one line for each undefined opcode. This is an ASSERT because the next
    // check indexes the first entry, which belongs to 0x02, the lowest undefined opcode.
    ASSERT_EQ(diagnostics.size(), 105u);
    EXPECT_EQ(diagnostics[0], "M6502 illegal opcode 1000: 02\n");
}

// ---------------------------------------------------------------------------
// Results of single instructions.

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// One row: the registers and memory to set up, the code, and what must hold afterwards. Rows are
// filled by position, so a new field belongs at the end with a default, or the existing rows
// shift.
struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    // The total over all `steps`: JSR then RTS is 6 + 6 = 12, BRK then RTI 7 + 6 = 13.
    int32_t cycles;
    int steps = 1;
    // Rows that depend on where the code lies give their own address. With the branch at 0x10FE
    // the next instruction is at 0x1100, so the branch back to 0x10FE pays for a page and the one
    // to 0x1100 does not.
    uint16_t org = 0x1000;
};

// Short names for the table. P values read from the top bit as N V 1 B D I Z C. Decimal 58 + 46 +
// 1 ends with 0xE9: the result is 105, so A is 0x05 with C set, but N and V come from the 0xA5
// held before the high digit is corrected, and Z from the binary sum 0x9F.
constexpr int32_t PC = M6502_PC, S = M6502_S, P = M6502_P, A = M6502_A, X = M6502_X, Y = M6502_Y, EA = M6502_EA,
                  ZPR = M6502_ZP;

// clang-format off
const OpCase op_cases[] = {
    // Address forming.
    {"LDA zp,X stays in page 0", {0xB5, 0xF0}, {{X, 0x20}}, {{0x0010, 0x5A}, {0x0110, 0xA5}},
     {{A, 0x5A}, {ZPR, 0x0010}, {EA, 0x0010}}, {}, 4},
    {"LDA (zp,X) pointer wraps from 0xFF to 0x00", {0xA1, 0xF0}, {{X, 0x0F}},
     {{0x00FF, 0x34}, {0x0000, 0x12}, {0x0100, 0x56}, {0x1234, 0x77}}, {{A, 0x77}, {ZPR, 0x0000}, {EA, 0x1234}}, {}, 6},
    {"LDA (zp),Y pointer at 0xFF", {0xB1, 0xFF}, {{Y, 0x01}},
     {{0x00FF, 0x34}, {0x0000, 0x12}, {0x0100, 0x56}, {0x1235, 0x77}}, {{A, 0x77}, {ZPR, 0x0000}, {EA, 0x1235}}, {}, 5},
    {"LDA (zp),Y across a page", {0xB1, 0x80}, {{Y, 0x20}}, {{0x0080, 0xF0}, {0x0081, 0x12}, {0x1310, 0x99}},
     {{A, 0x99}, {EA, 0x1310}}, {}, 6},
    {"STA (zp),Y across a page", {0x91, 0x80}, {{Y, 0x20}, {A, 0x42}}, {{0x0080, 0xF0}, {0x0081, 0x12}},
     {}, {{0x1310, 0x42}}, 6},
    {"LDA abs,Y across a page", {0xB9, 0xF0, 0x12}, {{Y, 0x20}}, {{0x1310, 0x99}}, {{A, 0x99}, {EA, 0x1310}}, {}, 5},
    {"LDA abs,X wraps at the top of memory", {0xBD, 0xF0, 0xFF}, {{X, 0x20}}, {{0x0010, 0x66}},
     {{A, 0x66}, {EA, 0x0010}}, {}, 5},
    {"JMP (abs) takes the high byte from the same page", {0x6C, 0xFF, 0x12}, {},
     {{0x12FF, 0x34}, {0x1200, 0x12}, {0x1300, 0x56}}, {{PC, 0x1234}, {EA, 0x1234}}, {}, 5},
    {"taken branch with its offset at 0x10FF to page 0x11", {0xF0, 0x00}, {{P, 0x22}}, {},
     {{PC, 0x1100}}, {}, 3, 1, 0x10FE},
    {"taken branch with its offset at 0x10FF back to page 0x10", {0xF0, 0xFE}, {{P, 0x22}}, {},
     {{PC, 0x10FE}}, {}, 4, 1, 0x10FE},
    {"branch not taken", {0xF0, 0x80}, {{P, 0x20}}, {}, {{PC, 0x1100}}, {}, 2, 1, 0x10FE},
    // Calls and returns.
    {"JSR pushes the address of its last byte", {0x20, 0x00, 0x20}, {{S, 0xFF}}, {},
     {{PC, 0x2000}, {S, 0xFD}}, {{0x01FF, 0x10}, {0x01FE, 0x02}}, 6},
    {"JSR then RTS", {0x20, 0x00, 0x20}, {{S, 0xFF}}, {{0x2000, 0x60}}, {{PC, 0x1003}, {S, 0xFF}}, {}, 12, 2},
    {"BRK pushes PC + 2 and P with B set, sets I, keeps D", {0x00, 0xFF}, {{S, 0xFF}, {P, 0x28}},
     {{0xFFFE, 0x00}, {0xFFFF, 0x30}}, {{PC, 0x3000}, {S, 0xFC}, {P, 0x2C}},
     {{0x01FF, 0x20}, {0x01FE, 0x02}, {0x01FD, 0x38}}, 7, 1, 0x2000},
    {"BRK then RTI resumes after the padding byte with B set", {0x00, 0xFF}, {{S, 0xFF}, {P, 0x20}},
     {{0xFFFE, 0x00}, {0xFFFF, 0x30}, {0x3000, 0x40}}, {{PC, 0x2002}, {S, 0xFF}, {P, 0x30}}, {}, 13, 2, 0x2000},
    // The stack wraps inside page 1.
    {"PHA with S = 0x00", {0x48}, {{S, 0x00}, {A, 0x77}}, {}, {{S, 0xFF}}, {{0x0100, 0x77}}, 3},
    {"PLA with S = 0xFF", {0x68}, {{S, 0xFF}, {P, 0x20}}, {{0x0100, 0x80}, {0x0200, 0x01}},
     {{S, 0x00}, {A, 0x80}, {P, 0xA0}}, {}, 4},
    {"PLP of 0x00 then PHP pushes B and bit 5", {0x28, 0x08}, {{S, 0xF0}, {P, 0xFF}}, {{0x01F1, 0x00}},
     {{P, 0x20}, {S, 0xF0}}, {{0x01F1, 0x30}}, 7, 2},
    {"PLP keeps B as pulled", {0x28}, {{S, 0xF0}}, {{0x01F1, 0xDB}}, {{P, 0xFB}}, {}, 4},
    {"RTI forces bit 5", {0x40}, {{S, 0xF0}}, {{0x01F1, 0x00}, {0x01F2, 0x34}, {0x01F3, 0x12}},
     {{P, 0x20}, {PC, 0x1234}, {S, 0xF3}}, {}, 6},
    // Decimal mode as the NMOS chip computes it.
    {"decimal ADC 99 + 01", {0x69, 0x01}, {{A, 0x99}, {P, 0x28}}, {}, {{A, 0x00}, {P, 0xA9}}, {}, 2},
    {"decimal ADC 79 + 01", {0x69, 0x01}, {{A, 0x79}, {P, 0x28}}, {}, {{A, 0x80}, {P, 0xE8}}, {}, 2},
    {"decimal ADC 58 + 46 + 1", {0x69, 0x46}, {{A, 0x58}, {P, 0x29}}, {}, {{A, 0x05}, {P, 0xE9}}, {}, 2},
    {"decimal ADC 12 + 34", {0x69, 0x34}, {{A, 0x12}, {P, 0x28}}, {}, {{A, 0x46}, {P, 0x28}}, {}, 2},
    {"decimal SBC 00 - 01", {0xE9, 0x01}, {{A, 0x00}, {P, 0x29}}, {}, {{A, 0x99}, {P, 0xA8}}, {}, 2},
    {"decimal SBC 80 - 01", {0xE9, 0x01}, {{A, 0x80}, {P, 0x29}}, {}, {{A, 0x79}, {P, 0x69}}, {}, 2},
    {"decimal SBC 46 - 12", {0xE9, 0x12}, {{A, 0x46}, {P, 0x29}}, {}, {{A, 0x34}, {P, 0x29}}, {}, 2},
    {"decimal SBC 40 - 40, Z from the binary difference", {0xE9, 0x40}, {{A, 0x40}, {P, 0x29}}, {},
     {{A, 0x00}, {P, 0x2B}}, {}, 2},
    // Binary arithmetic and logic.
    {"ADC 7F + 01", {0x69, 0x01}, {{A, 0x7F}, {P, 0x20}}, {}, {{A, 0x80}, {P, 0xE0}}, {}, 2},
    {"ADC FF + 01", {0x69, 0x01}, {{A, 0xFF}, {P, 0x20}}, {}, {{A, 0x00}, {P, 0x23}}, {}, 2},
    {"SBC 00 - 00 with borrow", {0xE9, 0x00}, {{A, 0x00}, {P, 0x20}}, {}, {{A, 0xFF}, {P, 0xA0}}, {}, 2},
    {"SBC 80 - 01 overflows", {0xE9, 0x01}, {{A, 0x80}, {P, 0x21}}, {}, {{A, 0x7F}, {P, 0x61}}, {}, 2},
    {"CMP less", {0xC9, 0x20}, {{A, 0x10}, {P, 0x23}}, {}, {{A, 0x10}, {P, 0xA0}}, {}, 2},
    {"CMP equal", {0xC9, 0x10}, {{A, 0x10}, {P, 0xA0}}, {}, {{P, 0x23}}, {}, 2},
    {"CPX greater", {0xE0, 0x01}, {{X, 0x80}, {P, 0x20}}, {}, {{P, 0x21}}, {}, 2},
    {"BIT takes N and V from memory", {0x24, 0x10}, {{A, 0x3F}, {P, 0x20}}, {{0x0010, 0xC0}},
     {{A, 0x3F}, {P, 0xE2}}, {}, 3},
    {"BIT clears N, V and Z", {0x2C, 0x00, 0x20}, {{A, 0x01}, {P, 0xE2}}, {{0x2000, 0x01}}, {{P, 0x20}}, {}, 4},
    {"ROR A with carry", {0x6A}, {{A, 0x01}, {P, 0x21}}, {}, {{A, 0x80}, {P, 0xA1}}, {}, 2},
    {"LSR A to zero", {0x4A}, {{A, 0x01}, {P, 0xA0}}, {}, {{A, 0x00}, {P, 0x23}}, {}, 2},
    {"ROL zp to zero", {0x26, 0x10}, {{P, 0x20}}, {{0x0010, 0x80}}, {{P, 0x23}}, {{0x0010, 0x00}}, 5},
    {"ROL zp takes in the carry", {0x26, 0x10}, {{P, 0x21}}, {{0x0010, 0x40}}, {{P, 0xA0}}, {{0x0010, 0x81}}, 5},
    {"ASL abs,X", {0x1E, 0xF0, 0x12}, {{X, 0x20}, {P, 0x20}}, {{0x1310, 0x40}}, {{P, 0xA0}}, {{0x1310, 0x80}}, 7},
    {"DEC zp to 0xFF", {0xC6, 0x10}, {{P, 0x22}}, {{0x0010, 0x00}}, {{P, 0xA0}}, {{0x0010, 0xFF}}, 5},
    {"INC abs to 0", {0xEE, 0x00, 0x20}, {{P, 0x20}}, {{0x2000, 0xFF}}, {{P, 0x22}}, {{0x2000, 0x00}}, 6},
    {"TXS leaves the flags", {0x9A}, {{X, 0x00}, {P, 0x20}}, {}, {{S, 0x00}, {P, 0x20}}, {}, 2},
    {"TSX sets N and Z", {0xBA}, {{S, 0x80}, {P, 0x22}}, {}, {{X, 0x80}, {P, 0xA0}}, {}, 2},
    {"STX zp,Y", {0x96, 0xF0}, {{X, 0x5A}, {Y, 0x20}}, {}, {{ZPR, 0x0010}}, {{0x0010, 0x5A}}, 4},
    {"PC wraps from 0xFFFF", {0xA9}, {{P, 0x20}}, {{0x0000, 0x80}}, {{A, 0x80}, {PC, 0x0001}}, {}, 2, 1, 0xFFFF},
};
// clang-format on

TEST(M6502Ops, CasesFromTheChip) {
    for (const OpCase& c : op_cases) {
        SCOPED_TRACE(c.name);
        M6502Machine m;
        vt::run_op_case(m, c, c.org, c.cycles);
    }
}

// BRK and the interrupts clear D only on the CMOS parts.
TEST(M6502Ops, BrkClearsDecimalOnlyOnTheCmosParts) {
    const std::pair<uint32_t, bool> types[] = {{CPU_M6502, false}, {CPU_M65C02, true}, {CPU_M65SC02, true},
                                               {CPU_M6510, false}, {CPU_N2A03, false}};
    for (auto [type, clears] : types) {
        M6502Machine m(type);
        SCOPED_TRACE(m.cpu->describe(nullptr, CORE_TEXT_NAME));
        m.set(M6502_P, 0x28);
        m.load(0x2000, {0x00, 0x00});
        m.step();
        // P starts as 0x28, bit 5 and D. BRK sets I (0x04), giving 0x2C, or 0x24 where D is
        // cleared.
        EXPECT_EQ(m.reg(M6502_P), clears ? 0x24u : 0x2Cu);
        // The pushed copy is 0x28 with B (0x10) added on all the types: D is cleared after the
        // push, so RTI can bring it back. P is the third byte pushed, at 0x01FD when S starts at
        // 0xFF.
        EXPECT_EQ(m.ram[0x01FD], 0x38);
    }
}

// ---------------------------------------------------------------------------
// Bus accesses: no dummy reads or writes, one read and one write for
// read-modify-write, stores never read.

TEST(M6502Ops, BusAccessesAreExactlyTheListedOnes) {
    using m6502test::Access;
    struct BusCase {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t x, y;
        // The expected accesses in order: kind, low byte of the address, value. The whole log is
        // compared, so an extra, missing or reordered access fails.
        std::vector<Access> log;
    };
    // The operands aim at 0xD010: 0xCFF0 + 0x20 for the indexed cases, 0xD000 + 0x10 for LSR.
    // Stores write the 0x33 in A; INC turns 0x41 into 0x42 and LSR turns it into 0x20.
    const BusCase cases[] = {
        {"STA abs", {0x8D, 0x10, 0xD0}, 0, 0, {{'w', 0x10, 0x33}}},
        {"STA abs,X across a page", {0x9D, 0xF0, 0xCF}, 0x20, 0, {{'w', 0x10, 0x33}}},
        {"STA (zp),Y", {0x91, 0x80}, 0, 0x20, {{'w', 0x10, 0x33}}},
        {"LDA abs,X across a page", {0xBD, 0xF0, 0xCF}, 0x20, 0, {{'r', 0x10, 0x41}}},
        {"INC abs", {0xEE, 0x10, 0xD0}, 0, 0, {{'r', 0x10, 0x41}, {'w', 0x10, 0x42}}},
        {"LSR abs,X", {0x5E, 0x00, 0xD0}, 0x10, 0, {{'r', 0x10, 0x41}, {'w', 0x10, 0x20}}},
        {"JMP (abs) reads the pointer only", {0x6C, 0x10, 0xD0}, 0, 0, {{'r', 0x10, 0x41}, {'r', 0x11, 0x00}}},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.name);
        M6502Machine m(CPU_M6502, true);
        m6502test::io_values[0x10] = 0x41;
        m.poke16(0x0080, 0xCFF0);
        m.set(M6502_A, 0x33);
        m.set(M6502_X, c.x);
        m.set(M6502_Y, c.y);
        m.load(0x1000, c.code);
        // The log is shared by all the machines, so it is emptied last, after the setup, to hold
        // the accesses of the one step.
        m6502test::io_log.clear();
        m.step();
        EXPECT_EQ(m6502test::io_log, c.log);
    }
}

// ---------------------------------------------------------------------------
// The busy-loop cut.

TEST(M6502Ops, JumpToItselfEndsTheSlice) {
    M6502Machine m;
    m.load(0x1000, {0x4C, 0x00, 0x10});
    // At 3 cycles a jump, 100 is not a multiple: jumping on would end at 102. Exactly 100 shows
    // that the rest of the slice was given up at once.
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(*m.cpu->icount, 0);
    EXPECT_EQ(m.reg(M6502_PC), 0x1000u);
    // JMP (abs) to itself too.
    m.load(0x2000, {0x6C, 0x00, 0x30});
    m.poke16(0x3000, 0x2000);
    EXPECT_EQ(m.run(100), 100);
    // A pending IRQ keeps the jump at its 3 cycles: the IRQ is taken right after.
    m.load(0x1000, {0x4C, 0x00, 0x10});
    m.set(M6502_P, 0x20);
    m.cpu->set_irq_line(0, 1);
    // The jump leaves 1 of the 4 cycles, enough to start the 7-cycle IRQ entry, which overruns the
    // slice to 10. A cut here would have used up that last cycle first.
    EXPECT_EQ(m.run(4), 3 + 7);
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
    // A branch to itself is not cut.
    M6502Machine b;
    // Z is set, so the BEQ is taken. It runs on a new machine because the IRQ line of the first is
    // still asserted.
    b.set(M6502_P, 0x22);
    b.load(0x1000, {0xF0, 0xFE});
    // Each round takes 3 cycles, so the fourth starts at 9 and ends at 12; a cut would have
    // returned 10.
    EXPECT_EQ(b.run(10), 12);
}

}  // namespace
