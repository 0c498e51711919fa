// The arithmetic operations and their flags, worked out from the chip's
// documented rules, over operands at the edges of each width.
#include <gtest/gtest.h>

#include <functional>

#include "cpu/z8000/z8000ops.h"
#include "z8000_machine.h"

namespace {

using namespace z8k;

constexpr uint16_t C = Z8000_F_C, Z = Z8000_F_Z, Sg = Z8000_F_S, V = Z8000_F_V, DA = Z8000_F_DA, H = Z8000_F_H;

// One table row. The operation is wrapped in a callable so that helpers of every width share one
// table, with results widened to 64 bits; cpb and cpw rows return a constant 0, so for them only
// the flags are tested.
struct Case {
    const char* name;
    std::function<uint64_t()> op;
    // Flags set before the call. Presetting them tells a cleared flag from an untouched one: the
    // first addb row enters with C, V and DA and must leave with H alone.
    uint16_t fcw_in;
    uint64_t result;
    uint16_t fcw_out;  // flag bits 7-2 only
};

TEST(Z8000Alu, ResultsAndFlags) {
    // Divide rows expect the remainder in the high half and the quotient in the low half. For
    // -100/7 the quotient is -14 (FFF2) and the remainder -2 (FFFE), giving FFFEFFF2.
    const Case cases[] = {
        {"addb 0f+01", [] { return addb(0x0F, 0x01); }, C | V | DA, 0x10, H},
        {"addb 7f+01", [] { return addb(0x7F, 0x01); }, 0, 0x80, Sg | V | H},
        {"addb ff+01", [] { return addb(0xFF, 0x01); }, 0, 0x00, C | Z | H},
        {"subb 10-01", [] { return subb(0x10, 0x01); }, 0, 0x0F, H | DA},
        {"subb 00-01", [] { return subb(0x00, 0x01); }, 0, 0xFF, C | Sg | H | DA},
        {"subb 80-01", [] { return subb(0x80, 0x01); }, 0, 0x7F, V | H | DA},
        {"add ffff+1 keeps DA H", [] { return addw(0xFFFF, 1); }, DA | H, 0, C | Z | DA | H},
        {"add 7fff+1", [] { return addw(0x7FFF, 1); }, 0, 0x8000, Sg | V},
        {"addl", [] { return addl(0xFFFFFFFF, 1); }, 0, 0, C | Z},
        {"sub 8000-1", [] { return subw(0x8000, 1); }, 0, 0x7FFF, V},
        {"subl 0-1", [] { return subl(0, 1); }, 0, 0xFFFFFFFF, C | Sg},
        {"cpb 80,01 keeps DA H", [] { cpb(0x80, 0x01); return 0; }, DA | H | C, 0, V | DA | H},
        {"cp equal", [] { cpw(0x1234, 0x1234); return 0; }, C | Sg, 0, Z},
        {"cpl 0,1", [] { return cpl(0, 1); }, 0, 0xFFFFFFFF, C | Sg},
        {"neg 8000", [] { return negw(0x8000); }, 0, 0x8000, C | Sg | V},
        {"neg 0", [] { return negw(0); }, C, 0, Z},
        {"negb 01", [] { return negb(1); }, 0, 0xFF, C | Sg},
        {"incb ff+1 keeps C", [] { return incb(0xFF, 1); }, C, 0, C | Z},
        {"inc 7fff+16", [] { return incw(0x7FFF, 16); }, 0, 0x800F, Sg | V},
        {"dec 8000-1", [] { return decw(0x8000, 1); }, H, 0x7FFF, V | H},
        {"decb 05-5", [] { return decb(5, 5); }, 0, 0, Z},
        {"mult 7fff*1", [] { return mult(0x7FFF, 1); }, 0, 0x7FFF, 0},
        {"mult 7fff*2", [] { return mult(0x7FFF, 2); }, 0, 0xFFFE, C},
        {"mult -8000*1", [] { return mult(0x8000, 1); }, 0, 0xFFFF8000, Sg},
        {"mult -1*-1 uses the low word", [] { return mult(0x1234FFFF, 0xFFFF); }, Z | V, 1, 0},
        {"multl -1*1", [] { return multl(0xFFFFFFFF, 1); }, 0, 0xFFFFFFFFFFFFFFFF, Sg},
        {"div 100/7", [] { return z8k::div(100, 7); }, 0, 0x0002000E, 0},
        {"div -100/7", [] { return z8k::div(uint32_t(-100), 7); }, 0, 0xFFFEFFF2, Sg},
        {"div 32768/1", [] { return z8k::div(32768, 1); }, 0, 0x00000000, V | C | Z},
        {"div -32769/1", [] { return z8k::div(uint32_t(-32769), 1); }, 0, 0x0000FFFF, V | C | Sg},
        {"div 65536/1", [] { return z8k::div(65536, 1); }, 0, 0x00000000, V},
        {"div by 0 keeps the pair", [] { return z8k::div(0x12345678, 0); }, C | Sg, 0x12345678, Z | V},
        {"div -32768/-1", [] { return z8k::div(uint32_t(-32768), 0xFFFF); }, 0, 0, V | C | Z},
        {"divl 100/7", [] { return divl(100, 7); }, 0, 0x000000020000000EULL, 0},
        {"divl 80000000/1", [] { return divl(0x80000000ULL, 1); }, 0, 0, V | C | Z},
        {"divl most negative/-1", [] { return divl(0x8000000000000000ULL, 0xFFFFFFFF); }, 0, 0, V},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole FCW is reloaded for each row, so no flags leak from the row before. The 0x4000
        // gives the upper byte a known value for the last check of the loop.
        S.fcw = uint16_t(0x4000 | c.fcw_in);
        EXPECT_EQ(c.op(), c.result);
        EXPECT_EQ(S.fcw & 0xFC, c.fcw_out);
        EXPECT_EQ(S.fcw & 0xFF00, 0x4000);
    }
}

// The operations adjust the global cycle budget themselves: a larger count afterwards means cycles
// given back, a smaller one means extra cycles charged.
TEST(Z8000Alu, MultiplyCycles) {
    z8000_icount = 1000;
    mult(5, 0);
    EXPECT_EQ(z8000_icount, 1052);
    // The budget is not reloaded here, so an unchanged 1052 shows that a nonzero multiplier of 3
    // costs no adjustment.
    mult(5, 3);
    EXPECT_EQ(z8000_icount, 1052);
    z8000_icount = 1000;
    multl(0xFFFFFFFF, 1);
    EXPECT_EQ(z8000_icount, 1000 - 224);
    z8000_icount = 1000;
    multl(0xFFFFFFFF, 0);
    EXPECT_EQ(z8000_icount, 1252);
}

TEST(Z8000Alu, RegisterViews) {
    // Gives every register a different value with unlike halves, such as 0x1101 in R1, so a wrong
    // register or byte shows up.
    for (int i = 0; i < 16; i++) S.regs[i] = uint16_t(0x1100 * (i & 15) + i);
    EXPECT_EQ(rb(1), 0x11);
    // Byte numbers 8 to 15 select the low halves of R0 to R7, so 9 is the low byte of R1.
    EXPECT_EQ(rb(9), 0x01);
    set_rb(2, 0xAB);
    set_rb(10, 0xCD);
    EXPECT_EQ(S.regs[2], 0xABCD);
    // An odd number still names the even-aligned pair, here R4 and R5, with the high word in R4.
    EXPECT_EQ(rl(5), uint32_t(S.regs[4]) << 16 | S.regs[5]);
    set_rq(7, 0x0001000200030004ULL);
    EXPECT_EQ(S.regs[4], 1);
    EXPECT_EQ(S.regs[7], 4);
    EXPECT_EQ(rq(4), 0x0001000200030004ULL);
}

TEST(Z8000Alu, StacksWrapAndIgnoreBitZero) {
    z8ktest::Z8000Machine m;
    m.reset(0x4000, 0x0100);
    // Pushing four bytes from 0x0002 wraps the pointer to 0xFFFE, so the long straddles the end of
    // memory: high word at 0xFFFE, low word at 0x0000.
    S.regs[15] = 0x0002;
    pushl(15, 0x12345678);
    EXPECT_EQ(S.regs[15], 0xFFFE);
    EXPECT_EQ(m.peek16(0xFFFE), 0x1234);
    EXPECT_EQ(m.peek16(0x0000), 0x5678);
    EXPECT_EQ(popl(15), 0x12345678u);
    EXPECT_EQ(S.regs[15], 0x0002);
    S.regs[3] = 0x0101;  // odd pointer: the word at 0x00FE
    // The pointer drops from 0x0101 to 0x00FF, and with bit 0 ignored the access falls on 0x00FE.
    pushw(3, 0xBEEF);
    EXPECT_EQ(m.peek16(0x00FE), 0xBEEF);
    EXPECT_EQ(popw(3), 0xBEEF);
}

}  // namespace
