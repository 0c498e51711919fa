// The ADSP-2100 frame: register moves and their writers, the address
// generators, program and data memory transfers, DO loops, calls and the
// stacks, interrupts and IDLE, the row's slots and a region too short.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "adsp2100_machine.h"

using namespace adsptest;
using namespace vt::adsp;
using E = vt::Adsp2100Emitter;

namespace {

// Runs short ADSP-2100 programs on an AdspMachine and compares registers, stacks, memory and texts
// with worked-out values. A program is either raw words, which words() places at address 4 while
// moving PC there, or an emitter image, which starts from the PC of 4 that reset leaves. One
// machine can therefore run several snippets in a row, with registers and stacks carried over
// between them. State that has no register number, such as the circular buffer masks and bases, is
// read from a context copy. Negative register numbers reach the PC stack: -2 is entry 0 and -17 is
// entry 15.
Adsp2100Context context_of(const AdspMachine& m) {
    Adsp2100Context c{};
    m.cpu->get_context(&c);
    return c;
}

// ---------------------------------------------------------------------------
// Register moves and immediate loads.

TEST(Adsp2100Registers, WritersKeepEachRegistersWidth) {
    struct Case {
        const char* name;
        uint32_t word;    // executed after AX0 = 0x1234-like value `ax0`
        uint16_t ax0;
        int32_t reg;
        uint32_t want;
    };
    // A move word holds the destination group in bits 10-11, the source group in bits 8-9, the
    // destination number in bits 4-7 and the source number in bits 0-3. In groups 1 and 2 the
    // numbers 0-3 are I, 4-7 are M and 8-11 are L, so I5 is group 2 number 1. The 14-bit immediate
    // in 0x33FFF0 is sign-extended for AX0 to 0xFFFF, while the same bits stay 0x3FFF in I0.
    const Case cases[] = {
        {"SE takes 8 bits sign-extended", 0x0D0000 | (0 << 10) | (SE << 4) | AX0, 0x0080, ADSP2100_SE, 0xFF80},
        {"SB takes 5 bits sign-extended", 0x0D0000 | (3 << 10) | (SB << 4) | AX0, 0x0010, ADSP2100_SB, 0xFFF0},
        {"MR1 with bit 15 sets MR2", 0x0D0000 | (MR1 << 4) | AX0, 0x8000, ADSP2100_MR2, 0xFFFF},
        {"MR1 without bit 15 clears MR2", 0x0D0000 | (MR1 << 4) | AX0, 0x7FFF, ADSP2100_MR2, 0},
        {"MR2 takes 8 bits sign-extended", 0x0D0000 | (MR2 << 4) | AX0, 0x0180, ADSP2100_MR2, 0xFF80},
        {"M0 of 0x2000 is -8192", 0x0D0000 | (1 << 10) | (4 << 4) | AX0, 0x2000, ADSP2100_M0, 0xFFFFE000},
        {"M0 of 0x1FFF is 8191", 0x0D0000 | (1 << 10) | (4 << 4) | AX0, 0x1FFF, ADSP2100_M0, 0x1FFF},
        {"I5 keeps 14 bits", 0x0D0000 | (2 << 10) | (1 << 4) | AX0, 0xFFFF, ADSP2100_I0 + 5, 0x3FFF},
        {"L3 keeps 14 bits", 0x0D0000 | (1 << 10) | (11 << 4) | AX0, 0xC005, ADSP2100_L0 + 3, 5},
        {"CNTR keeps 14 bits", 0x0D0000 | (3 << 10) | (CNTR << 4) | AX0, 0xFFFF, ADSP2100_CNTR, 0x3FFF},
        {"ASTAT keeps 8 bits", 0x0D0000 | (3 << 10) | (ASTAT << 4) | AX0, 0x1FF, ADSP2100_ASTAT, 0xFF},
        {"MSTAT keeps 4 bits", 0x0D0000 | (3 << 10) | (MSTAT << 4) | AX0, 0xF6, ADSP2100_MSTAT, 6},
        {"PX keeps 8 bits", 0x0D0000 | (3 << 10) | (PX << 4) | AX0, 0x1AB, ADSP2100_PX, 0xAB},
        {"a move into SSTAT does nothing", 0x0D0000 | (3 << 10) | (SSTAT << 4) | AX0, 0xFF, ADSP2100_SSTAT, 0x55},
        {"a move into group 1 number 12 does nothing", 0x0D0000 | (1 << 10) | (12 << 4) | AX0, 0xFF, ADSP2100_I0, 0},
        {"load immediate of all ones into AX0", 0x33FFF0, 0, ADSP2100_AX0, 0xFFFF},
        {"load immediate of all ones into I0", 0x37FFF0, 0, ADSP2100_I0, 0x3FFF},
        {"load data register immediate", 0x4ABCD1, 0, ADSP2100_AX1, 0xABCD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine for each case keeps one case's register values from satisfying the next.
        AdspMachine m;
        m.words({c.word});
        m.set(ADSP2100_AX0, c.ax0);
        m.step();
        EXPECT_EQ(m.reg(c.reg), c.want);
    }
}

TEST(Adsp2100Registers, ReadsFromSstatAndEmptyNumbers) {
    AdspMachine m;
    // The three words read SSTAT, the unused number 12 of group 1, and M0. AX1 is preset to 0x1111
    // below so that the expected 0 proves the unused number is really read as zero and not
    // skipped.
    m.words({0x0D0000 | (AX0 << 4) | (3 << 8) | SSTAT, 0x0D0000 | (AX1 << 4) | (1 << 8) | 12,
             0x0D0000 | (AY0 << 4) | (1 << 8) | 4});
    m.set(ADSP2100_SSTAT, 0x55);
    m.set(ADSP2100_AX1, 0x1111);
    // M0 holds 14 signed bits, so 0x3FFF is -1 and arrives in AY0 as 0xFFFF.
    m.set(ADSP2100_M0, 0x3FFF);  // -1
    m.run(3);
    EXPECT_EQ(m.reg(ADSP2100_AX0), 0x55u);
    EXPECT_EQ(m.reg(ADSP2100_AX1), 0u);
    EXPECT_EQ(m.reg(ADSP2100_AY0), 0xFFFFu);
    m.set(ADSP2100_SE, 0x80);
    // The text shows just the low 8 bits, without the sign extension that a register read returns.
    EXPECT_STREQ(m.cpu->describe(nullptr, ADSP2100_SE), "SE:  80  ");
}

TEST(Adsp2100Registers, CircularBufferBaseFollowsIAndL) {
    AdspMachine m;
    E e;
    e.ld(G1, 10, 5).ld(G1, 2, 0x0123).ld(G1, 2, 0x0456);  // L2 = 5, I2 = 0x123, I2 = 0x456
    m.load_image(e);
    m.run(2);
    Adsp2100Context c = context_of(m);
    // A length of 5 needs three address bits, so the mask is 7 and the base is I2 with those bits
    // cleared: 0x0123 gives 0x0120. Writing I2 again must move the base too, and 0x0456 gives
    // 0x0450.
    EXPECT_EQ(c.lmask[2], 7);
    EXPECT_EQ(c.base[2], 0x0120);
    m.step();
    c = context_of(m);
    EXPECT_EQ(c.base[2], 0x0450);
    // Lengths to masks.
    const struct {
        uint16_t l, mask;
    } masks[] = {{0, 0x3FFF}, {1, 0}, {2, 1}, {3, 3}, {4, 3}, {5, 7}, {8, 7}, {0x2000, 0x1FFF}, {0x2001, 0x3FFF}};
    // The mask is L - 1 with every bit below its highest one filled in: 5 gives 4, then 7, while 8
    // gives 7 at once. Length 0 means no circular buffer and takes the full 14 bits.
    for (const auto& k : masks) {
        m.set(ADSP2100_L0, k.l);
        EXPECT_EQ(context_of(m).lmask[0], k.mask) << k.l;
    }
}

TEST(Adsp2100Registers, FiveCounterWritesOverflowTheCounterStack) {
    AdspMachine m;
    E e;
    // Each write to CNTR pushes the previous value, even the first one, so four writes fill the
    // four-entry stack.
    for (int i = 1; i <= 5; i++) e.ld(G3, CNTR, uint32_t(i));
    m.load_image(e);
    m.run(4);
    EXPECT_EQ(m.reg(ADSP2100_CNTRSP), 4u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 0x08, 0u);
    // The fifth push finds the stack full: the count stays at 4 and SSTAT bit 3 reports the
    // overflow, but CNTR itself still takes the new value.
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_CNTRSP), 4u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 0x08, 0x08u);
    EXPECT_EQ(m.reg(ADSP2100_CNTR), 5u);
}

TEST(Adsp2100Registers, MstatSwitchesTheBankAtOnce) {
    AdspMachine m;
    E e;
    // MSTAT bit 0 selects the register bank. AX0 is loaded once in each bank, and the ALU adds
    // zero to the second bank's AX0, so its AR becomes 0x2222 while the first bank's AR stays 0.
    e.ldd(AX0, 0x1111).mode(0, true).ldd(AX0, 0x2222).alu(3, X0, YZERO).mode(0, false);
    m.load_image(e);
    m.run(4);
    EXPECT_EQ(m.reg(ADSP2100_AX0), 0x2222u);
    EXPECT_EQ(m.reg(ADSP2100_AR), 0x2222u);
    EXPECT_STREQ(m.cpu->describe(nullptr, ADSP2100_AX0), "AX0: 2222");
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_AX0), 0x1111u);
    EXPECT_EQ(m.reg(ADSP2100_AR), 0u);
    // A write from outside the program has to switch banks just as the mode instruction does.
    m.set(ADSP2100_MSTAT, 1);
    EXPECT_EQ(m.reg(ADSP2100_AX0), 0x2222u);
}

// The texts of a saved record (another CPU of the core) are that record's,
// not those of the CPU the core holds now.
TEST(Adsp2100Registers, DescribeOfASavedRecordShowsThatRecord) {
    AdspMachine m;
    // MSTAT is set first so that 0x2222 lands in the second bank. The saved text must then pick
    // its bank from the record's own MSTAT, since the live CPU is back in the first bank by the
    // time it is described.
    m.set(ADSP2100_MSTAT, 1);
    m.set(ADSP2100_AX0, 0x2222);
    m.set(ADSP2100_I0 + 2, 0x0123);
    m.set(ADSP2100_CNTR, 0x0045);
    Adsp2100Context saved{};
    m.cpu->get_context(&saved);
    m.set(ADSP2100_MSTAT, 0);
    m.set(ADSP2100_AX0, 0x1111);
    m.set(ADSP2100_I0 + 2, 0);
    m.set(ADSP2100_CNTR, 0);
    EXPECT_STREQ(m.cpu->describe(&saved, ADSP2100_AX0), "AX0: 2222");
    EXPECT_STREQ(m.cpu->describe(&saved, ADSP2100_I0 + 2), "I2:  0123");
    EXPECT_STREQ(m.cpu->describe(&saved, ADSP2100_CNTR), "CNTR:0045");
    EXPECT_STREQ(m.cpu->describe(&saved, ADSP2100_MSTAT), "MSTA:01  ");
    EXPECT_STREQ(m.cpu->describe(nullptr, ADSP2100_AX0), "AX0: 1111");
}

// ---------------------------------------------------------------------------
// Address generators and memory transfers.

TEST(Adsp2100Dag, CircularWritesAndWraps) {
    AdspMachine m;
    E e;
    e.ld(G1, 8, 4).ld(G1, 0, 0x10).ld(G1, 4, 1);  // L0 = 4, I0 = 0x10, M0 = 1
    // Five writes into a four-word buffer: the fifth wraps to 0x10 and replaces 0x100 with 0x104.
    // Word 0x14 must stay untouched, and I0 ends one past the start, at 0x11.
    for (int k = 0; k < 5; k++) e.w(0xA00000 | (uint32_t(0x100 + k) << 4));  // DM(I0, M0) = 0x100 + k
    m.load_image(e);
    m.run(8);
    EXPECT_EQ(m.dm(0x10), 0x104);
    EXPECT_EQ(m.dm(0x11), 0x101);
    EXPECT_EQ(m.dm(0x12), 0x102);
    EXPECT_EQ(m.dm(0x13), 0x103);
    EXPECT_EQ(m.dm(0x14), 0);
    EXPECT_EQ(m.reg(ADSP2100_I0), 0x11u);

    const struct {
        uint16_t l, i;
        int16_t mod;
        uint16_t want;
    } steps[] = {{4, 0x10, -1, 0x13}, {4, 0, -1, 3}, {4, 0x13, 2, 0x11},
                 {0, 0x3FFF, 1, 0}, {0, 5, -6, 0x3FFF}};  // I keeps 14 bits
    // With a length of 4, a step below the base adds 4 and a step past the end subtracts 4: 0x10 -
    // 1 = 0x0F becomes 0x13, and 0x13 + 2 = 0x15 becomes 0x11. Without a length the result is cut
    // to 14 bits, so 5 - 6 gives 0x3FFF.
    for (const auto& s : steps) {
        m.set(ADSP2100_L0, s.l);
        m.set(ADSP2100_I0, s.i);
        m.set(ADSP2100_M0, uint16_t(s.mod));
        m.words({0x090000});  // MODIFY (I0, M0)
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_I0), s.want) << s.l << " " << s.i << " " << s.mod;
    }
    // The plain step from 0x3FFF wraps to word 0.
    m.set(ADSP2100_L0, 0);
    m.set(ADSP2100_I0, 0x3FFF);
    m.set(ADSP2100_M0, 1);
    m.words({0xA00000 | (0x0AAA << 4), 0xA00000 | (0x0BBB << 4)});
    m.run(2);
    EXPECT_EQ(m.dm(0x3FFF), 0x0AAA);
    EXPECT_EQ(m.dm(0), 0x0BBB);
}

TEST(Adsp2100Dag, ProgramMemoryTransfersUsePx) {
    AdspMachine m;
    // PM(I4, M4) = AX0 with PX = 0x56; then AY1 = PM(I4, M4) reading it back.
    m.words({0x580000 | (AX0 << 4), 0x500000 | (AY1 << 4)});
    m.set(ADSP2100_I0 + 4, 0x200);
    // A modifier of 0 keeps I4 at 0x200, so the write and the read use the same word.
    m.set(ADSP2100_M0 + 4, 0);
    m.set(ADSP2100_AX0, 0x1234);
    m.set(ADSP2100_PX, 0x56);
    m.step();
    // The register fills bits 8-23 of the program word and PX fills bits 0-7.
    EXPECT_EQ(m.pm(0x200) & 0xFFFFFF, 0x123456u);
    // PX is cleared so that the 0x56 seen after the read must have come from program memory.
    m.set(ADSP2100_PX, 0);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_AY1), 0x1234u);
    EXPECT_EQ(m.reg(ADSP2100_PX), 0x56u);
    // A negative register value leaves bits 24-31 set; reads ignore them.
    m.set(ADSP2100_AX0, 0x8001);
    // Runs the same write and read again; PX still holds the 0x56 left by the first read.
    m.cpu->set_pc(4);
    m.step();
    EXPECT_EQ(m.pm(0x200), 0xFF800156u);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_AY1), 0x8001u);
}

TEST(Adsp2100Dag, ComputationsWithTransfersAreParallel) {
    AdspMachine m;
    // AR = AX0 + AY0, AR = DM(I0, M0): memory wins. Then AR = AX0 + AY0,
    // DM(I1, M0) = AR: memory receives the old AR.
    const uint32_t add_to_ar = 0x20000 | E::alu_f(3, X0, Y0);
    // The first word loads AR from memory while the ALU produces 1 + 2 = 3, and the loaded 0x7777
    // is what remains. The second stores AR, so memory must get the 0x7777 from before the sum,
    // and only then does AR become 3. Bits 2-3 pick the address register, here I1.
    m.words({0x600000 | add_to_ar | (AR << 4), 0x680000 | add_to_ar | (AR << 4) | (1 << 2)});
    m.set(ADSP2100_I0, 0x40);
    m.set(ADSP2100_I0 + 1, 0x41);
    m.set(ADSP2100_M0, 0);
    m.set_dm(0x40, 0x7777);
    m.set(ADSP2100_AX0, 1);
    m.set(ADSP2100_AY0, 2);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_AR), 0x7777u);
    m.step();
    EXPECT_EQ(m.dm(0x41), 0x7777);
    EXPECT_EQ(m.reg(ADSP2100_AR), 3u);
}

TEST(Adsp2100Dag, DualReadFeedsBothUnits) {
    AdspMachine m;
    // MR = MX0 * MY0 (SS), MX0 = DM(I0, M0), MY0 = PM(I4, M4).
    m.words({0xC00000 | (2u << 18) | (2u << 20) | E::alu_f(4, X0, Y0)});
    m.set(ADSP2100_I0, 0x20);
    m.set(ADSP2100_M0, 1);
    m.set(ADSP2100_I0 + 4, 0x300);
    m.set(ADSP2100_M0 + 4, 1);
    m.set_dm(0x20, 0x0003);
    m.set_pm(0x300, 0x000577);
    m.set(ADSP2100_MX0, 0x0002);
    m.set(ADSP2100_MY0, 0x0004);
    m.step();
    // The product uses the old factors: 2 * 4 = 8, doubled to 16 by the fractional format's left
    // shift. The factors read in the same instruction, 3 and 5, show up in MX0 and MY0 afterwards,
    // and the low byte of the program word goes to PX.
    EXPECT_EQ(m.reg(ADSP2100_MR0), 16u);
    EXPECT_EQ(m.reg(ADSP2100_MX0), 3u);
    EXPECT_EQ(m.reg(ADSP2100_MY0), 5u);
    EXPECT_EQ(m.reg(ADSP2100_PX), 0x77u);
    EXPECT_EQ(m.reg(ADSP2100_I0), 0x21u);
    EXPECT_EQ(m.reg(ADSP2100_I0 + 4), 0x301u);
}

// ---------------------------------------------------------------------------
// Program flow and the stacks.

TEST(Adsp2100Flow, DoLoopOnTheCounter) {
    AdspMachine m;
    E e;
    // The body adds 1 to AF, so AF counts the passes. The expected 5 instructions are the counter
    // load, the DO and three passes; the loop test at the end costs nothing extra.
    e.ld(G3, CNTR, 3).do_until("end", CE).label("end").alu(1, X0, YF, ALWAYS, true).label("after").nop();
    m.load_image(e);
    m.set(ADSP2100_AF, 0);
    EXPECT_EQ(m.run_to(e.address_of("after")), 5);
    EXPECT_EQ(m.reg(ADSP2100_AF), 3u);
    // When the counter expires, the loop, PC and counter stacks are all popped. SSTAT bits 0, 2
    // and 6 are their empty flags, hence the mask 0x45.
    EXPECT_EQ(m.reg(ADSP2100_LOOPSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_CNTRSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 0x45, 0x45u);
}

TEST(Adsp2100Flow, IfNotCeJumpRunsTheCount) {
    AdspMachine m;
    E e;
    e.ld(G3, CNTR, 3).label("top").alu(1, X0, YF, ALWAYS, true).jump("top", CE).label("after").nop();
    m.load_image(e);
    m.set(ADSP2100_AF, 0);
    // One counter load plus three rounds of add and jump make 7 instructions. The jump is taken
    // while the count has not run out; the third test falls through and also pops the counter
    // stack.
    EXPECT_EQ(m.run_to(e.address_of("after")), 7);
    EXPECT_EQ(m.reg(ADSP2100_AF), 3u);
    EXPECT_EQ(m.reg(ADSP2100_CNTRSP), 0u);
}

TEST(Adsp2100Flow, DoUntilTerminatesOnTheComplementOfItsCode) {
    // A termination code is the condition under which the loop goes round
    // again: 0 is UNTIL NE, 1 UNTIL EQ, 15 FOREVER. A one-word loop body;
    // the DO, two passes of the body when it loops, else one and the word
    // after.
    const struct {
        uint32_t term;
        uint8_t astat;
        bool loops;
    } cases[] = {{EQ, ADSP_AZ, true}, {EQ, 0, false}, {NE, ADSP_AZ, false}, {NE, 0, true},
                 {AV, ADSP_AV, true}, {NOT_AV, ADSP_AV, false}, {ALWAYS, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "term " << c.term << " astat " << int(c.astat));
        AdspMachine m;
        E e;
        e.do_until("end", c.term).label("end").nop().label("after").nop();
        m.load_image(e);
        m.set(ADSP2100_ASTAT, c.astat);
        m.run(3);
        // A loop that goes round has PC back on its single body word. One that ended has also run
        // the word after it, so PC is one past that word.
        EXPECT_EQ(m.reg(ADSP2100_PC), c.loops ? e.address_of("end") : e.address_of("after") + 1u);
        EXPECT_EQ(m.reg(ADSP2100_LOOPSP), c.loops ? 1u : 0u);
        EXPECT_EQ(m.reg(ADSP2100_PCSP), c.loops ? 1u : 0u);
    }
}

TEST(Adsp2100Flow, NestedLoopsAndAJumpAtTheLoopEnd) {
    AdspMachine m;
    E e;
    e.ld(G3, CNTR, 2).do_until("outer", CE);
    // Loading CNTR inside the outer loop pushes the outer count, and the inner loop's expiry pops
    // it back. Two outer passes of three inner ones give AF = 6.
    e.ld(G3, CNTR, 3).do_until("inner", CE);
    e.nop().label("inner").alu(1, X0, YF, ALWAYS, true);
    e.label("outer").nop();
    e.ld(G3, CNTR, 1000).do_until("jend", CE).nop().label("jend").jump("out");
    e.label("out").nop().label("done").nop();
    m.load_image(e);
    m.set(ADSP2100_AF, 0);
    m.run_to(e.address_of("done"));
    EXPECT_EQ(m.reg(ADSP2100_AF), 6u);
    // The jump at the loop end leaves the loop on the stacks.
    EXPECT_EQ(m.reg(ADSP2100_LOOPSP), 1u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 1u);
    // The jump leaves after a single loop-end test, which has already counted 1000 down to 999.
    EXPECT_EQ(m.reg(ADSP2100_CNTR), 999u);
}

TEST(Adsp2100Flow, CallsReturnsAndTheFlagInputForms) {
    AdspMachine m;
    E e;
    e.call("sub").ldd(AX1, 0x0002).jump("done");
    e.label("sub").ldd(AX0, 0x0001).rts();
    e.label("done").nop();
    m.load_image(e);
    m.run_to(e.address_of("done"));
    EXPECT_EQ(m.reg(ADSP2100_AX0), 1u);
    EXPECT_EQ(m.reg(ADSP2100_AX1), 2u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 1, 1u);

    // IF FLAG_IN JUMP 0x1234 and IF NOT FLAG_IN CALL: address bits 12-13 from bits 2-3.
    m.words({0x030000 | (0x234 << 4) | (1 << 2) | 2});
    m.set(ADSP2100_FLAGIN, 1);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_PC), 0x1234u);
    m.words({0x030000 | (0x100 << 4) | 1});
    m.set(ADSP2100_FLAGIN, 0);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_PC), 0x100u);
    // The call sits at address 4, so entry 0 of the PC stack holds 5.
    EXPECT_EQ(m.reg(-2), 5u);
    // Jump through I6, FLAG_OUT set.
    m.words({0x0B000F | (2 << 6), 0});
    m.set(ADSP2100_I0 + 6, 0x0777);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_PC), 0x777u);
    // Code 1 in bits 4-5 toggles the flag, which is still 0 here, so it becomes 1.
    m.words({0x02001F});
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_FLAGOUT), 1u);
}

TEST(Adsp2100Flow, FlagOutCodes) {
    // Bits 4-5: 0 no change, 1 toggle, 2 reset, 3 set; only when COND holds.
    const struct {
        uint32_t code, cond;
        uint8_t before, after;
    } cases[] = {{0, ALWAYS, 1, 1}, {1, ALWAYS, 0, 1}, {1, ALWAYS, 1, 0}, {2, ALWAYS, 1, 0},
                 {2, ALWAYS, 0, 0}, {3, ALWAYS, 0, 1}, {3, EQ, 0, 0},     {1, EQ, 1, 1}};
    for (const auto& c : cases) {
        AdspMachine m;
        m.words({0x020000 | (c.code << 4) | c.cond});
        m.set(ADSP2100_FLAGOUT, c.before);
        // Clearing ASTAT makes EQ false, so the two EQ cases must leave the flag as it was.
        m.set(ADSP2100_ASTAT, 0);
        m.step();
        EXPECT_EQ(m.reg(ADSP2100_FLAGOUT), c.after) << c.code << " " << c.cond << " " << int(c.before);
    }
}

TEST(Adsp2100Flow, FullPcStackKeepsCountAndReturnsToEntry15) {
    AdspMachine m;
    // The PC stack has 16 entries, so 100 is held to 16, which means full. The next line plants a
    // known address in the last entry.
    m.set(ADSP2100_PCSP, 100);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 16u);
    m.set(-17, 0x0321);
    E e;
    e.call("sub").label("sub").rts();
    m.load_image(e);
    // The call still jumps, but its return address is dropped and SSTAT bit 1 reports the
    // overflow. The RTS therefore goes to the planted 0x321 and not back behind the call.
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 2, 2u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 16u);
    EXPECT_STREQ(m.cpu->describe(nullptr, ADSP2100_PCSP), "PCSP:10  ");
    EXPECT_EQ(m.reg(ADSP2100_PC), e.address_of("sub"));
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_PC), 0x321u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 15u);
    // Counts out of range are held inside the stacks.
    const struct {
        int32_t reg;
        uint32_t value, want;
    } holds[] = {{ADSP2100_PCSP, 0xFF, 0}, {ADSP2100_CNTRSP, 9, 4}, {ADSP2100_STATSP, 0x80, 0}, {ADSP2100_LOOPSP, 5, 4}};
    // Counts are taken as signed bytes and then held between 0 and the stack's depth: 0xFF is -1
    // and becomes 0, while 9 becomes 4.
    for (const auto& h : holds) {
        m.set(h.reg, h.value);
        EXPECT_EQ(m.reg(h.reg), h.want);
    }
    m.cpu->set_sp(200);
    EXPECT_EQ(m.cpu->get_sp(), 0u);  // 200 is -56 as a signed byte
    // Popping every stack from held counts stays inside the arrays.
    m.set(ADSP2100_CNTRSP, 4);
    m.set(ADSP2100_LOOPSP, 4);
    m.set(ADSP2100_STATSP, 4);
    // Each word pops the status, counter, loop and PC stacks together. Six pops from a count of 4
    // mean two more than there are entries, and the counts must stop at 0.
    m.words({0x04001F, 0x04001F, 0x04001F, 0x04001F, 0x04001F, 0x04001F});
    m.run(6);
    EXPECT_EQ(m.reg(ADSP2100_CNTRSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_LOOPSP), 0u);
    EXPECT_EQ(m.reg(ADSP2100_STATSP), 0u);
}

TEST(Adsp2100Flow, StackControlAndStatusPushPop) {
    AdspMachine m;
    // PUSH STS; change ASTAT, MSTAT; POP STS restores them.
    m.words({0x040002, 0x0D0000 | (3 << 10) | (ASTAT << 4) | AX0, 0x0C0030, 0x040003});
    m.set(ADSP2100_ASTAT, 0x21);
    m.set(ADSP2100_AX0, 0xFF);
    // Three instructions run the push, the ASTAT move and the mode change. AX0 is read before
    // MSTAT bit 0 switches banks, so ASTAT gets 0xFF.
    m.run(3);
    EXPECT_EQ(m.reg(ADSP2100_ASTAT), 0xFFu);
    EXPECT_EQ(m.reg(ADSP2100_MSTAT), 1u);
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_ASTAT), 0x21u);
    EXPECT_EQ(m.reg(ADSP2100_MSTAT), 0u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 0x10, 0x10u);
}

// ---------------------------------------------------------------------------
// Interrupts and IDLE.

TEST(Adsp2100Interrupts, IdleWaitsForAnInterrupt) {
    AdspMachine m;
    E e(1);
    e.ldd(AX1, 0x0077).rti();  // IRQ1's vector at 1
    e.org(4);
    e.ld(G3, IMASK, 2).idle().alu(1, X0, YF, ALWAYS, true).label("spin").jump("spin");
    m.load_image(e);
    m.set(ADSP2100_AF, 0);
    // IDLE uses up the whole budget, so run() still returns 10. PC already points at the word
    // after IDLE, which becomes the return address when an interrupt arrives.
    EXPECT_EQ(m.run(10), 10);
    EXPECT_EQ(m.reg(ADSP2100_PC), 6u);
    for (int slice = 0; slice < 3; slice++) {
        EXPECT_EQ(m.run(10), 10);
        EXPECT_EQ(m.reg(ADSP2100_PC), 6u);
    }
    EXPECT_EQ(m.reg(ADSP2100_AF), 0u);
    // Raising an enabled line takes the interrupt inside this call, before another instruction
    // runs. IMASK drops to 0 because nesting is off.
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.reg(ADSP2100_PC), 1u);
    EXPECT_EQ(m.reg(ADSP2100_IMASK), 0u);
    // The line is level-sensitive here, so it must be released before the RTI restores IMASK, or
    // the interrupt would be taken again. The three instructions are the handler's load, its RTI
    // and the add after IDLE.
    m.cpu->set_irq_line(1, 0);
    m.run(3);
    EXPECT_EQ(m.reg(ADSP2100_AX1), 0x77u);
    EXPECT_EQ(m.reg(ADSP2100_AF), 1u);
    EXPECT_EQ(m.reg(ADSP2100_IMASK), 2u);
}

TEST(Adsp2100Interrupts, PriorityEdgesAndLevels) {
    {  // IRQ2 and IRQ3 pending: IRQ3 first, IRQ2 at a later test.
        AdspMachine m;
        m.cpu->set_irq_line(2, 1);
        m.cpu->set_irq_line(3, 1);
        EXPECT_EQ(m.reg(ADSP2100_PC), 4u);
        // Unmasking is what triggers the test for pending lines. Taking IRQ3 clears IMASK, so IRQ2
        // has to wait until the mask is written again; both return addresses are then on the PC
        // stack.
        m.set(ADSP2100_IMASK, 0xC);
        EXPECT_EQ(m.reg(ADSP2100_PC), 3u);
        EXPECT_EQ(m.reg(ADSP2100_IMASK), 0u);
        m.set(ADSP2100_IMASK, 0x4);
        EXPECT_EQ(m.reg(ADSP2100_PC), 2u);
        EXPECT_EQ(m.reg(ADSP2100_PCSP), 2u);
    }
    for (int edge = 0; edge < 2; edge++) {  // masked pulse: kept only by an edge-sensitive line
        AdspMachine m;
        // ICNTL bit 1 makes IRQ1 edge-sensitive. A pulse that ends while masked is then remembered
        // and taken on unmasking; a level-sensitive line has nothing left to report.
        m.set(ADSP2100_ICNTL, edge ? 2 : 0);
        m.cpu->set_irq_line(1, 1);
        m.cpu->set_irq_line(1, 0);
        m.set(ADSP2100_IMASK, 2);
        EXPECT_EQ(m.reg(ADSP2100_PC), edge ? 1u : 4u) << edge;
    }
    {  // nesting keeps the higher lines enabled
        AdspMachine m;
        m.set(ADSP2100_ICNTL, 0x10);
        m.set(ADSP2100_IMASK, 0xF);
        m.cpu->set_irq_line(1, 1);
        EXPECT_EQ(m.reg(ADSP2100_PC), 1u);
        EXPECT_EQ(m.reg(ADSP2100_IMASK), 0xCu);
        m.cpu->set_irq_line(2, 1);
        EXPECT_EQ(m.reg(ADSP2100_PC), 2u);
        EXPECT_EQ(m.reg(ADSP2100_IMASK), 0x8u);
    }
}

TEST(Adsp2100Interrupts, TakenInsideAnImaskMoveAndAgainAtRti) {
    AdspMachine m;
    E e(0);
    e.org(4);
    e.ld(G3, IMASK, 1).nop();
    e.org(0);
    e.ldd(AX0, 0x0005).rti();
    m.load_image(e);
    m.cpu->set_pc(4);
    // Nothing happens yet because reset left IMASK at 0; the move at address 4 enables the line
    // and takes the interrupt within the same step.
    m.cpu->set_irq_line(0, 1);  // level-sensitive, held
    m.step();
    EXPECT_EQ(m.reg(ADSP2100_PC), 0u);
    EXPECT_EQ(m.reg(-2), 5u);  // return address: the instruction after the move
    m.run(2);                  // the RTI's status pop re-enables IRQ0 and takes it again
    EXPECT_EQ(m.reg(ADSP2100_PC), 0u);
    // The RTI popped one entry from the PC and status stacks and the new interrupt pushed one
    // again, so both counts stay at 1 and the return address is still 5.
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 1u);
    EXPECT_EQ(m.reg(-2), 5u);
    EXPECT_EQ(m.reg(ADSP2100_STATSP), 1u);
    m.cpu->set_irq_line(0, 0);
    m.run(2);
    EXPECT_EQ(m.reg(ADSP2100_PC), 5u);
    EXPECT_EQ(m.reg(ADSP2100_IMASK), 1u);
}

// ---------------------------------------------------------------------------
// The row.

TEST(Adsp2100Row, ResetKeepsDataRegistersAndClearsTheRest) {
    AdspMachine m;
    m.set(ADSP2100_AX0, 0x1234);
    m.set(ADSP2100_I0 + 3, 0x55);
    m.set(ADSP2100_ASTAT, 0x81);
    m.set(ADSP2100_CNTR, 9);
    m.set(ADSP2100_MSTAT, 2);
    m.set(ADSP2100_IMASK, 0xF);
    m.set(ADSP2100_PCSP, 3);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(ADSP2100_PC), 4u);
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0xFFFFu);
    EXPECT_EQ(m.reg(ADSP2100_AX0), 0x1234u);
    EXPECT_EQ(m.reg(ADSP2100_I0 + 3), 0x55u);
    EXPECT_EQ(m.reg(ADSP2100_CNTR), 9u);
    EXPECT_EQ(m.reg(ADSP2100_MSTAT), 0u);
    EXPECT_EQ(m.reg(ADSP2100_IMASK), 0u);
    EXPECT_EQ(m.reg(ADSP2100_PCSP), 0u);
    // 0x55 is the four empty flags of the PC, counter, status and loop stacks, with no overflow
    // bit set.
    EXPECT_EQ(m.reg(ADSP2100_SSTAT), 0x55u);
    // ASTAT survives the reset: 0x81 has bits 7 and 0 set, which are the X and the Z at the two
    // ends of the text.
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "X......Z");
    m.set(ADSP2100_M0, 0x3FFF);
    EXPECT_STREQ(m.cpu->describe(nullptr, ADSP2100_M0), "M0:  FFFFFFFF");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "ADSP2100");
    EXPECT_STREQ(m.cpu->describe(nullptr, 62), "");
    // Number -18 lies just past the 16 PC stack entries and reads as 0, while -2 is entry 0 and
    // can be written even when the stack is empty.
    EXPECT_EQ(m.reg(-18), 0u);
    m.set(-2, 0x0BAD);
    EXPECT_EQ(m.reg(-2), 0x0BADu);
    m.set_pm(4, 0xFF123456);
    char text[16];
    // Addresses wrap at 14 bits, so 0x4004 shows word 4, and the top byte of the stored word is
    // not part of the instruction.
    EXPECT_EQ(m.cpu->disassemble(text, 0x4004), 1);
    EXPECT_STREQ(text, "$123456");
}

TEST(Adsp2100Row, BudgetOfOneRunsOneInstruction) {
    AdspMachine m;
    m.words({0, 0, 0, 0});
    // A budget of 1 must neither be skipped nor overrun, and PREVIOUSPC must name the instruction
    // just executed.
    EXPECT_EQ(m.run(1), 1);
    EXPECT_EQ(m.reg(ADSP2100_PC), 5u);
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 4u);
    EXPECT_EQ(m.run(3), 3);
    EXPECT_EQ(m.reg(ADSP2100_PC), 8u);
}

TEST(Adsp2100Row, WordsWithoutMeaningOnlyAdvancePc) {
    for (uint32_t w : {0x000000u, 0x01FFFFu, 0x010000u, 0x08FFFFu, 0x080123u}) {
        AdspMachine m;
        m.words({w});
        m.set(ADSP2100_AX0, 0x1234);
        m.set(ADSP2100_ASTAT, 0x5A);
        const Adsp2100Context before = context_of(m);
        EXPECT_EQ(m.step(), 1);
        Adsp2100Context after = context_of(m);
        EXPECT_EQ(after.pc, 5u) << w;
        // PC and the previous PC are the two fields allowed to change, so they are copied back
        // before the whole records are compared byte by byte. The nonzero ASTAT set above would
        // expose a word that touches the flags.
        after.pc = before.pc;
        after.prev_pc = before.prev_pc;
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << w;
    }
}

TEST(Adsp2100Row, ARegionTooShortRunsNothing) {
    AdspMachine m(0x1000);
    // The budget is reported as used although no instruction ran and PC stayed at 4, so a caller
    // that counts cycles still makes progress.
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m.reg(ADSP2100_PC), 4u);
    bool logged = false;
    for (const std::string& line : errorlog_captured()) logged |= line.find("ADSP2100") != std::string::npos;
    EXPECT_TRUE(logged);
    char text[16];
    // Disassembly also has to cope with the short region, and shows a zero word there.
    m.cpu->disassemble(text, 4);
    EXPECT_STREQ(text, "$000000");
}

}  // namespace
