// M6809 instructions: results, flags, memory and cycles of the page-1 set,
// the indexed postbytes, the prefixed pages, transfers and pulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/errorlog.h"
#include "m6809_cases.h"

namespace m6809_ops_test {

using namespace m6809test;

namespace {

// The tables give CC as one byte: E 0x80, F 0x40, H 0x20, I 0x10, N 0x08, Z 0x04, V 0x02, C 0x01.
// A row that sets no CC starts from the 0x50 of a reset, which is why some results read 0x58 or
// 0x54.
constexpr int32_t rPC = M6809_PC, rS = M6809_S, rCC = M6809_CC, rA = M6809_A, rB = M6809_B, rU = M6809_U,
                  rX = M6809_X, rY = M6809_Y, rDP = M6809_DP;

// ---------------------------------------------------------------------------
// Page 1.

TEST(M6809Page1, ResultsFlagsAndCycles) {
    // DAA on 0x9A corrects both digits: 0x9A + 0x66 = 0x100, so A is 0 with Z and C set. ADCA of
    // 0x7F to 0 with carry gives 0x80 and sets H, N and V, 0x2A. MUL copies bit 7 of the low byte
    // to C and leaves N and V alone: 0x0A becomes 0x0B for the product 0x0080. The row for 0x61
    // runs two steps to show that the next byte, 0x12, is executed as a NOP and not taken as a
    // postbyte. Rows with an origin near 0xFFFF check that fetches, stores and branches wrap to 0.
    run_cases({
        {"DAA 0x9A", {0x19}, {{rA, 0x9A}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rCC, 0x05}}, {}, 2},
        {"DAA 0x0F with H", {0x19}, {{rA, 0x0F}, {rCC, 0x20}}, {}, {{rA, 0x15}, {rCC, 0x20}}, {}, 2},
        {"DAA clears V", {0x19}, {{rA, 0x39}, {rCC, 0x22}}, {}, {{rA, 0x3F}, {rCC, 0x20}}, {}, 2},
        {"DAA 0x91 stays", {0x19}, {{rA, 0x91}, {rCC, 0x00}}, {}, {{rA, 0x91}, {rCC, 0x08}}, {}, 2},
        {"DAA keeps an incoming carry", {0x19}, {{rA, 0x12}, {rCC, 0x01}}, {}, {{rA, 0x72}, {rCC, 0x01}}, {}, 2},
        {"NEGA 0x80", {0x40}, {{rA, 0x80}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rCC, 0x0B}}, {}, 2},
        {"NEGA 0x00", {0x40}, {{rA, 0x00}, {rCC, 0x0B}}, {}, {{rA, 0x00}, {rCC, 0x04}}, {}, 2},
        {"MUL 0x80 x 0x01", {0x3D}, {{rA, 0x80}, {rB, 0x01}, {rCC, 0x0A}}, {}, {{rA, 0x00}, {rB, 0x80}, {rCC, 0x0B}}, {}, 11},
        {"MUL to zero", {0x3D}, {{rA, 0x00}, {rB, 0x55}, {rCC, 0x01}}, {}, {{rA, 0x00}, {rB, 0x00}, {rCC, 0x04}}, {}, 11},
        {"SEX 0x80", {0x1D}, {{rB, 0x80}, {rCC, 0x02}}, {}, {{rA, 0xFF}, {rB, 0x80}, {rCC, 0x08}}, {}, 2},
        {"ADDA half carry", {0x8B, 0x08}, {{rA, 0x08}, {rCC, 0x00}}, {}, {{rA, 0x10}, {rCC, 0x20}}, {}, 2},
        {"ADCA overflow and half carry", {0x89, 0x7F}, {{rA, 0x00}, {rCC, 0x01}}, {}, {{rA, 0x80}, {rCC, 0x2A}}, {}, 2},
        {"ADDB carry out", {0xCB, 0x01}, {{rB, 0xFF}, {rCC, 0x00}}, {}, {{rB, 0x00}, {rCC, 0x25}}, {}, 2},
        {"SUBA keeps H", {0x80, 0x01}, {{rA, 0x80}, {rCC, 0x20}}, {}, {{rA, 0x7F}, {rCC, 0x22}}, {}, 2},
        {"SBCA borrow", {0x82, 0x00}, {{rA, 0x00}, {rCC, 0x01}}, {}, {{rA, 0xFF}, {rCC, 0x09}}, {}, 2},
        {"CMPA keeps A", {0x81, 0x20}, {{rA, 0x10}, {rCC, 0x00}}, {}, {{rA, 0x10}, {rCC, 0x09}}, {}, 2},
        {"ORA", {0x8A, 0x80}, {{rA, 0x01}, {rCC, 0x02}}, {}, {{rA, 0x81}, {rCC, 0x08}}, {}, 2},
        {"BITA keeps A", {0x85, 0x00}, {{rA, 0xFF}, {rCC, 0x03}}, {}, {{rA, 0xFF}, {rCC, 0x05}}, {}, 2},
        {"EORB", {0xC8, 0xFF}, {{rB, 0xFF}, {rCC, 0x0A}}, {}, {{rB, 0x00}, {rCC, 0x04}}, {}, 2},
        {"ANDB direct", {0xD4, 0x10}, {{rB, 0xF0}, {rDP, 0x40}}, {{0x4010, 0x3C}}, {{rB, 0x30}}, {}, 4},
        {"ASLA 0x40", {0x48}, {{rA, 0x40}, {rCC, 0x00}}, {}, {{rA, 0x80}, {rCC, 0x0A}}, {}, 2},
        {"LSRA keeps V", {0x44}, {{rA, 0x81}, {rCC, 0x0A}}, {}, {{rA, 0x40}, {rCC, 0x03}}, {}, 2},
        {"ASRB", {0x57}, {{rB, 0x81}, {rCC, 0x00}}, {}, {{rB, 0xC0}, {rCC, 0x09}}, {}, 2},
        {"RORA through carry", {0x46}, {{rA, 0x02}, {rCC, 0x01}}, {}, {{rA, 0x81}, {rCC, 0x08}}, {}, 2},
        {"DECA 0x80", {0x4A}, {{rA, 0x80}, {rCC, 0x01}}, {}, {{rA, 0x7F}, {rCC, 0x03}}, {}, 2},
        {"INCB 0xFF", {0x5C}, {{rB, 0xFF}, {rCC, 0x0A}}, {}, {{rB, 0x00}, {rCC, 0x04}}, {}, 2},
        {"COMB 0x00", {0x53}, {{rB, 0x00}, {rCC, 0x02}}, {}, {{rB, 0xFF}, {rCC, 0x09}}, {}, 2},
        {"TSTA keeps C", {0x4D}, {{rA, 0x80}, {rCC, 0x03}}, {}, {{rA, 0x80}, {rCC, 0x09}}, {}, 2},
        {"CLRB", {0x5F}, {{rB, 0x55}, {rCC, 0x0B}}, {}, {{rB, 0x00}, {rCC, 0x04}}, {}, 2},
        {"ROR direct", {0x06, 0x10}, {{rDP, 0x40}, {rCC, 0x01}}, {{0x4010, 0x01}}, {{rCC, 0x09}}, {{0x4010, 0x80}}, 6},
        {"ROL extended", {0x79, 0x40, 0x00}, {{rCC, 0x00}}, {{0x4000, 0x80}}, {{rCC, 0x07}}, {{0x4000, 0x00}}, 7},
        {"INC extended to 0x80", {0x7C, 0x40, 0x00}, {{rCC, 0x01}}, {{0x4000, 0x7F}}, {{rCC, 0x0B}}, {{0x4000, 0x80}}, 7},
        {"NEG indexed", {0x60, 0x84}, {{rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x01}}, {{rCC, 0x09}}, {{0x4000, 0xFF}}, 6},
        {"CLR extended", {0x7F, 0x40, 0x00}, {{rCC, 0x0B}}, {{0x4000, 0x55}}, {{rCC, 0x04}}, {{0x4000, 0x00}}, 7},
        {"ADDD carry to zero", {0xC3, 0x00, 0x01}, {{rA, 0xFF}, {rB, 0xFF}, {rCC, 0x00}}, {}, {{rA, 0}, {rB, 0}, {rCC, 0x05}}, {}, 4},
        {"SUBD overflow", {0x83, 0x00, 0x01}, {{rA, 0x80}, {rB, 0x00}, {rCC, 0x00}}, {}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x02}}, {}, 4},
        {"CMPX overflow and borrow", {0x8C, 0x80, 0x00}, {{rX, 0x7FFF}, {rCC, 0x00}}, {}, {{rX, 0x7FFF}, {rCC, 0x0B}}, {}, 4},
        {"LDD extended wraps at 0xFFFF", {0xFC, 0xFF, 0xFF}, {}, {{0xFFFF, 0x12}, {0x0000, 0x34}}, {{rA, 0x12}, {rB, 0x34}}, {}, 6},
        {"LDU immediate", {0xCE, 0x80, 0x00}, {{rCC, 0x06}}, {}, {{rU, 0x8000}, {rCC, 0x08}}, {}, 3},
        {"STD extended", {0xFD, 0x40, 0x00}, {{rA, 0x12}, {rB, 0x34}, {rCC, 0x0E}}, {}, {{rCC, 0x00}}, {{0x4000, 0x12}, {0x4001, 0x34}}, 6},
        {"STA immediate stores into its operand", {0x87, 0x00}, {{rA, 0x12}, {rCC, 0x0E}}, {},
         {{rCC, 0x00}, {rPC, 0x1002}}, {{0x1001, 0x12}}, 2},
        {"STX immediate at 0xFFFE wraps", {0x8F}, {{rX, 0x1234}}, {}, {{rPC, 0x0001}}, {{0xFFFF, 0x12}, {0x0000, 0x34}}, 2, 0xFFFE},
        {"LDX immediate with its operand across 0xFFFF", {0x8E, 0x12, 0x34}, {}, {}, {{rX, 0x1234}, {rPC, 0x0001}}, {}, 3, 0xFFFE},
        {"STU immediate", {0xCF, 0x00, 0x00}, {{rU, 0x8001}}, {}, {{rPC, 0x1003}, {rCC, 0x58}}, {{0x1001, 0x80}, {0x1002, 0x01}}, 3},
        {"ABX unsigned, no flags", {0x3A}, {{rX, 0xFFFF}, {rB, 0x82}, {rCC, 0x00}}, {}, {{rX, 0x0081}, {rCC, 0x00}}, {}, 3},
        {"LEAX ,X+ keeps X", {0x30, 0x80}, {{rX, 0x4000}}, {}, {{rX, 0x4000}}, {}, 6},
        {"LEAY ,X+", {0x31, 0x80}, {{rX, 0x4000}}, {}, {{rY, 0x4000}, {rX, 0x4001}}, {}, 6},
        {"LEAX to zero sets Z", {0x30, 0x1F}, {{rX, 0x0001}, {rCC, 0x00}}, {}, {{rX, 0x0000}, {rCC, 0x04}}, {}, 5},
        {"LEAU sets no flags", {0x33, 0x84}, {{rU, 0x1234}, {rX, 0x0000}, {rCC, 0x00}}, {}, {{rU, 0x0000}, {rCC, 0x00}}, {}, 4},
        {"STX ,X++ stores the incremented X", {0xAF, 0x81}, {{rX, 0x4000}}, {}, {{rX, 0x4002}},
         {{0x4000, 0x40}, {0x4001, 0x02}}, 8},
        {"LDX ,X++ ends with the loaded value", {0xAE, 0x81}, {{rX, 0x4000}}, {{0x4000, 0xAB}, {0x4001, 0xCD}},
         {{rX, 0xABCD}}, {}, 8},
        {"RTS with S at 0xFFFF", {0x39}, {{rS, 0xFFFF}}, {{0xFFFF, 0x20}, {0x0000, 0x00}}, {{rPC, 0x2000}, {rS, 0x0001}}, {}, 5},
        {"PSHS everything", {0x34, 0xFF}, {{rS, 0x8000}, {rX, 0x1111}, {rY, 0x2222}, {rU, 0x3333}, {rDP, 0x44},
          {rA, 0x55}, {rB, 0x66}, {rCC, 0x50}}, {}, {{rS, 0x7FF4}},
         {{0x7FFF, 0x02}, {0x7FFE, 0x10}, {0x7FFD, 0x33}, {0x7FFC, 0x33}, {0x7FFB, 0x22}, {0x7FFA, 0x22},
          {0x7FF9, 0x11}, {0x7FF8, 0x11}, {0x7FF7, 0x44}, {0x7FF6, 0x66}, {0x7FF5, 0x55}, {0x7FF4, 0x50}}, 17},
        {"PSHU pushes S", {0x36, 0x40}, {{rU, 0x6000}, {rS, 0xBEEF}}, {}, {{rU, 0x5FFE}}, {{0x5FFE, 0xBE}, {0x5FFF, 0xEF}}, 7},
        {"BSR", {0x8D, 0x10}, {{rS, 0x8000}}, {}, {{rPC, 0x1012}, {rS, 0x7FFE}}, {{0x7FFE, 0x10}, {0x7FFF, 0x02}}, 7},
        {"LBSR backwards", {0x17, 0xFF, 0x00}, {{rS, 0x8000}}, {}, {{rPC, 0x0F03}}, {{0x7FFE, 0x10}, {0x7FFF, 0x03}}, 9},
        {"JSR extended", {0xBD, 0x20, 0x00}, {{rS, 0x8000}}, {}, {{rPC, 0x2000}}, {{0x7FFE, 0x10}, {0x7FFF, 0x03}}, 8},
        {"JSR [n16] costs 5 more", {0xAD, 0x9F, 0x30, 0x00}, {{rS, 0x8000}}, {{0x3000, 0x20}, {0x3001, 0x00}},
         {{rPC, 0x2000}}, {{0x7FFE, 0x10}, {0x7FFF, 0x04}}, 12},
        {"JMP indexed", {0x6E, 0x84}, {{rX, 0x2345}}, {}, {{rPC, 0x2345}}, {}, 3},
        {"JMP direct", {0x0E, 0x34}, {{rDP, 0x12}}, {}, {{rPC, 0x1234}}, {}, 3},
        {"LBRA", {0x16, 0x01, 0x00}, {}, {}, {{rPC, 0x1103}}, {}, 5},
        {"BRA +127 wraps past 0xFFFF", {0x20, 0x7F}, {}, {}, {{rPC, 0x0071}}, {}, 3, 0xFFF0},
        {"BHI not taken with C", {0x22, 0x10}, {{rCC, 0x01}}, {}, {{rPC, 0x1002}}, {}, 3},
        {"BGT taken with N = V", {0x2E, 0xF0}, {{rCC, 0x0A}}, {}, {{rPC, 0x0FF2}}, {}, 3},
        {"BLE taken with N != V", {0x2F, 0x04}, {{rCC, 0x08}}, {}, {{rPC, 0x1006}}, {}, 3},
        {"BGE not taken with N != V", {0x2C, 0x04}, {{rCC, 0x02}}, {}, {{rPC, 0x1002}}, {}, 3},
        {"BRN", {0x21, 0x40}, {}, {}, {{rPC, 0x1002}}, {}, 3},
        {"SWI", {0x3F}, {{rS, 0x8000}, {rCC, 0x00}}, {{0xFFFA, 0x30}, {0xFFFB, 0x00}},
         {{rPC, 0x3000}, {rCC, 0xD0}, {rS, 0x7FF4}}, {{0x7FF4, 0x80}, {0x7FFE, 0x10}, {0x7FFF, 0x01}}, 19},
        {"illegal 0x01: only PC moves", {0x01}, {{rA, 0x12}, {rCC, 0x05}}, {}, {{rPC, 0x1001}, {rA, 0x12}, {rCC, 0x05}}, {}, 2},
        {"illegal 0x61 takes no operand", {0x61, 0x12}, {}, {}, {{rPC, 0x1002}}, {}, 4, 0x1000, 2},
        {"opcode at 0xFFFF continues at 0", {0x12}, {}, {}, {{rPC, 0x0000}}, {}, 2, 0xFFFF},
    });
}

// The recorded window shows what the final memory contents cannot: how often and in what order an
// instruction touches an address. That matters for devices that react to a read or a write.
TEST(M6809Page1, ReadModifyWriteOrderAndClearWithoutRead) {
    M6809Machine m;
    // INC extended reads once and writes once; CLR only writes; TST only reads.
    m.load(0x1000, {0x7C, 0x70, 0x02, 0x7F, 0x70, 0x03, 0x7D, 0x70, 0x04});
    // Written straight into RAM, so it adds nothing to the recorded accesses.
    m.ram[0x7002] = 0x41;
    m.step();
    m.step();
    m.step();
    // INC gives a read and a write, CLR a write with no read before it, and TST a read with no
    // write after it. The comparison covers the whole list, so an extra access fails as well as a
    // missing one.
    std::vector<Access> expected = {{0x7002, 'r', 0x41}, {0x7002, 'w', 0x42}, {0x7003, 'w', 0x00}, {0x7004, 'r', 0x00}};
    EXPECT_EQ(accesses, expected);
    // A 16-bit store writes the high byte first.
    accesses.clear();
    m.load(0x1000, {0xFD, 0x70, 0x08});
    m.set(rA, 0xAB);
    m.set(rB, 0xCD);
    m.step();
    expected = {{0x7008, 'w', 0xAB}, {0x7009, 'w', 0xCD}};
    EXPECT_EQ(accesses, expected);
}

// Words half in the recorded window and half in RAM, and wholly inside it:
// each byte of the window is seen once, in the byte order of the chip, and
// the RAM halves hold their values.
TEST(M6809Page1, WordsAtTheEdgesOfAHandlerWindow) {
    M6809Machine m;
    // The opcodes are at 0x1000, 0x1002, 0x1004, 0x1007, 0x100A, 0x100E, 0x1010 and 0x1014. BSR
    // has offset 0 and simply goes on to the next LDS, leaving its return address 0x1010 on the
    // stack, so both stacked bytes are 0x10.
    m.load(0x1000, {0x34, 0x30,          // PSHS Y,X with S = 0x7011: Y's low byte in RAM
                    0x35, 0x30,          // PULS X,Y
                    0xFD, 0x6F, 0xFF,    // STD $6FFF: high byte in RAM
                    0xBE, 0x6F, 0xFF,    // LDX $6FFF
                    0x10, 0xCE, 0x70, 0x01,  // LDS #$7001
                    0x8D, 0x00,          // BSR: return address at 0x6FFF, low byte in the window
                    0x10, 0xCE, 0x70, 0x00,  // LDS #$7000
                    0x39});              // RTS from 0x7000-0x7001
    // Pushes go downwards from 0x7010: Y low there, just past the window, then Y high at 0x700F, X
    // low at 0x700E and X high at 0x700D.
    m.set(rS, 0x7011);
    m.set(rX, 0x1234);
    m.set(rY, 0x5678);
    m.set(rA, 0xAB);
    m.set(rB, 0xCD);
    // PSHS, PULS, STD and LDX. LDX reads back the word that STD left across 0x6FFF and 0x7000, so
    // X ends as 0xABCD instead of the 0x1234 that PULS restored.
    for (int k = 0; k < 4; k++) m.step();
    EXPECT_EQ(m.ram[0x7010], 0x78);
    EXPECT_EQ(m.reg(rX), 0xABCDu);
    EXPECT_EQ(m.reg(rY), 0x5678u);
    EXPECT_EQ(m.ram[0x6FFF], 0xAB);
    m.step();
    m.step();
    // The high byte of the return address 0x1010. Its low byte went to 0x7000 and appears in the
    // recorded accesses.
    EXPECT_EQ(m.ram[0x6FFF], 0x10);
    // Has to wait until BSR has run, because BSR stores its low byte at 0x7000 too. The poke
    // itself is not recorded.
    m.poke16(0x7000, 0x2000);  // the RTS target, written past the window
    m.step();
    m.step();
    EXPECT_EQ(m.reg(rPC), 0x2000u);
    // Only the window's bytes are listed; the halves at 0x7010 and 0x6FFF were checked in RAM
    // above. A push records low byte before high, a pull high before low.
    const std::vector<Access> expected = {
        {0x700F, 'w', 0x56}, {0x700E, 'w', 0x34}, {0x700D, 'w', 0x12},  // PSHS
        {0x700D, 'r', 0x12}, {0x700E, 'r', 0x34}, {0x700F, 'r', 0x56},  // PULS
        {0x7000, 'w', 0xCD}, {0x7000, 'r', 0xCD},                       // STD, LDX
        {0x7000, 'w', 0x10},                                            // BSR
        {0x7000, 'r', 0x20}, {0x7001, 'r', 0x00}};                      // RTS
    EXPECT_EQ(accesses, expected);
}

TEST(M6809Page1, IllegalOpcodeIsReported) {
    errorlog_capture(true);
    // Drops messages captured earlier, so that the one examined below comes from this test.
    errorlog_clear_captured();
    M6809Machine m;
    m.load(0x1000, {0x38});
    m.step();
    ASSERT_FALSE(errorlog_captured().empty());
    // The opcode is at 0x1000, but the message gives PC after the fetch, 0x1001.
    EXPECT_EQ(errorlog_captured().back(), "M6809: illegal opcode at 1001\n");
    // Capturing is a global setting and is turned off again for the tests that follow.
    errorlog_capture(false);
}

// ---------------------------------------------------------------------------
// Indexed postbytes, seen through LEAU (base 4 cycles, no flags).

TEST(M6809Indexed, EffectiveAddressesAndExtraCycles) {
    // Bits 5 and 6 of the postbyte choose X, Y, U or S. With bit 7 clear the low five bits are a
    // signed offset, so 0x1F is -1 from X and 0x2F is +15 from Y. Offsets in A, B and n8 are
    // signed too: 0x1000 with A = 0x81 gives 0x0F81. PCR counts from the end of the instruction:
    // 0x7FFF + 3 + 0x12 = 0x8014. LEAU itself takes 4 of the cycles and the rest belong to the
    // postbyte. The [,X++] row moves its code to 0x2000 because its pointer occupies 0x1000, the
    // usual origin.
    run_cases({
        {"5-bit -1 from X = 0", {0x33, 0x1F}, {{rX, 0x0000}}, {}, {{rU, 0xFFFF}}, {}, 5},
        {"5-bit -1 from S", {0x33, 0x7F}, {{rS, 0x8000}}, {}, {{rU, 0x7FFF}}, {}, 5},
        {"5-bit +15 from Y", {0x33, 0x2F}, {{rY, 0x1000}}, {}, {{rU, 0x100F}}, {}, 5},
        {"A,X with A signed", {0x33, 0x86}, {{rA, 0x81}, {rX, 0x1000}}, {}, {{rU, 0x0F81}}, {}, 5},
        {"B,Y", {0x33, 0xA5}, {{rB, 0x7F}, {rY, 0x1000}}, {}, {{rU, 0x107F}}, {}, 5},
        {"D,X wraps", {0x33, 0x8B}, {{rA, 0xF0}, {rB, 0x00}, {rX, 0x2000}}, {}, {{rU, 0x1000}}, {}, 8},
        {"n8,X negative", {0x33, 0x88, 0x80}, {{rX, 0x1000}}, {}, {{rU, 0x0F80}}, {}, 5},
        {"n16,Y", {0x33, 0xA9, 0x12, 0x34}, {{rY, 0x1000}}, {}, {{rU, 0x2234}}, {}, 8},
        {",-X", {0x33, 0x82}, {{rX, 0x1000}}, {}, {{rU, 0x0FFF}, {rX, 0x0FFF}}, {}, 6},
        {",--S", {0x33, 0xE3}, {{rS, 0x1000}}, {}, {{rU, 0x0FFE}, {rS, 0x0FFE}}, {}, 7},
        {",U+ on U itself", {0x33, 0xC0}, {{rU, 0x1000}}, {}, {{rU, 0x1000}}, {}, 6},
        {"n8,PCR", {0x33, 0x8C, 0x12}, {}, {}, {{rU, 0x8014}}, {}, 5, 0x7FFF},
        {"n8,PCR ignores the register bits (0xAC)", {0x33, 0xAC, 0x12}, {}, {}, {{rU, 0x8014}}, {}, 5, 0x7FFF},
        {"n8,PCR ignores the register bits (0xCC)", {0x33, 0xCC, 0x12}, {}, {}, {{rU, 0x8014}}, {}, 5, 0x7FFF},
        {"n8,PCR ignores the register bits (0xEC)", {0x33, 0xEC, 0x12}, {}, {}, {{rU, 0x8014}}, {}, 5, 0x7FFF},
        {"n16,PCR", {0x33, 0x8D, 0x10, 0x00}, {}, {}, {{rU, 0x2004}}, {}, 9},
        {"[,X++]", {0x33, 0x91}, {{rX, 0x1000}}, {{0x1000, 0x12}, {0x1001, 0x34}}, {{rU, 0x1234}, {rX, 0x1002}}, {}, 10, 0x2000},
        {"[,--X]", {0x33, 0x93}, {{rX, 0x3002}}, {{0x3000, 0x56}, {0x3001, 0x78}}, {{rU, 0x5678}, {rX, 0x3000}}, {}, 10},
        {"[,X+] (not a published form)", {0x33, 0x90}, {{rX, 0x3000}}, {{0x3000, 0x56}, {0x3001, 0x78}},
         {{rU, 0x5678}, {rX, 0x3001}}, {}, 9},
        {"[,-X] (not a published form)", {0x33, 0x92}, {{rX, 0x3001}}, {{0x3000, 0x56}, {0x3001, 0x78}},
         {{rU, 0x5678}, {rX, 0x3000}}, {}, 9},
        {"[,X]", {0x33, 0x94}, {{rX, 0x3000}}, {{0x3000, 0x56}, {0x3001, 0x78}}, {{rU, 0x5678}}, {}, 7},
        {"[n8,X]", {0x33, 0x98, 0x02}, {{rX, 0x2FFE}}, {{0x3000, 0x56}, {0x3001, 0x78}}, {{rU, 0x5678}}, {}, 8},
        {"[D,X]", {0x33, 0x9B}, {{rA, 0x10}, {rB, 0x00}, {rX, 0x2000}}, {{0x3000, 0x56}, {0x3001, 0x78}}, {{rU, 0x5678}}, {}, 11},
        {"[n16,PCR]", {0x33, 0x9D, 0x1F, 0xFC}, {}, {{0x3000, 0x56}, {0x3001, 0x78}}, {{rU, 0x5678}}, {}, 12},
        {"[n16] costs 5 extra", {0x33, 0x9F, 0x30, 0x00}, {}, {{0x3000, 0xAB}, {0x3001, 0xCD}}, {{rU, 0xABCD}}, {}, 9},
        {"plain n16 (0x8F) costs 5 extra", {0x33, 0x8F, 0x30, 0x00}, {}, {}, {{rU, 0x3000}, {rPC, 0x1004}}, {}, 9},
        {"[n16] pointer at 0xFFFF wraps", {0x33, 0x9F, 0xFF, 0xFF}, {}, {{0xFFFF, 0x12}, {0x0000, 0x34}}, {{rU, 0x1234}}, {}, 9},
    });
}

// Builds 24 cases, six forms with four register choices. An undefined form must give address 0
// whatever register its bits name, which is why the index registers all hold different non-zero
// values.
TEST(M6809Indexed, UndefinedFormsGiveAddressZero) {
    std::vector<OpCase> cases;
    // The low digits 7, A and E, first direct and then with the indirect bit 0x10 set.
    for (uint8_t form : {0x87, 0x8A, 0x8E, 0x97, 0x9A, 0x9E}) {
        for (uint8_t reg = 0; reg < 4; reg++) {
            // The register number goes into bits 5 and 6: form 0x87 with register 3 gives 0xE7.
            uint8_t post = uint8_t(form | (reg << 5));
            // The two 0x55 bytes are there to be left alone. PC stops at 0x1002, so neither was
            // fetched as an offset, and the cost stays at LEAU's plain 4 cycles. U starts at
            // 0x4444, so a result of 0 must have come from the instruction.
            cases.push_back({"undefined postbyte", {0x33, post, 0x55, 0x55}, {{rX, 0x1111}, {rY, 0x2222}, {rS, 0x3333}, {rU, 0x4444}}, {},
                             {{rU, 0x0000}, {rPC, 0x1002}, {rX, 0x1111}, {rY, 0x2222}, {rS, 0x3333}}, {}, 4});
        }
    }
    run_cases(cases);
    // A load through an undefined form reads address 0.
    run_cases({{"LDA through form 7", {0xA6, 0x87}, {}, {{0x0000, 0x5A}}, {{rA, 0x5A}}, {}, 4}});
}

// ---------------------------------------------------------------------------
// Pages 2 and 3.

TEST(M6809Prefixed, ResultsFlagsAndCycles) {
    // A long conditional branch costs 5 cycles, or 6 when taken, and counts from its end: LBLE
    // goes to 0x1004 + 0xFFFC = 0x1000. CMPD computes 0x7FFF - 0xFFFF = 0x8000 with a borrow,
    // which sets N, V and C, 0x0B. SWI2 and SWI3 add E to CC but not the masks, unlike SWI. In the
    // last row the undefined pair costs nothing, so the one-cycle slice still has its budget and
    // runs the NOP behind it: PC ends at 0x1003 and the 2 cycles are the NOP's.
    run_cases({
        {"LDS immediate", {0x10, 0xCE, 0x12, 0x34}, {{rCC, 0x0E}}, {}, {{rS, 0x1234}, {rCC, 0x00}}, {}, 4},
        {"LDS direct", {0x10, 0xDE, 0x10}, {{rDP, 0x40}}, {{0x4010, 0x80}, {0x4011, 0x00}}, {{rS, 0x8000}, {rCC, 0x58}}, {}, 6},
        {"LDY extended", {0x10, 0xBE, 0x40, 0x00}, {}, {{0x4000, 0x00}, {0x4001, 0x00}}, {{rY, 0}, {rCC, 0x54}}, {}, 7},
        {"STS indexed", {0x10, 0xEF, 0x84}, {{rX, 0x4000}, {rS, 0xABCD}}, {}, {}, {{0x4000, 0xAB}, {0x4001, 0xCD}}, 6},
        {"STY immediate writes over its operand", {0x10, 0x8F, 0x55, 0x55}, {{rY, 0x8000}}, {},
         {{rPC, 0x8004}, {rCC, 0x58}}, {{0x8002, 0x80}, {0x8003, 0x00}}, 4, 0x8000},
        {"LBNE not taken", {0x10, 0x26, 0x01, 0x00}, {{rCC, 0x04}}, {}, {{rPC, 0x1004}}, {}, 5},
        {"LBNE taken", {0x10, 0x26, 0x01, 0x00}, {{rCC, 0x00}}, {}, {{rPC, 0x1104}}, {}, 6},
        {"LBLE taken backwards", {0x10, 0x2F, 0xFF, 0xFC}, {{rCC, 0x04}}, {}, {{rPC, 0x1000}}, {}, 6},
        {"LBRN skips its offset", {0x10, 0x21, 0x01, 0x00}, {}, {}, {{rPC, 0x1004}}, {}, 5},
        {"CMPD overflow and borrow", {0x10, 0x83, 0xFF, 0xFF}, {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x00}}, {},
         {{rA, 0x7F}, {rB, 0xFF}, {rCC, 0x0B}}, {}, 5},
        {"CMPY equal", {0x10, 0x9C, 0x10}, {{rY, 0x1234}, {rDP, 0x40}, {rCC, 0x0B}}, {{0x4010, 0x12}, {0x4011, 0x34}}, {{rCC, 0x04}}, {}, 7},
        {"CMPU extended", {0x11, 0xB3, 0x40, 0x00}, {{rU, 0x0001}, {rCC, 0x00}}, {{0x4000, 0x00}, {0x4001, 0x02}}, {{rCC, 0x09}}, {}, 8},
        {"CMPS indexed", {0x11, 0xAC, 0x84}, {{rS, 0x8000}, {rX, 0x4000}, {rCC, 0x00}}, {{0x4000, 0x00}, {0x4001, 0x01}},
         {{rCC, 0x02}}, {}, 7},
        {"SWI2 leaves the masks", {0x10, 0x3F}, {{rS, 0x8000}, {rCC, 0x00}}, {{0xFFF4, 0x30}, {0xFFF5, 0x00}},
         {{rPC, 0x3000}, {rCC, 0x80}}, {{0x7FF4, 0x80}, {0x7FFE, 0x10}, {0x7FFF, 0x02}}, 20},
        {"SWI3", {0x11, 0x3F}, {{rS, 0x8000}, {rCC, 0x50}}, {{0xFFF2, 0x31}, {0xFFF3, 0x00}}, {{rPC, 0x3100}, {rCC, 0xD0}}, {}, 20},
        {"undefined 0x11 0x00 costs nothing", {0x11, 0x00, 0x12}, {{rA, 0x12}, {rCC, 0x05}}, {},
         {{rPC, 0x1003}, {rA, 0x12}, {rCC, 0x05}}, {}, 2},
    });
}

TEST(M6809Prefixed, LdsArmsTheNmiInEveryMode) {
    // LDS immediate, direct, indexed and extended, then LEAS ,X. The element type of the list is
    // deduced from its first entry alone, so that one has to keep its full type while the others
    // can be bare braces.
    for (std::vector<uint8_t> code : {std::vector<uint8_t>{0x10, 0xCE, 0x80, 0x00}, {0x10, 0xDE, 0x00}, {0x10, 0xEE, 0x84},
                                      {0x10, 0xFE, 0x40, 0x00}, {0x32, 0x84}}) {
        M6809Machine m;
        for (size_t i = 0; i < code.size(); i++) m.ram[0x1000 + i] = code[i];
        m.cpu->set_pc(0x1000);
        // Checked before the step, so that the bit seen afterwards is known to come from the
        // instruction. A new machine on every pass keeps one load from arming the next.
        EXPECT_EQ(m.context().wait_state & M6809_NMI_ARMED, 0);
        m.step();
        EXPECT_EQ(m.context().wait_state & M6809_NMI_ARMED, M6809_NMI_ARMED) << int(code[1]);
    }
}

// ---------------------------------------------------------------------------
// Transfers and pulls.

TEST(M6809Transfers, TfrAndExg) {
    // The postbyte has the source in its high digit and the destination in its low one: 0 to 5 are
    // D, X, Y, U, S and PC, 8 to 11 are A, B, CC and DP. So 0x18 moves X to A and keeps 0x34 of
    // 0x1234, while 0x81 moves A to X and gives 0xFF12. Code 6 reads as 0x00FF, which leaves A at
    // 0 and B at 0xFF, and a value sent to it is lost. PC is read after the postbyte, as 0x1002.
    // EXG converts in both directions: with A = 0x12 and X = 0x5678, A gets 0x78 and X gets
    // 0xFF12.
    run_cases({
        {"TFR X,A takes the low byte", {0x1F, 0x18}, {{rX, 0x1234}, {rA, 0x00}}, {}, {{rA, 0x34}, {rX, 0x1234}}, {}, 6},
        {"TFR A,X puts 0xFF above the byte", {0x1F, 0x81}, {{rA, 0x12}, {rX, 0x1234}}, {}, {{rX, 0xFF12}}, {}, 6},
        {"TFR A,B", {0x1F, 0x89}, {{rA, 0x12}, {rB, 0x00}}, {}, {{rB, 0x12}}, {}, 6},
        {"TFR D,PC", {0x1F, 0x05}, {{rA, 0x23}, {rB, 0x45}}, {}, {{rPC, 0x2345}}, {}, 6},
        {"TFR PC,X", {0x1F, 0x51}, {}, {}, {{rX, 0x1002}}, {}, 6},
        {"TFR 6,D", {0x1F, 0x60}, {{rA, 0x12}, {rB, 0x34}}, {}, {{rA, 0x00}, {rB, 0xFF}}, {}, 6},
        {"TFR D,6", {0x1F, 0x06}, {{rA, 0x12}, {rB, 0x34}}, {}, {{rA, 0x12}, {rB, 0x34}}, {}, 6},
        {"TFR B,DP", {0x1F, 0x9B}, {{rB, 0x40}}, {}, {{rDP, 0x40}}, {}, 6},
        {"TFR X,S does not arm the NMI", {0x1F, 0x14}, {{rX, 0x4000}}, {}, {{rS, 0x4000}}, {}, 6},
        {"EXG D,X", {0x1E, 0x01}, {{rA, 0x12}, {rB, 0x34}, {rX, 0x5678}}, {}, {{rA, 0x56}, {rB, 0x78}, {rX, 0x1234}}, {}, 8},
        {"EXG X,D", {0x1E, 0x10}, {{rA, 0x12}, {rB, 0x34}, {rX, 0x5678}}, {}, {{rA, 0x56}, {rB, 0x78}, {rX, 0x1234}}, {}, 8},
        {"EXG A,X mixed sizes", {0x1E, 0x81}, {{rA, 0x12}, {rX, 0x5678}}, {}, {{rA, 0x78}, {rX, 0xFF12}}, {}, 8},
        {"EXG B,Y: the counter in Y's low byte", {0x1E, 0x92}, {{rB, 0x05}, {rY, 0x1234}}, {},
         {{rB, 0x34}, {rY, 0xFF05}}, {}, 8},
        {"EXG D,6", {0x1E, 0x06}, {{rA, 0x12}, {rB, 0x34}}, {}, {{rA, 0x00}, {rB, 0xFF}}, {}, 8},
        {"EXG A,CC", {0x1E, 0x8A}, {{rA, 0x05}, {rCC, 0x50}}, {}, {{rA, 0x50}, {rCC, 0x05}}, {}, 8},
    });
    // A case row can compare registers, memory and cycles but not the wait state. TFR X,S is
    // therefore run again here to see that the armed bit stays clear.
    M6809Machine m;
    m.load(0x1000, {0x1F, 0x14});
    m.step();
    EXPECT_EQ(m.context().wait_state & M6809_NMI_ARMED, 0);
}

// Every pair of register codes (the defined ones and one undefined code of
// each size), on both rows, as the chip moves them: within a size the value
// as it is; 16 to 8 bits the low byte; 8 to 16 bits 0xFF above the byte.
// Undefined codes read as 0xFF and take nothing. D is A:B.
TEST(M6809Transfers, EveryRegisterPair) {
    // A small model of the register file, indexed by the codes of the postbyte. The expected
    // results are worked out on it, apart from the core.
    struct Regs6809 {
        uint32_t v[16];  // by code; D is kept in A and B
        uint32_t get(int code) const {
            if (code == 0) return v[8] << 8 | v[9];
            return v[code];
        }
        // A write to an undefined code is dropped. For the others the value is cut to the size of
        // the register, where bit 3 of the code marks the 8-bit ones.
        void set(int code, uint32_t value) {
            if (code == 6 || code == 7 || code >= 12) return;
            // D has no slot of its own, so that a write to D and a later write to A or B act on
            // the same bytes: 0x5678 puts 0x56 in A and 0x78 in B.
            if (code == 0) v[8] = (value >> 8) & 0xFF, v[9] = value & 0xFF;
            else v[code] = (code & 8) ? value & 0xFF : value & 0xFFFF;
        }
    };
    Regs6809 start{};
    // Every defined register has a value of its own, so a move from or to the wrong one shows up.
    // The first entry is not read, because D comes from A and B as 0x1234. PC holds 0x1002, the
    // address after the two-byte instruction.
    const uint32_t values[16] = {0, 0x5678, 0x9ABC, 0xDEF0, 0x2468, 0x1002, 0xFF, 0xFF,
                                 0x12, 0x34, 0x50, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(values), std::end(values), start.v);
    // The sizes differ when bit 3 of the two codes differs. A to X turns 0x12 into 0xFF12, X to A
    // turns 0x5678 into 0x78. Undefined code 6 to D stays 0x00FF, since both count as 16 bits,
    // while code 12 to X becomes 0xFFFF.
    const auto moved = [](uint32_t v, int from, int to) {
        if (!((from ^ to) & 8)) return v;
        return (to & 8) ? v & 0xFF : 0xFF00 | (v & 0xFF);
    };
    // PC is not set: the code is at 0x1000, so PC reads 0x1002 after the postbyte.
    const auto regs_of = [](const Regs6809& r, bool with_pc) {
        Regs out = {{rA, r.v[8]}, {rB, r.v[9]}, {rX, r.v[1]}, {rY, r.v[2]}, {rU, r.v[3]},
                    {rS, r.v[4]}, {rCC, r.v[10]}, {rDP, r.v[11]}};
        if (with_pc) out.push_back({rPC, r.v[5]});
        return out;
    };
    // Codes 6 and 12 stand for the undefined codes of their size. Twelve codes give 144 pairs, and
    // TFR and EXG make 288 cases of them.
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    std::vector<OpCase> cases;
    std::vector<std::string> names;
    // The cases keep the c_str() pointers of these strings. Growing the vector would move the
    // strings, and a short one may hold its characters inside the object, so the pointers would
    // dangle. Two names for each pair have to be reserved up front; another kind of case in the
    // loop needs this number raised.
    names.reserve(2 * std::size(codes) * std::size(codes));
    for (int first : codes) {
        for (int second : codes) {
            const uint8_t post = uint8_t(first << 4 | second);
            Regs6809 tfr = start;
            tfr.set(second, moved(start.get(first), first, second));
            names.push_back("TFR " + std::to_string(first) + "," + std::to_string(second));
            cases.push_back({names.back().c_str(), {0x1F, post}, regs_of(start, false), {}, regs_of(tfr, true), {}, 6});
            Regs6809 exg = start;
            // Both values are taken from the untouched start record, so the second move does not
            // see the result of the first. The order still counts when D meets A or B, because the
            // later write wins. EXG D,A first makes D 0xFF12 and then A 0x34, ending with 0x34 and
            // 0x12. EXG A,D writes D last and ends with 0xFF and 0x12.
            exg.set(first, moved(start.get(second), second, first));
            exg.set(second, moved(start.get(first), first, second));
            names.push_back("EXG " + std::to_string(first) + "," + std::to_string(second));
            cases.push_back({names.back().c_str(), {0x1E, post}, regs_of(start, false), {}, regs_of(exg, true), {}, 8});
        }
    }
    run_cases(cases);
    // The second row gets the very same expectations, so a transfer rule that differed between the
    // two types would fail here.
    run_cases(cases, CPU_HD6309);
}

TEST(M6809Transfers, PullsAndReturnFromInterrupt) {
    // The 12 bytes as an entire-state entry leaves them, from S upwards: CC, A, B, DP, X, Y, U and
    // PC, with the high byte of a word at the lower address. Except in PC and CC, the bytes all
    // differ, so a pull in the wrong order is noticed.
    Bytes frame = {{0x7FF4, 0x00}, {0x7FF5, 0x11}, {0x7FF6, 0x22}, {0x7FF7, 0x33}, {0x7FF8, 0x44}, {0x7FF9, 0x55},
                   {0x7FFA, 0x66}, {0x7FFB, 0x77}, {0x7FFC, 0x88}, {0x7FFD, 0x99}, {0x7FFE, 0x20}, {0x7FFF, 0x00}};
    Bytes entire = frame;
    // RTI decides by the E bit of the CC it has just pulled, so this one byte makes the difference
    // between pulling 3 bytes and pulling 12.
    entire[0].second = 0x80;  // E set in the stacked CC
    Regs pulled = {{rA, 0x11}, {rB, 0x22}, {rDP, 0x33}, {rX, 0x4455}, {rY, 0x6677}, {rU, 0x8899}, {rPC, 0x2000}, {rS, 0x8000}};
    Regs rti_full = pulled;
    rti_full.push_back({rCC, 0x80});
    // PULS takes all 12 bytes because its postbyte names every register; the E bit plays no part,
    // and the frame's CC of 0x00 has it clear. The short RTI starts at 0x7FFD and the long one at
    // 0x7FF4, and both end with S at 0x8000. In PULU the stack pointer is U, so S is an ordinary
    // register to load.
    run_cases({
        {"PULS everything", {0x35, 0xFF}, {{rS, 0x7FF4}}, frame, pulled, {}, 17},
        {"PULU S", {0x37, 0x40}, {{rU, 0x6000}}, {{0x6000, 0x12}, {0x6001, 0x34}}, {{rS, 0x1234}, {rU, 0x6002}}, {}, 7},
        {"RTI with E clear pulls CC and PC", {0x3B}, {{rS, 0x7FFD}}, {{0x7FFD, 0x01}, {0x7FFE, 0x20}, {0x7FFF, 0x00}},
         {{rCC, 0x01}, {rPC, 0x2000}, {rS, 0x8000}}, {}, 6},
        {"RTI with E set pulls the entire state", {0x3B}, {{rS, 0x7FF4}}, entire, rti_full, {}, 15},
    });
    // PULU S is one more way to change S that must not arm the NMI. As with TFR, the case table
    // has no column for the wait state, so the instruction is run once more on its own.
    M6809Machine m;
    m.load(0x1000, {0x37, 0x40});
    m.set(rU, 0x6000);
    m.step();
    EXPECT_EQ(m.context().wait_state & M6809_NMI_ARMED, 0);
}

TEST(M6809Rows, Hd6309RunsTheSameInstructions) {
    // A few instructions from different parts of the core: decimal adjust, a store in immediate
    // mode, an indirect address and a transfer of mixed size. The cycle counts are those that the
    // M6809 tables expect for the same instructions, and TFR A,X fills the high byte with 0xFF
    // here too.
    run_cases({
        {"DAA 0x9A", {0x19}, {{rA, 0x9A}, {rCC, 0x00}}, {}, {{rA, 0x00}, {rCC, 0x05}}, {}, 2},
        {"STX immediate", {0x8F, 0x00, 0x00}, {{rX, 0x1234}}, {}, {{rPC, 0x1003}}, {{0x1001, 0x12}, {0x1002, 0x34}}, 2},
        {"[n16]", {0x33, 0x9F, 0x30, 0x00}, {}, {{0x3000, 0xAB}, {0x3001, 0xCD}}, {{rU, 0xABCD}}, {}, 9},
        {"TFR A,X", {0x1F, 0x81}, {{rA, 0x12}}, {}, {{rX, 0xFF12}}, {}, 6},
    }, CPU_HD6309);
}

}  // namespace

}  // namespace m6809_ops_test
