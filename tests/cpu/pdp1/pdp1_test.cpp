// The PDP-1 core: one's-complement arithmetic and the overflow flag, memory
// reference, the step instructions, the skip, shift and operate groups,
// indirect and XCT chains, the stop conditions, cycle counts and the row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pdp1_machine.h"

using namespace pdp1test;
using namespace vt::pdp1;

namespace {

// Octal 0200 (128) lies clear of the code under test, which starts at 4; even the 17-word multiply
// and divide programs end at 20. The rows OR it straight into the instruction word as its address
// part.
constexpr uint32_t Y = 0200;  // operand address of the single-instruction cases

// One instruction at 4 with an operand word at Y and the registers given.
struct OneCase {
    const char* name;
    uint32_t insn;
    // Starting state: m is the word placed at Y, the rest go into the registers. The rows write
    // these values as raw 18-bit patterns, so 0x3FFFF is -0 and 0x20000 is the most negative
    // number.
    uint32_t m, ac, io, ov;
    // State after one step. The instruction sits at 4, so a want_pc of 5 means it fell through and
    // 6 means it skipped.
    uint32_t want_ac, want_io, want_ov, want_m, want_pc, want_cycles;
};

// Addition is one's complement: a carry out of bit 17 is added back at bit 0, and a result of -0
// becomes +0. OV is set when two operands of one sign give the other sign. For 0x3FFFE + 0x20000
// the raw sum is 0x5FFFE; the carry comes round to make 0x1FFFF, positive from two negatives, so
// OV is 1. An addition or subtraction that does not overflow leaves an OV that is already set
// alone, and IDX reaching 0x20000 does not touch it.
TEST(Pdp1Instructions, OneInstructionTable) {
    const OneCase cases[] = {
        {"ADD -0 + 1 gives 1, OV unchanged", ADD | Y, 0x3FFFF, 1, 0, 0, 1, 0, 0, 0x3FFFF, 5, 10},
        {"ADD -0 + 1 keeps a set OV", ADD | Y, 0x3FFFF, 1, 0, 1, 1, 0, 1, 0x3FFFF, 5, 10},
        {"ADD 0x1FFFF + 1 overflows", ADD | Y, 1, 0x1FFFF, 0, 0, 0x20000, 0, 1, 1, 5, 10},
        {"ADD without overflow leaves OV set", ADD | Y, 3, 2, 0, 1, 5, 0, 1, 3, 5, 10},
        {"ADD 0 + -0 gives +0", ADD | Y, 0x3FFFF, 0, 0, 0, 0, 0, 0, 0x3FFFF, 5, 10},
        {"ADD -0 + -0 gives +0 without overflow", ADD | Y, 0x3FFFF, 0x3FFFF, 0, 0, 0, 0, 0, 0x3FFFF, 5, 10},
        {"ADD of two negatives overflowing", ADD | Y, 0x3FFFE, 0x20000, 0, 0, 0x1FFFF, 0, 1, 0x3FFFE, 5, 10},
        {"ADD of unlike signs", ADD | Y, 0x3FFFA, 3, 0, 0, 0x3FFFD, 0, 0, 0x3FFFA, 5, 10},
        {"SUB of equal values gives +0", SUB | Y, 5, 5, 0, 0, 0, 0, 0, 5, 5, 10},
        {"SUB (-0) - (+0) keeps -0", SUB | Y, 0, 0x3FFFF, 0, 0, 0x3FFFF, 0, 0, 0, 5, 10},
        {"SUB (+0) - (-0) gives +0", SUB | Y, 0x3FFFF, 0, 0, 0, 0, 0, 0, 0x3FFFF, 5, 10},
        {"SUB 3 - 5", SUB | Y, 5, 3, 0, 0, 0x3FFFD, 0, 0, 5, 5, 10},
        {"SUB overflow", SUB | Y, 0x3FFFE, 0x1FFFF, 0, 0, 0x20000, 0, 1, 0x3FFFE, 5, 10},
        {"SUB never clears OV", SUB | Y, 1, 4, 0, 1, 3, 0, 1, 1, 5, 10},
        {"IDX of -0 gives +1", IDX | Y, 0x3FFFF, 0, 0, 0, 1, 0, 0, 1, 5, 10},
        {"IDX of -1 gives +0", IDX | Y, 0x3FFFE, 0, 0, 0, 0, 0, 0, 0, 5, 10},
        {"IDX of 0x1FFFF", IDX | Y, 0x1FFFF, 0, 0, 0, 0x20000, 0, 0, 0x20000, 5, 10},
        {"ISP of -1 gives +0 and skips", ISP | Y, 0x3FFFE, 0, 0, 0, 0, 0, 0, 0, 6, 10},
        {"ISP to a negative does not skip", ISP | Y, 0x3FFFD, 0, 0, 0, 0x3FFFE, 0, 0, 0x3FFFE, 5, 10},
        {"AND", AND | Y, 0x0F0F0, 0x3C3C3, 0, 0, 0x0C0C0, 0, 0, 0x0F0F0, 5, 10},
        {"IOR", IOR | Y, 0x0F0F0, 0x3C3C3, 0, 0, 0x3F3F3, 0, 0, 0x0F0F0, 5, 10},
        {"XOR", XOR | Y, 0x0F0F0, 0x3C3C3, 0, 0, 0x33333, 0, 0, 0x0F0F0, 5, 10},
        {"LAC", LAC | Y, 0x2A5A5, 7, 0, 0, 0x2A5A5, 0, 0, 0x2A5A5, 5, 10},
        {"LIO", LIO | Y, 0x2A5A5, 7, 0, 0, 7, 0x2A5A5, 0, 0x2A5A5, 5, 10},
        {"DAC", DAC | Y, 1, 0x12345, 0, 0, 0x12345, 0, 0, 0x12345, 5, 10},
        {"DIO", DIO | Y, 1, 0, 0x12345, 0, 0, 0x12345, 0, 0x12345, 5, 10},
        {"DZM", DZM | Y, 0x3FFFF, 1, 0, 0, 1, 0, 0, 0, 5, 10},
        {"DAP keeps the top six bits", DAP | Y, 0765432, 0123456, 0, 0, 0123456, 0, 0, 0763456, 5, 10},
        {"DIP replaces the top six bits", DIP | Y, 0765432, 0123456, 0, 0, 0123456, 0, 0, 0125432, 5, 10},
        {"SAD skips on a difference", SAD | Y, 5, 6, 0, 0, 6, 0, 0, 5, 6, 10},
        {"SAD does not skip on equality", SAD | Y, 5, 5, 0, 0, 5, 0, 0, 5, 5, 10},
        {"SAS skips on equality", SAS | Y, 5, 5, 0, 0, 5, 0, 0, 5, 6, 10},
        {"SAS tells -0 from +0", SAS | Y, 0x3FFFF, 0, 0, 0, 0, 0, 0, 0x3FFFF, 5, 10},
        {"JMP", JMP | 0300, 0, 1, 0, 0, 1, 0, 0, 0, 0300, 5},
        {"JSP with OV set", JSP | 0300, 0, 1, 0, 1, 0x20005, 0, 1, 0, 0300, 5},
        {"LAW", LAW | 5, 0, 1, 0, 0, 5, 0, 0, 0, 5, 5},
        {"LAW i", LAW | I | 5, 0, 1, 0, 0, 0x3FFFA, 0, 0, 0, 5, 5},
        {"MUS adds when IO bit 0 is set", MUS | Y, 3, 4, 0x00005, 0, 3, 0x20002, 0, 3, 5, 10},
        {"MUS only shifts when IO bit 0 is clear", MUS | Y, 3, 5, 0x00004, 0, 2, 0x20002, 0, 3, 5, 10},
        {"DIS subtracts after a positive AC", DIS | Y, 11, 0, 143 << 1, 0, 0x3FFF4, 0x0023D, 0, 11, 5, 10},
        {"DIS adds Y + 1 after a negative AC", DIS | Y, 3, 0x3FFFE, 0, 0, 1, 0, 0, 3, 5, 10},
        {"DIS rotates IO into AC", DIS | Y, 1, 0x00010, 0x20000, 0, 0x00020, 0x00001, 0, 1, 5, 10},
    };
    for (const OneCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine for each row clears memory and resets the CPU, so nothing leaks from the
        // row before. It has to come before the write to core[Y], which its constructor would
        // otherwise wipe.
        Pdp1Machine m;
        core[Y] = c.m;
        // Places the instruction at 4 and points PC there; the AC, IO and OV values are set
        // afterwards through the register interface.
        m.words({c.insn});
        m.set(PDP1_AC, c.ac);
        m.set(PDP1_IO, c.io);
        m.set(PDP1_OV, c.ov);
        EXPECT_EQ(m.step(), int32_t(c.want_cycles));
        EXPECT_EQ(m.ac(), c.want_ac);
        EXPECT_EQ(m.io(), c.want_io);
        EXPECT_EQ(m.ov(), c.want_ov);
        // Checked for instructions that only read as well, so a stray write to the operand fails
        // the row.
        EXPECT_EQ(core[Y], c.want_m);
        EXPECT_EQ(m.pc(), c.want_pc);
        EXPECT_FALSE(pdp1_stopped());
    }
}

// Each step adds the multiplicand if IO bit 0 is set, then shifts AC and IO right as one 36-bit
// pair. The first product bit enters IO at bit 17 and is moved down 16 more places, to bit 1. That
// is why the result is read back with a shift by one: 13 x 11 leaves 286 in the pair, and 286 >> 1
// is 143.
TEST(Pdp1Instructions, MultiplyStepsFormTheProduct) {
    // 17 MUS steps with the multiplier in IO and AC clear leave the 34-bit
    // product in AC and IO bits 17-1.
    const uint32_t pairs[][2] = {{13, 11}, {0x1FFFF, 0x1FFFF}, {12345, 678}, {0, 0x1FFFF}};
    // Multipliers must fit in 17 bits: 17 steps examine only IO bits 0 to 16, and bit 17 would be
    // left over in bit 0. The largest pair, 0x1FFFF squared, fills the 34-bit product.
    for (const auto& p : pairs) {
        Pdp1Machine m;
        core[Y] = p[0];
        // The program is unrolled from 4, where reset leaves PC, so no set_pc is needed. 17 steps
        // of 10 cycles use the budget of 170 exactly, and the run ends before the zero word that
        // follows.
        for (int i = 0; i < 17; i++) core[4 + i] = MUS | Y;
        m.set(PDP1_IO, p[1]);
        EXPECT_EQ(m.run(170), 170);
        const uint64_t product = ((uint64_t(m.ac()) << 18) | m.io()) >> 1;
        EXPECT_EQ(product, uint64_t(p[0]) * p[1]) << p[0] << " x " << p[1];
    }
}

// Each step rotates AC and IO left as a pair, and the bit entering IO is 1 if AC was positive, 0
// if negative. That bit then selects subtracting the divisor or adding the divisor plus 1, so a
// step that went below zero is made good by the next one instead of being undone.
TEST(Pdp1Instructions, DivideStepsFormQuotientAndRemainder) {
    // 17 DIS steps with the dividend in AC and IO bits 17-1 (AC below the
    // divisor): IO holds 16 quotient bits, the sign of AC gives the last
    // one, and a negative AC plus the divisor is the remainder.
    struct Case {
        uint32_t quotient, divisor, remainder;
    };
    const Case cases[] = {{65717, 34598, 12122}, {0x1FFFF, 0x1FFFF, 0x1FFFE}, {0, 1, 0},
                          {13, 11, 0},           {1, 0x10000, 0xFFFF},        {0x15555, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quotient);
        Pdp1Machine m;
        // Building the dividend from the expected answer guarantees a consistent case. It is
        // computed in 64 bits because it can take 34, as with 0x1FFFF x 0x1FFFF + 0x1FFFE.
        const uint64_t dividend = uint64_t(c.quotient) * c.divisor + c.remainder;
        core[Y] = c.divisor;
        for (int i = 0; i < 17; i++) core[4 + i] = DIS | Y;
        // The high 17 bits go to AC and the low 17 to IO, shifted up one because the first
        // rotation takes its bit from IO bit 17. For 13 x 11 = 143 this gives AC 0 and IO 286, the
        // same start as the first DIS row of the instruction table.
        m.set(PDP1_AC, uint32_t(dividend >> 17));
        m.set(PDP1_IO, uint32_t(dividend & 0x1FFFF) << 1);
        EXPECT_EQ(m.run(170), 170);
        const bool negative = m.ac() & 0x20000;
        // The first bit shifted in only records that AC started positive. After 17 steps it sits
        // in IO bit 16, and the shift and mask discard it. For 0 / 1, IO ends as 0x10000 and AC as
        // 0x3FFFE: shifting gives 0x20000, the negative AC adds 0, and the mask leaves quotient 0.
        const uint32_t quotient = ((m.io() << 1) | (negative ? 0 : 1)) & 0x1FFFF;
        // A negative AC is one subtraction too far. Its complement is its magnitude, so taking
        // that from the divisor restores the remainder: with divisor 1 and AC 0x3FFFE the
        // magnitude is 1 and the remainder 0.
        const uint32_t remainder = negative ? c.divisor - (m.ac() ^ 0x3FFFF) : m.ac();
        EXPECT_EQ(quotient, c.quotient);
        EXPECT_EQ(remainder, c.remainder);
    }
}

// Both store AC at an address, continue at the word after it and leave the return address in AC,
// with OV in bit 17. From 4 with OV set that is 0x20000 | 5. CAL ignores its own address part:
// 0123 is given, yet AC lands at 0100. JDA uses the address it is given.
TEST(Pdp1Instructions, CalAndJdaSaveAcAndReturnAddress) {
    Pdp1Machine m;
    m.words({CAL | 0123});
    m.set(PDP1_AC, 0x1234);
    m.set(PDP1_OV, 1);
    EXPECT_EQ(m.step(), 10);
    EXPECT_EQ(core[0100], 0x1234u);
    EXPECT_EQ(m.pc(), 0101u);
    EXPECT_EQ(m.ac(), 0x20005u);

    // Run from 010 with OV clear, so the saved word is the bare return address 011.
    m.words({JDA | 0400}, 010);
    m.set(PDP1_AC, 0x777);
    m.set(PDP1_OV, 0);
    EXPECT_EQ(m.step(), 10);
    EXPECT_EQ(core[0400], 0x777u);
    EXPECT_EQ(m.pc(), 0401u);
    EXPECT_EQ(m.ac(), 011u);
}

// ---------------------------------------------------------------------------
// Skip, shift and operate groups.

struct SkipCase {
    const char* name;
    uint32_t insn;
    uint32_t ac, io, ov;
    int flag, sense;  // one flag and one sense switch set (0 none); sense 5 is cleared first
    bool skips;
    uint32_t want_ov;
};

TEST(Pdp1Groups, SkipGroup) {
    const SkipCase cases[] = {
        {"sza on +0", SZA, 0, 0, 0, 0, 0, true, 0},
        {"sza on -0", SZA, 0x3FFFF, 0, 0, 0, 0, false, 0},
        {"spa on positive", SPA, 5, 0, 0, 0, 0, true, 0},
        {"spa on negative", SPA, 0x20000, 0, 0, 0, 0, false, 0},
        {"sma on negative", SMA, 0x20000, 0, 0, 0, 0, true, 0},
        {"szo with OV clear", SZO, 0, 0, 0, 0, 0, true, 0},
        {"szo with OV set clears it", SZO, 0, 0, 1, 0, 0, false, 0},
        {"szo i with OV set skips and clears it", SZO | I, 0, 0, 1, 0, 0, true, 0},
        {"spi", SPI, 0, 0x1FFFF, 0, 0, 0, true, 0},
        {"spi negative", SPI, 0, 0x20000, 0, 0, 0, false, 0},
        {"i inverts sza", SZA | I, 0, 0, 0, 0, 0, false, 0},
        {"i inverts a false sza", SZA | I, 1, 0, 0, 0, 0, true, 0},
        {"conditions are ORed", SZA | SMA, 0x20000, 0, 0, 0, 0, true, 0},
        {"szf 1 with flag 1 clear", SKP | 1, 1, 0, 0, 0, 0, true, 0},
        {"szf 1 with flag 1 set", SKP | 1, 1, 0, 0, 1, 0, false, 0},
        {"szf 7 with all flags clear", SKP | 7, 1, 0, 0, 0, 0, true, 0},
        {"szf 7 with one flag set", SKP | 7, 1, 0, 0, 4, 0, false, 0},
        {"szs 10 with switch 1 on", SKP | 010, 1, 0, 0, 0, 1, false, 0},
        {"szs 10 with switch 1 off", SKP | 010, 1, 0, 0, 0, 0, true, 0},
        {"szs 60 with switch 6 on", SKP | 060, 1, 0, 0, 0, 6, false, 0},
        {"szs 70 with all switches off", SKP | 070, 1, 0, 0, 0, 0, true, 0},
        {"szs 70 with one switch on", SKP | 070, 1, 0, 0, 0, 3, false, 0},
        {"szs i 10 with switch 1 on", SKP | I | 010, 1, 0, 0, 0, 1, true, 0},
    };
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pdp1Machine m;
        // Reset turns sense switch 5 on. Left on, it would spoil the rows that test all switches
        // together with szs 70.
        m.set(PDP1_SENSE5, 0);
        // Relies on the flag register numbers being consecutive: flag 4 is PDP1_FLAG1 + 3. The
        // sense switches below are addressed the same way.
        if (c.flag) m.set(PDP1_FLAG1 + c.flag - 1, 1);
        if (c.sense) m.set(PDP1_SENSE1 + c.sense - 1, 1);
        m.words({c.insn});
        m.set(PDP1_AC, c.ac);
        m.set(PDP1_IO, c.io);
        m.set(PDP1_OV, c.ov);
        EXPECT_EQ(m.step(), 5);
        EXPECT_EQ(m.pc(), c.skips ? 6u : 5u);
        EXPECT_EQ(m.ov(), c.want_ov);
    }
}

struct ShiftCase {
    const char* name;
    uint32_t insn;
    uint32_t ac, io;
    uint32_t want_ac, want_io;
};

// The shift distance is the number of ones in the low nine bits, so 0401 moves two places and
// turns 1 into 4. Rotates carry bits round. Arithmetic shifts keep the sign bit and, going left,
// fill with copies of it: sil 3 of 0x20001 keeps bit 17, moves the 1 to bit 3 and fills three
// ones, giving 0x2000F. The combined kinds treat AC and IO as one 36-bit word whose sign is in AC.
TEST(Pdp1Groups, ShiftGroupEveryKind) {
    const ShiftCase cases[] = {
        {"ral 1", shift(RAL, 1), 0x20001, 0, 0x00003, 0},
        {"ral 9", shift(RAL, 9), 0x20001, 0, 0x00300, 0},
        {"ril 2", shift(RIL, 2), 0, 0x30000, 0, 0x00003},
        {"rcl 1", shift(RCL, 1), 0x20001, 0x20000, 0x00003, 0x00001},
        {"sal 1 of a negative fills with ones", shift(SAL, 1), 0x3FFFE, 0, 0x3FFFD, 0},
        {"sal 1 of a positive drops bit 16", shift(SAL, 1), 0x10001, 0, 0x00002, 0},
        {"sil 3", shift(SIL, 3), 0, 0x20001, 0, 0x2000F},
        {"scl 1", shift(SCL, 1), 0x30000, 0x20000, 0x20001, 0x00001},
        {"rar 9 (0o671777)", 0671777, 0x00101, 0, 0x20200, 0},
        {"rir 1", shift(RIR, 1), 0, 0x00001, 0, 0x20000},
        {"rcr 1", shift(RCR, 1), 0x00001, 0x00001, 0x20000, 0x20000},
        {"sar 2 of a negative", shift(SAR, 2), 0x3FFF0, 0, 0x3FFFC, 0},
        {"sar 1 of a positive", shift(SAR, 1), 0x00003, 0, 0x00001, 0},
        {"sir 1", shift(SIR, 1), 0, 0x20002, 0, 0x30001},
        {"scr 1", shift(SCR, 1), 0x20001, 0x00002, 0x30000, 0x20001},
        {"the count is the number of bits, not their place", RAL | 0401, 0x00001, 0, 0x00004, 0},
        {"count 0 changes nothing", RAL, 0x12345, 0x14321, 0x12345, 0x14321},
        {"kind 8 (0o670000) changes nothing", 0670000, 0x12345, 0x23456, 0x12345, 0x23456},
        {"kind 0 with a count changes nothing", 0660777, 0x12345, 0x23456, 0x12345, 0x23456},
        {"kind 4 changes nothing", 0664777, 0x12345, 0x23456, 0x12345, 0x23456},
        {"kind 12 changes nothing", 0674777, 0x12345, 0x23456, 0x12345, 0x23456},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        Pdp1Machine m;
        m.words({c.insn});
        m.set(PDP1_AC, c.ac);
        m.set(PDP1_IO, c.io);
        // The cost does not depend on the distance: nine places, none, and the kinds that do
        // nothing are all expected to take 5 cycles.
        EXPECT_EQ(m.step(), 5);
        EXPECT_EQ(m.ac(), c.want_ac);
        EXPECT_EQ(m.io(), c.want_io);
        EXPECT_EQ(m.pc(), 5u);
        EXPECT_FALSE(pdp1_stopped());
    }
}

// Several operations can share one word, so their order shows in the result. Clearing comes first,
// then the OR of PC and OV, then the complement: CLA | LAP | CMA at 4 gives 0, then 5, then
// 0x3FFFA.
TEST(Pdp1Groups, OperateGroup) {
    struct Case {
        const char* name;
        uint32_t insn;
        uint32_t ac, io, ov, flags;  // flags: bit i-1 for flag i
        uint32_t want_ac, want_io, want_flags, want_f;
    };
    const Case cases[] = {
        {"cla", CLA, 0x12345, 7, 0, 0, 0, 7, 0, 0},
        {"cli", CLI, 0x12345, 7, 0, 0, 0x12345, 0, 0, 0},
        {"cma", CMA, 0x12345, 0, 0, 0, 0x12345 ^ 0x3FFFF, 0, 0, 0},
        {"cla cma gives -0", CLA | CMA, 0x12345, 0, 0, 0, 0x3FFFF, 0, 0, 0},
        {"lap ORs PC and OV after cla", CLA | LAP, 0x12345, 0, 1, 0, 0x20005, 0, 0, 0},
        {"lap before cma", CLA | LAP | CMA, 0, 0, 0, 0, 0x3FFFA, 0, 0, 0},
        {"lat ORs a test word of 0", CLA | 02000, 0x12345, 0, 0, 0, 0, 0, 0, 0},
        {"0o760207 clears AC and all flags, F 0", 0760207, 0x12345, 0, 0, 0x3F, 0, 0, 0, 0},
        {"0o760017 sets all flags, F follows", 0760017, 1, 0, 0, 0, 1, 0, 0x3F, 0x3F},
        {"0o760011 sets flag 1", 0760011, 1, 0, 0, 0, 1, 0, 1, 1},
        {"0o760003 clears flag 3", 0760003, 1, 0, 0, 0x3F, 1, 0, 0x3B, 0x3B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pdp1Machine m;
        m.words({c.insn});
        m.set(PDP1_AC, c.ac);
        m.set(PDP1_IO, c.io);
        m.set(PDP1_OV, c.ov);
        // Writing the flags through the register interface does not update F, so the F checked
        // below was produced by the instruction itself.
        for (int i = 0; i < 6; i++) m.set(PDP1_FLAG1 + i, (c.flags >> i) & 1);
        EXPECT_EQ(m.step(), 5);
        EXPECT_EQ(m.ac(), c.want_ac);
        EXPECT_EQ(m.io(), c.want_io);
        uint32_t flags = 0;
        // Packs flag i into bit i-1, the layout of the table. Clearing flag 3 of six set flags
        // removes bit 2, so 0x3F becomes 0x3B.
        for (int i = 0; i < 6; i++) flags |= m.reg(PDP1_FLAG1 + i) << i;
        EXPECT_EQ(flags, c.want_flags);
        EXPECT_EQ(m.reg(PDP1_F), c.want_f);
    }
}

// ---------------------------------------------------------------------------
// Indirect chains, XCT and the stop conditions.

TEST(Pdp1Chains, IndirectLevelsCostFiveEach) {
    // A 21-level chain: 0o1000 -> 0o1001 -> ... -> 0o1024, the last direct.
    Pdp1Machine m;
    for (uint32_t i = 0; i < 20; i++) core[01000 + i] = I | (01001 + i);
    core[01024] = 0200;
    core[0200] = 0x2AAAA;
    m.words({LAC | I | 01000});
    EXPECT_EQ(m.step(), 21 * 5 + 10);
    EXPECT_EQ(m.ac(), 0x2AAAAu);
    // Y is left holding the final operand address, not one of the intermediate links.
    EXPECT_EQ(m.reg(PDP1_Y), 0200u);
    EXPECT_FALSE(pdp1_stopped());
}

TEST(Pdp1Chains, XctCostsFivePlusItsChainPlusTheInstruction) {
    Pdp1Machine m;
    // 5 cycles for the XCT, 5 for the JMP's one indirect level and 5 for the JMP itself make 15.
    core[0200] = JMP | I | 0201;
    core[0201] = 0300;
    m.words({XCT | 0200});
    EXPECT_EQ(m.step(), 15);
    EXPECT_EQ(m.pc(), 0300u);

    // XCT through an indirect word of a skip: the skip passes over the word
    // after the XCT.
    core[0202] = 0203;
    core[0203] = SZA;
    m.words({XCT | I | 0202}, 010);
    m.set(PDP1_AC, 0);
    EXPECT_EQ(m.step(), 5 + 5 + 5);
    // The XCT is at 010, so the next word is 011 and the skip leads to 012. Counting from the SZA
    // at 0203 instead would give 0205.
    EXPECT_EQ(m.pc(), 012u);

    // XCT of an XCT of a LAC.
    core[0204] = XCT | 0205;
    core[0205] = LAC | 0206;
    core[0206] = 0x1111;
    m.words({XCT | 0204}, 020);
    EXPECT_EQ(m.step(), 5 + 5 + 10);
    EXPECT_EQ(m.ac(), 0x1111u);
}

// Every stop condition: logged, the CPU runs nothing and spends its budget
// until the next reset.
TEST(Pdp1Chains, StopConditionsHoldUntilReset) {
    struct Case {
        const char* name;
        uint32_t insn;
        const char* log;
    };
    // The first two rows need the self-referring words planted at 0200 and 0201 below; the others
    // stop on the instruction word alone.
    const Case cases[] = {
        {"self-referencing indirect chain", LAC | I | 0200, "Massive indirection"},
        {"XCT of itself", XCT | 0201, "Endless XCT chain"},
        {"HLT", HLT, "HALT"},
        {"undefined 00", 0000000, "Undefined instruction"},
        {"undefined 12", 0120000, "Undefined instruction"},
        {"undefined 14", 0140000, "Undefined instruction"},
        {"undefined 36", 0360000, "Undefined instruction"},
        {"undefined 74", 0740000, "Undefined instruction"},
        {"IOT with the wait bit and no handler", IOT | I | 011, "No external IOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pdp1Machine m;
        core[0200] = I | 0200;
        core[0201] = XCT | 0201;
        // The LAW 7 after the instruction is a tripwire: if the CPU ran on, AC would become 7.
        m.words({c.insn, LAW | 7});
        m.run(50);
        EXPECT_TRUE(pdp1_stopped());
        const uint32_t pc = m.pc();
        // A stopped CPU must still report its whole budget as used while PC stays put.
        EXPECT_EQ(m.run(1000), 1000);
        EXPECT_EQ(m.pc(), pc);
        EXPECT_NE(m.ac(), 7u);
        bool logged = false;
        // The machine's constructor empties the captured log, so a match can only come from this
        // row. Any line containing the text is enough.
        for (const std::string& line : errorlog_captured()) logged |= line.find(c.log) != std::string::npos;
        EXPECT_TRUE(logged);
        m.cpu->reset(nullptr);
        EXPECT_FALSE(pdp1_stopped());
        EXPECT_EQ(m.pc(), 4u);
    }
}

TEST(Pdp1Chains, IotWithoutWaitGoesOnAndAHandlerIsCalled) {
    Pdp1Machine m;
    m.words({IOT | 011, LAW | 7});
    EXPECT_EQ(m.step(), 5);
    EXPECT_FALSE(pdp1_stopped());
    EXPECT_EQ(m.step(), 5);
    EXPECT_EQ(m.ac(), 7u);

    // Static so that the lambda can write it without a capture; a lambda that captures would not
    // convert to a plain function pointer.
    static uint32_t seen = 0;
    pdp1_iot_handler = [](uint32_t* io, uint32_t word) -> int32_t {
        seen = word;
        *io = 0x7FFFFF;  // wider than IO: the core keeps 18 bits
        return 12;
    };
    m.words({IOT | I | 033});
    EXPECT_EQ(m.step(), 12);
    EXPECT_EQ(seen, IOT | I | 033);
    EXPECT_EQ(m.io(), 0x3FFFFu);
    EXPECT_FALSE(pdp1_stopped());
}

// PC counts modulo 4096. From 07777 the next address is 0, a skip goes to 1, and JSP saves 0 as
// its return address rather than 010000.
TEST(Pdp1Chains, PcWrapsAtTwelveBits) {
    Pdp1Machine m;
    core[07777] = LAW | 1;
    m.set(PDP1_PC, 07777);
    m.step();
    EXPECT_EQ(m.pc(), 0u);
    // A skip at the top skips to 1.
    core[07777] = SKP | 070;
    // The planted szs 70 skips only when every switch is off, and reset leaves switch 5 on.
    m.set(PDP1_SENSE5, 0);
    m.set(PDP1_PC, 07777);
    m.step();
    EXPECT_EQ(m.pc(), 1u);
    // JSP at the top saves 0.
    core[07777] = JSP | 0300;
    m.set(PDP1_PC, 07777);
    m.step();
    EXPECT_EQ(m.ac(), 0u);
}

// ---------------------------------------------------------------------------
// The row.

TEST(Pdp1Row, ResetRegistersAndTexts) {
    // Passing a null context to describe reads the live CPU; passing a saved state, as at the end,
    // formats that instead.
    Pdp1Machine m;
    m.set(PDP1_AC, 5);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(PDP1_PC), 4u);
    EXPECT_EQ(m.reg(PDP1_AC), 0u);
    EXPECT_EQ(m.reg(PDP1_SENSE5), 1u);
    // A number that is no register of this CPU reads as 0.
    EXPECT_EQ(m.reg(20), 0u);
    EXPECT_EQ(m.cpu->get_sp(), 0u);
    // Program flags stand left of the dash and sense switches right of it, both from 6 down to 1,
    // with a dot for one that is off. Switch 5 is therefore second on the right, and flag 1
    // appears just before the dash.
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "......-.5....");
    m.set(PDP1_FLAG1, 1);
    EXPECT_EQ(m.reg(PDP1_F), 0u);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), ".....1-.5....");
    m.set(PDP1_AC, 0123456);
    EXPECT_STREQ(m.cpu->describe(nullptr, PDP1_AC), "AC:0123456");
    EXPECT_STREQ(m.cpu->describe(nullptr, PDP1_SENSE5), "SENSE5:1");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "PDP1");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FAMILY), "DEC PDP-1");
    core[4] = 0765432;
    char text[16];
    EXPECT_EQ(m.cpu->disassemble(text, 4), 1);
    EXPECT_STREQ(text, "0765432");
    Pdp1State saved{};
    // A null destination only asks for the size of the state.
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(Pdp1State));
    m.cpu->get_context(&saved);
    EXPECT_STREQ(m.cpu->describe(&saved, PDP1_PC), "PC:0000004");
}

// The budget is tested between instructions, never inside one, so a run may overshoot and returns
// the cycles really spent. With 22, the count goes 10, 15, 20; 2 cycles remain, so the LAC reached
// again through the JMP still runs and brings it to 30.
TEST(Pdp1Row, BudgetOfOneRunsOneInstruction) {
    Pdp1Machine m;
    m.words({LAC | 0200, LAW | 3, JMP | 4});
    EXPECT_EQ(m.run(1), 10);
    EXPECT_EQ(m.pc(), 5u);
    EXPECT_EQ(m.run(1), 5);
    EXPECT_EQ(m.pc(), 6u);
    // A budget of 22: LAC 10, LAW 5, JMP 5, LAC 10 overshoots to 30.
    m.set(PDP1_PC, 4);
    EXPECT_EQ(m.run(22), 30);
}

}  // namespace
