// The NEC V-series core beyond what the 8086 single-step files reach: reset,
// interrupts and HLT, the prefixes and repeat forms, the 80186-class
// instructions, counts and quotients where the V30 differs from the 8086,
// the 0x0F group, register access, info texts and cycle charges.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/errorlog.h"
#include "cpu/nec/nec.h"
#include "nec_machine.h"

namespace {

using nectest::V30Machine;

// load() puts 0x2000 in DS, ES and SS, and 0x2000 * 16 = 0x20000, so DATA + n is the physical
// address of offset n in those segments. A change to the segments in load() has to be matched
// here.
constexpr uint32_t DATA = 0x20000;  // DS, ES and SS base

// Runs straight from reset without load(), so it sees the registers the core itself sets up. The
// PUSHF word is looked for at 0xFFFE: with SS and SP at 0, the push wraps SP from 0 to 0xFFFE
// inside segment 0.
TEST(NecReset, StartsAtFFFF0WithFlagsAsTheChipGivesThem) {
    V30Machine m;
    EXPECT_EQ(m.reg(NEC_REG_CS), 0xFFFFu);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0u);
    EXPECT_EQ(m.cpu->get_pc(), 0xFFFF0u);
    // A slice of zero cycles must return 0 before any fetch. The IP check that follows would show
    // 1 or more if an instruction had slipped through.
    EXPECT_EQ(m.cpu->execute(0), 0);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0u) << "nothing fetched";
    m.poke(0xFFFF0, {0x9C});  // PUSHF
    m.step();
    EXPECT_EQ(m.word(0xFFFE), 0xF002) << "bits 12-15 and bit 1 set; ZF, PF, IF clear";
}

// ---------------------------------------------------------------------------
// Interrupts and HLT.

int32_t vector_20(int32_t) { return 0x20; }

// Sets up vectors and handlers in RAM that load() does not overwrite, so a test can load its
// program afterwards. A step that takes an interrupt also runs one handler instruction. That is
// why both handlers open with a NOP: CS still shows the handler segment after the step, where a
// leading IRET would already have returned.
struct Irq : ::testing::Test {
    V30Machine m;
    void SetUp() override {
        m.set_vector(0x20, 0x3000, 0x0000);
        m.poke(0x30000, {0x90, 0x90, 0xCF});  // handler: NOP, NOP, IRET
        m.set_vector(2, 0x3100, 0x0000);
        m.poke(0x31000, {0x90, 0xCF});
        // The core asks this callback for the vector of a maskable interrupt. 0x20 selects the
        // table entry at 0x20 * 4 = 0x80, filled in above. NMI uses vector 2 without it.
        m.cpu->set_irq_callback(vector_20);
    }
    // An interrupt pushes flags, CS and IP in that order, 6 bytes in all, so IP is the word at
    // SS:SP. Valid while SS is still 0x2000 and the handler has pushed nothing of its own.
    uint16_t pushed_ip() const { return m.word(DATA + m.reg(NEC_REG_SP)); }
};

// load() leaves the flags alone, so IF is still 0 from reset when the line goes up. The request
// has to survive until STI and then be taken with 0x0100 + 1 = 0x0101 as the return address.
TEST_F(Irq, ALineAssertedWhileDisabledIsTakenOnceStiEnablesIt) {
    m.load({0xFB, 0x90, 0x90});  // STI, NOP, NOP
    m.cpu->set_irq_line(0, 1);
    // A masked line is held as line state and does not show as pending. STI is what has to look at
    // the line again.
    EXPECT_EQ(m.reg(NEC_REG_PENDING), 0u);
    m.step();  // STI
    m.step();  // the interrupt, then the handler's first NOP
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u);
    EXPECT_EQ(m.reg(NEC_REG_SP), 0x1000u - 6);
    EXPECT_EQ(pushed_ip(), 0x0101) << "after STI";
    // The flags were pushed first, so they sit highest, at 0x1000 - 2 = 0x0FFE. Bit 9 (0x0200) is
    // IF, which must be stacked as it was before the interrupt cleared it, or IRET would return
    // with interrupts off.
    EXPECT_EQ(m.word(DATA + 0x1000 - 2) & 0x0200, 0x0200) << "IF was 1 in the stacked flags";
}

// The line is a level, not an edge. The interrupt comes before the program's first NOP, so the
// return address is 0x0100, and IRET with the line still up leads straight back into the handler.
// Dropping the line inside the handler must withdraw the request: the last step then runs the
// program's NOP and IP becomes 0x0101.
TEST_F(Irq, ALineLeftAssertedIsTakenAgainAfterIret) {
    m.load({0x90, 0x90});
    m.set(NEC_REG_FLAGS, 0x0200);
    m.cpu->set_irq_line(0, 1);
    m.step();  // interrupt + NOP
    m.step();  // NOP
    m.step();  // IRET: IF back to 1 with the line still up
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0100u);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u) << "taken again before the program's NOP";
    m.cpu->set_irq_line(0, 0);  // cleared while IF = 0 (inside the handler)
    m.step();
    m.step();  // IRET
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0101u);
}

// The rising edge is latched, so dropping the line again before the CPU runs does not lose it. IP
// tells how often the NMI was taken: one program NOP after the first return, two more after the
// second, 0x0100 + 3 = 0x0103. A repeated 1 without a 0 between is no edge and must not add a
// visit to the handler.
TEST_F(Irq, NmiIsAnEdgeTakenOnceEvenWithInterruptsOff) {
    m.load({0x90, 0x90, 0x90, 0x90});
    m.cpu->set_nmi_line(1);
    m.cpu->set_nmi_line(0);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3100u);
    m.step();  // IRET
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u) << "taken once";
    m.cpu->set_nmi_line(1);
    m.step();
    m.step();
    m.cpu->set_nmi_line(1);  // no change of state: nothing
    m.step();
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0103u);
}

// While halted the core uses up the whole slice, so run() returns exactly what was asked for and
// the scheduler's time still advances. IP already stands after HLT (0x0101), which makes it the
// right return address when the interrupt ends the halt.
TEST_F(Irq, HltWaitsForAnEnabledInterruptAndBurnsItsSlices) {
    m.load({0xF4, 0x90});  // HLT, NOP
    m.set(NEC_REG_FLAGS, 0x0200);
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0101u);
    EXPECT_EQ(m.run(1000), 1000) << "still halted";
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0101u);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_callback(nullptr);  // vector 0 then
    m.set_vector(0, 0x3000, 0x0000);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u);
    EXPECT_EQ(pushed_ip(), 0x0101) << "returns after HLT";
}

// IF stays 0 from reset here, so the asserted line must not end the halt. The NMI ignores IF and
// does.
TEST_F(Irq, HltWakesOnNmiButNotOnADisabledIrq) {
    m.load({0xF4, 0x90});
    m.run(100);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    m.cpu->set_nmi_line(1);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3100u);
}

// The one-instruction delay exists so that a program can load SS and then SP without an interrupt
// pushing onto a half-changed stack.
TEST_F(Irq, PopSsKeepsInterruptsOffForOneInstruction) {
    m.load({0x17, 0x90, 0x90});  // POP SS, NOP, NOP
    // The word popped into SS equals the SS in use, so the stack base does not move and the later
    // interrupt still pushes into the DATA segment.
    m.set_word(DATA + 0x1000, 0x2000);
    m.set(NEC_REG_FLAGS, 0x0200);
    m.step();
    // Asserted after POP SS has run and with IF set, so the delay is the one thing that can hold
    // the interrupt back for the next step.
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0102u) << "the NOP after POP SS ran first";
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u);
}

// TF is bit 8 (0x0100). POPF itself does not trap although it sets TF; the next instruction does,
// after it has finished. So the stacked IP is 0x0102, past both POPF and the NOP. An external
// interrupt differs: it is taken before the instruction of its step.
TEST_F(Irq, TrapFollowsTheInstructionAfterPopf) {
    m.set_vector(1, 0x3200, 0x0000);
    m.load({0x9D, 0x90, 0x90});  // POPF (TF = 1), NOP, NOP
    m.set_word(DATA + 0x1000, 0x0100);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    m.step();  // the NOP, then interrupt 1
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3200u);
    EXPECT_EQ(pushed_ip(), 0x0102);
}

// ---------------------------------------------------------------------------
// Prefixes and repeats.

TEST(NecRepeat, OverrideBeforeOrAfterRepAppliesToTheSource) {
    for (bool rep_first : {true, false}) {
        SCOPED_TRACE(rep_first);
        V30Machine m;
        if (rep_first) m.load({0xF3, 0x26, 0xA4});
        else m.load({0x26, 0xF3, 0xA4});
        // load() sets DS and ES to the same segment, so DS has to be moved afterwards for the
        // override to make a difference. With ES as the source the two bytes read as 0xBBAA; if
        // the prefix were lost, DS would give 0x2211. The destination is ES:IY whatever the
        // prefix, here 0x20000 + 0x50.
        m.set_segments(0x1000, 0x4000, 0x2000, 0x2000);
        m.set(NEC_REG_CW, 2);
        m.set(NEC_REG_IX, 0x10);
        m.set(NEC_REG_IY, 0x50);
        m.poke(0x20010, {0xAA, 0xBB});  // ES:IX
        m.poke(0x40010, {0x11, 0x22});  // DS:IX
        m.step();
        EXPECT_EQ(m.word(0x20050), 0xBBAA);
        EXPECT_EQ(m.reg(NEC_REG_CW), 0u);
        EXPECT_EQ(m.reg(NEC_REG_IP), 0x0103u);
    }
}

// A repeated byte move is charged 9 - CW + 32 * CW. With CW = 0 that is 9, and with CW = 100 it is
// 9 - 100 + 3200 = 3109.
TEST(NecRepeat, RepMovsCyclesAndCounts) {
    V30Machine m;
    m.load({0xF3, 0xA4});
    m.set(NEC_REG_CW, 0);
    m.poke(DATA, {0x55});
    EXPECT_EQ(m.step(), 9);
    EXPECT_EQ(m.ram[DATA], 0x55);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0u);

    m.load({0xF3, 0xA4});
    m.set(NEC_REG_CW, 100);
    // IX is not set because it is still 0 from the first part, where nothing moved, and load()
    // does not touch it. The 100 source bytes from offset 0 and the destination from 0x200 do not
    // overlap.
    m.set(NEC_REG_IY, 0x200);
    EXPECT_EQ(m.step(), 9 - 100 + 100 * 32);
    EXPECT_EQ(m.reg(NEC_REG_IX), 100u);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0x200u + 100);
    EXPECT_EQ(m.reg(NEC_REG_CW), 0u);
}

TEST(NecRepeat, RepeatedCompareWithZeroCountChangesNoFlag) {
    V30Machine m;
    m.load({0xF3, 0xA6});  // REPE CMPSB
    m.set(NEC_REG_FLAGS, 0x0001);  // CF set, ZF clear
    EXPECT_EQ(m.step(), 9);
    // 0x8D5 selects OF, SF, ZF, AF, PF and CF. DS:IX and ES:IY name the same byte here, so a
    // comparison that ran by mistake would find equality, set ZF and clear CF, and the result
    // would no longer be 0x0001.
    EXPECT_EQ(m.flags() & 0x8D5, 0x0001);
}

TEST(NecRepeat, CarryFormsStopOnTheCarry) {
    V30Machine m;
    // REPNC MOVSB with CF = 1: nothing moves, 9 - CW is still charged.
    m.load({0x64, 0xA4});
    m.set(NEC_REG_FLAGS, 0x0001);
    m.set(NEC_REG_CW, 5);
    // The carry condition is tested before the first move, so CW, IX and IY stay as they were, yet
    // the charge still takes the full count: 9 - 5 = 4.
    EXPECT_EQ(m.step(), 9 - 5);
    EXPECT_EQ(m.reg(NEC_REG_CW), 5u);
    EXPECT_EQ(m.reg(NEC_REG_IX), 0u);

    // REPC CMPSB: bytes 3,3,1 against 2,3,9 (source minus destination):
    // 3-2 keeps CF 0 and stops at once.
    m.load({0x65, 0xA6});
    m.set(NEC_REG_FLAGS, 0x0001);
    m.set(NEC_REG_CW, 3);
    m.set(NEC_REG_IX, 0x100);
    m.set(NEC_REG_IY, 0x200);
    m.poke(DATA + 0x100, {0x03, 0x03, 0x01});
    m.poke(DATA + 0x200, {0x02, 0x03, 0x09});
    m.step();
    // CW drops from 3 to 2 because the element that ends the loop is counted too.
    EXPECT_EQ(m.reg(NEC_REG_CW), 2u);
    // 1-9 borrows (CF 1) but ZF is 0: stops after that one.
    m.load({0x65, 0xA6});
    m.set(NEC_REG_FLAGS, 0x0001);
    m.set(NEC_REG_CW, 3);
    // Starts at the third byte of each string poked above: 0x01 at 0x102 and 0x09 at 0x202. CF is
    // 1 after the comparison, so the stop comes from ZF: a repeated compare needs both conditions
    // to go on.
    m.set(NEC_REG_IX, 0x102);
    m.set(NEC_REG_IY, 0x202);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CW), 2u);
    EXPECT_TRUE(m.cf());
}

// The core must charge cycles even when it never reaches a complete useful instruction; a prefix
// loop that charged nothing would never give the slice back. No program is loaded, because the
// fill covers the reset address 0xFFFF0 and everything else.
TEST(NecRepeat, EndlessPrefixesAndFilledMemoryStillEndTheSlice) {
    for (uint8_t fill : {0x26, 0xF3, 0xFF, 0x0F}) {
        SCOPED_TRACE(fill);
        V30Machine m;
        std::memset(m.ram, fill, 0x100000);
        EXPECT_GE(m.run(5000), 5000);
    }
}

// ---------------------------------------------------------------------------
// Counts and quotients where the V30 goes its own way.

struct ShiftCase {
    const char* what;
    // An initializer_list refers to an array it does not own. That array lives as long as the
    // `cases` table the list was initialised in, so a case copied out of the table must not
    // outlive it.
    std::initializer_list<uint8_t> code;
    // aw_in and flags_in go in before the first step. The whole of AW is compared afterwards, so a
    // byte shift that disturbed AH would fail as well.
    uint16_t aw_in, flags_in, aw_out;
    int cf;   // -1: not checked
    int of;   // -1: not checked
};

// Shift counts are used in full, not modulo 32: SHR AL,33 on 0x80 gives 0, where a count reduced
// to 1 would give 0x40. Rotates come round by themselves: ROL by 17 equals ROL by 1 on a word,
// 0x8001 to 0x0003, and RCL AL,9 turns the nine bits of CF and AL back to where they began.
TEST(NecShift, CountsAreNotReduced) {
    const ShiftCase cases[] = {
        {"SHR AL,33", {0xC0, 0xE8, 33}, 0x0080, 0, 0x0000, 0, -1},
        {"SHR AL,CL=33", {0xB1, 33, 0xD2, 0xE8}, 0x0080, 0, 0x0000, 0, -1},
        {"SHR AL,8", {0xC0, 0xE8, 8}, 0x0080, 0, 0x0000, 1, -1},
        {"SHL AL,9", {0xC0, 0xE0, 9}, 0x00FF, 0, 0x0000, 0, -1},
        {"SHL AL,8", {0xC0, 0xE0, 8}, 0x0001, 0, 0x0000, 1, -1},
        {"SHL AW,40", {0xC1, 0xE0, 40}, 0xFFFF, 1, 0x0000, 0, -1},
        {"SAR AL,40", {0xC0, 0xF8, 40}, 0x0080, 0, 0x00FF, 1, -1},
        {"ROL AW,17 keeps OF", {0xC1, 0xC0, 17}, 0x8001, 0x0800, 0x0003, 1, 1},
        {"RCL AL,9 (full turn)", {0xC0, 0xD0, 9}, 0x0012, 1, 0x0012, 1, -1},
        {"RCR AW,1", {0xD1, 0xD8}, 0x0001, 1, 0x8000, 1, 1},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        V30Machine m;
        m.load(c.code);
        m.set(NEC_REG_AW, c.aw_in);
        m.set(NEC_REG_FLAGS, c.flags_in);
        m.step();
        // The one four-byte case is MOV CL,33 followed by the shift, so it needs a second step. A
        // new case of four bytes that is a single instruction would run on into whatever follows
        // it.
        if (c.code.size() == 4) m.step();
        EXPECT_EQ(m.reg(NEC_REG_AW), c.aw_out);
        if (c.cf >= 0) { EXPECT_EQ(m.cf(), c.cf != 0); }
        if (c.of >= 0) { EXPECT_EQ(m.of(), c.of != 0); }
    }
}

// CL and BW are not set, so the test relies on their reset value of 0, which also makes [BW] the
// byte at DATA. A shift by one would turn 0x81 into 0x02. The flags go in as OF, SF, ZF and CF set
// and must come out the same, while the 5 + 14 = 19 cycles are charged regardless.
TEST(NecShift, CountZeroLeavesMemoryAndFlagsAlone) {
    V30Machine m;
    m.load({0xD2, 0x27});  // SHL byte [BW], CL with CL = 0
    m.poke(DATA, {0x81});
    m.set(NEC_REG_FLAGS, 0x08C1);
    EXPECT_EQ(m.step(), 5 + 14);
    EXPECT_EQ(m.ram[DATA], 0x81);
    EXPECT_EQ(m.flags() & 0x8D5, 0x08C1);
}

struct DivCase {
    const char* what;
    std::initializer_list<uint8_t> code;
    uint16_t aw, dw, bw, cw;
    bool error;
    // In the error cases these repeat aw and dw, because a division that traps must leave both
    // registers unchanged.
    uint16_t aw_out, dw_out;
};

// The quotient range includes the lowest value. -257 / 2 gives -128 remainder -1, stored as AH =
// 0xFF, AL = 0x80, while -258 / 2 = -129 traps. The word forms do the same at -32768 and -32769.
// AAM and AAD ignore their base byte: 0x23 is 35, split into 3 and 5, and 3 * 10 + 5 gives 35
// again. AAM still traps on a base of 0.
TEST(NecDivide, QuotientRangeAndErrors) {
    const DivCase cases[] = {
        {"IDIV 0x8000/2 (-16384)", {0xF6, 0xFB}, 0x8000, 0, 2, 0, true, 0x8000, 0},
        {"IDIV 300/1", {0xF6, 0xFB}, 300, 0, 1, 0, true, 300, 0},
        {"IDIV -127", {0xF6, 0xFB}, uint16_t(-254), 0, 2, 0, false, 0x0081, 0},
        {"IDIV -128 is a quotient", {0xF6, 0xFB}, uint16_t(-257), 0, 2, 0, false, 0xFF80, 0},
        {"IDIV -129", {0xF6, 0xFB}, uint16_t(-258), 0, 2, 0, true, uint16_t(-258), 0},
        {"IDIV -7/2", {0xF6, 0xFB}, uint16_t(-7), 0, 2, 0, false, 0xFFFD, 0},
        {"IDIV 0x80000000/-1", {0xF7, 0xF9}, 0x0000, 0x8000, 0, 0xFFFF, true, 0x0000, 0x8000},
        {"IDIV -32767", {0xF7, 0xF9}, 0x0002, 0xFFFF, 0, 2, false, 0x8001, 0},
        {"IDIV -32768 is a quotient", {0xF7, 0xF9}, 0xFFFF, 0xFFFE, 0, 2, false, 0x8000, 0xFFFF},
        {"IDIV -32769", {0xF7, 0xF9}, 0xFFFE, 0xFFFE, 0, 2, true, 0xFFFE, 0xFFFE},
        {"DIV by 0", {0xF6, 0xF3}, 5, 0, 0, 0, true, 5, 0},
        {"AAM 16 divides by 10", {0xD4, 0x10}, 0x0023, 0, 0, 0, false, 0x0305, 0},
        {"AAM 0", {0xD4, 0x00}, 0x1234, 0, 0, 0, true, 0x1234, 0},
        {"AAD 16 multiplies by 10", {0xD5, 0x10}, 0x0305, 0, 0, 0, false, 0x0023, 0},
    };
    for (const DivCase& c : cases) {
        SCOPED_TRACE(c.what);
        V30Machine m;
        m.set_vector(0, 0x3000, 0x0000);
        m.load(c.code);
        m.set(NEC_REG_AW, c.aw);
        m.set(NEC_REG_DW, c.dw);
        m.set(NEC_REG_BW, c.bw);
        m.set(NEC_REG_CW, c.cw);
        m.step();
        EXPECT_EQ(m.reg(NEC_REG_CS), c.error ? 0x3000u : 0x1000u);
        // 0x0102 fits because each case is two bytes long and loaded at 0x0100. A longer error
        // case would need its own expected address.
        if (c.error) { EXPECT_EQ(m.word(DATA + m.reg(NEC_REG_SP)), 0x0102) << "the next instruction's IP"; }
        EXPECT_EQ(m.reg(NEC_REG_AW), c.aw_out);
        EXPECT_EQ(m.reg(NEC_REG_DW), c.dw_out);
    }
}

// The incoming AF decides whether the high digit is corrected. DAA on 0x9A first adds 6 to reach
// 0xA0; with AF clear 0x60 follows, giving 0x00 and CF, and with AF set it does not. DAS behaves
// alike: 0x9A - 6 - 0x60 = 0x34, but 0x9E with AF set stops at 0x98.
TEST(NecAdjust, DaaAndDasAsTheChipSetsAfAndCf) {
    struct Case {
        uint8_t op, al, flags, al_out, flags_out;  // flags: CF bit 0, AF bit 4
    } cases[] = {
        {0x27, 0x9A, 0x00, 0x00, 0x11},  // DAA
        {0x27, 0x9A, 0x10, 0xA0, 0x10},  // DAA with AF in: no second step below 0xA0
        {0x2F, 0x9A, 0x00, 0x34, 0x11},  // DAS
        {0x2F, 0x9E, 0x10, 0x98, 0x10},
        {0x37, 0x0B, 0x00, 0x01, 0x11},  // AAA
        {0x3F, 0x05, 0x10, 0x0F, 0x11},  // AAS
    };
    for (const Case& c : cases) {
        // The casts are needed because a uint8_t would be printed as a character, not a number.
        SCOPED_TRACE(testing::Message() << std::hex << int(c.op) << " " << int(c.al) << " " << int(c.flags));
        V30Machine m;
        m.load({c.op});
        m.set(NEC_REG_AW, c.al);
        m.set(NEC_REG_FLAGS, c.flags);
        m.step();
        EXPECT_EQ(m.al(), c.al_out);
        EXPECT_EQ(m.flags() & 0x11, c.flags_out);
    }
}

// ---------------------------------------------------------------------------
// 80186-class instructions.

TEST(NecStack, PushaPopaAndPushImmediate) {
    // PUSHA stores eight words, so from SP = 0 it wraps down to 0xFFF0. The loops rely on the
    // register numbers following the push order from NEC_REG_AW, with SP as number 4. SP is left
    // out of the loops since changing it would move the stack. AW holds 0x1110 and IY, number 7,
    // holds 0x8880.
    V30Machine m;
    m.load({0x60, 0x61, 0x68, 0x34, 0x12, 0x6A, 0xFE});
    m.set(NEC_REG_SP, 0);
    for (int r = 0; r < 8; r++)
        if (r != 4) m.set(NEC_REG_AW + r, 0x1110 * uint32_t(r + 1));
    EXPECT_EQ(m.step(), 139);
    EXPECT_EQ(m.reg(NEC_REG_SP), 0xFFF0u);
    EXPECT_EQ(m.word(DATA + 0xFFF0 + 6), 0x0000) << "SP before the instruction";
    EXPECT_EQ(m.word(DATA + 0xFFFE), 0x1110) << "AW first";
    EXPECT_EQ(m.word(DATA + 0xFFF0), 0x8880) << "IY last";
    // Cleared so that the values seen after POPA can have come from the stack alone.
    for (int r = 0; r < 8; r++)
        if (r != 4) m.set(NEC_REG_AW + r, 0);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_SP), 0u);
    EXPECT_EQ(m.reg(NEC_REG_AW), 0x1110u);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0x8880u);
    m.step();
    m.step();
    EXPECT_EQ(m.word(DATA + 0xFFFE), 0x1234);
    // PUSH with a byte immediate extends its sign: 0xFE is pushed as 0xFFFE, two bytes below the
    // 0x1234 of the word form.
    EXPECT_EQ(m.word(DATA + 0xFFFC), 0xFFFE);
}

TEST(NecStack, EnterCopiesTheOldFrameBeforeReservingAndLeaveUndoesIt) {
    V30Machine m;
    // Three ENTERs and a LEAVE, run in sequence. Each ENTER is four bytes: opcode, the word to
    // reserve, then the nesting level.
    m.load({0xC8, 0x04, 0x00, 0x00, 0xC8, 0x04, 0x00, 0x01, 0xC8, 0x04, 0x00, 0x03, 0xC9});
    m.set(NEC_REG_BP, 0x0800);
    m.set_word(DATA + 0x07FE, 0xAAAA);
    m.set_word(DATA + 0x07FC, 0xBBBB);
    EXPECT_EQ(m.step(), 34);  // ENTER 4,0
    EXPECT_EQ(m.reg(NEC_REG_BP), 0x0FFEu);
    // The old BP goes to 0x0FFE and becomes the new frame, then 4 bytes are reserved: 0x0FFE - 4 =
    // 0x0FFA. The next ENTER starts from there.
    EXPECT_EQ(m.reg(NEC_REG_SP), 0x0FFAu);
    EXPECT_EQ(m.word(DATA + 0x0FFE), 0x0800);

    m.set(NEC_REG_BP, 0x0800);
    EXPECT_EQ(m.step(), 45);  // ENTER 4,1: old BP, then the new frame pointer
    EXPECT_EQ(m.word(DATA + 0x0FF8), 0x0800);
    EXPECT_EQ(m.word(DATA + 0x0FF6), 0x0FF8);
    EXPECT_EQ(m.reg(NEC_REG_BP), 0x0FF8u);
    EXPECT_EQ(m.reg(NEC_REG_SP), 0x0FF2u);

    m.set(NEC_REG_BP, 0x0800);
    m.set(NEC_REG_SP, 0x1000);
    // Level 3 pushes the old BP, copies the words at 0x07FE and 0x07FC below the old frame, then
    // pushes the new frame pointer 0x0FFE at 0x0FF8. Reserving comes last, 0x0FF8 - 4 = 0x0FF4.
    // Each copied pointer adds 71 cycles, 45 + 142 = 187 in all.
    EXPECT_EQ(m.step(), 45 + 2 * 71);  // ENTER 4,3: two frame pointers copied
    EXPECT_EQ(m.word(DATA + 0x0FFE), 0x0800);
    EXPECT_EQ(m.word(DATA + 0x0FFC), 0xAAAA);
    EXPECT_EQ(m.word(DATA + 0x0FFA), 0xBBBB);
    EXPECT_EQ(m.word(DATA + 0x0FF8), 0x0FFE);
    EXPECT_EQ(m.reg(NEC_REG_BP), 0x0FFEu);
    EXPECT_EQ(m.reg(NEC_REG_SP), 0x0FF4u);
    // LEAVE needs just BP: SP returns to 0x0FFE, and popping the old 0x0800 brings it to 0x1000.
    m.step();  // LEAVE
    EXPECT_EQ(m.reg(NEC_REG_SP), 0x1000u);
    EXPECT_EQ(m.reg(NEC_REG_BP), 0x0800u);
}

TEST(NecMisc, BoundImulImmediateAndInsOuts) {
    V30Machine m;
    m.set_vector(5, 0x3000, 0);
    m.load({0x62, 0x07, 0x62, 0x07});  // BOUND AW,[BW] twice
    // The bounds are signed and inclusive: 10 passes as the upper limit of -5 to 10, while -6 goes
    // through vector 5. The stacked IP is 0x0104, after the second BOUND and not on it.
    m.set_word(DATA, uint16_t(-5));
    m.set_word(DATA + 2, 10);
    m.set(NEC_REG_AW, 10);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    m.set(NEC_REG_AW, uint16_t(-6));
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u);
    EXPECT_EQ(m.word(DATA + m.reg(NEC_REG_SP)), 0x0104);

    m.load({0x69, 0xC8, 0x00, 0x01, 0x6B, 0xC8, 0xFE});  // IMUL CW,AW,256; IMUL CW,AW,-2
    // 0x80 * 256 = 0x8000 does not fit a signed word, so CF and OF are set. 0x80 * -2 = -256 =
    // 0xFF00 fits, and both must be cleared again.
    m.set(NEC_REG_AW, 0x0080);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CW), 0x8000u);
    EXPECT_TRUE(m.cf() && m.of());
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_CW), 0xFF00u);
    EXPECT_FALSE(m.cf() || m.of());

    m.load({0xFD, 0x6E, 0x6C});  // STD, OUTSB, INSB
    m.set(NEC_REG_DW, 0x1234);
    m.set(NEC_REG_IX, 0x10);
    m.set(NEC_REG_IY, 0x20);
    m.poke(DATA + 0x10, {0x5A});
    m.step();
    m.step();
    m.step();
    // The machine's constructor empties this shared list, so the one entry is this OUTSB. INSB
    // stores the 0xFF that port_r returns. With the direction flag set, both index registers go
    // down by one.
    ASSERT_EQ(nectest::port_writes.size(), 1u);
    EXPECT_EQ(nectest::port_writes[0], (std::pair<uint32_t, uint32_t>{0x1234, 0x5A}));
    EXPECT_EQ(m.reg(NEC_REG_IX), 0x0Fu);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0x1Fu);
    EXPECT_EQ(m.ram[DATA + 0x20], 0xFF);
}

// Offsets are cut to 16 bits before the segment base is added. The high byte of a word at 0xFFFF
// therefore comes from offset 0 of the same segment, and XLAT reads 0xFFF0 + 0x20 = 0x10010 at
// offset 0x0010. The sum with the base is cut to 20 bits: 0xFFFF0 + 0x20 lands at 0x00010.
TEST(NecAddressing, OffsetsWrapInTheSegmentAndAddressesAt20Bits) {
    V30Machine m;
    m.load({0xA1, 0xFF, 0xFF, 0xD7});  // MOV AW,[FFFF]; XLAT
    m.poke(DATA + 0xFFFF, {0x34});
    m.poke(DATA, {0x12});
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_AW), 0x1234u);
    m.set(NEC_REG_BW, 0xFFF0);
    m.set(NEC_REG_AW, 0x0020);
    m.poke(DATA + 0x0010, {0x77});
    m.step();
    EXPECT_EQ(m.al(), 0x77) << "BW + AL wraps at 16 bits";

    m.load({0x8B, 0x07}, 0x1000, 0x0100);  // MOV AW,[BW] with DS = 0xFFFF
    m.set_segments(0x1000, 0xFFFF, 0x2000, 0x2000);
    m.set(NEC_REG_BW, 0x0020);
    m.poke(0x00010, {0xCD, 0xAB});
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_AW), 0xABCDu);
}

// ---------------------------------------------------------------------------
// The 0x0F group.

TEST(NecExtended, BitInstructions) {
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> code;
        uint16_t cw;
        uint16_t aw_out;
        int zf;  // -1 not checked
        int cycles;
    } cases[] = {
        {"TEST1 AL,CL bit 3", {0x0F, 0x10, 0xC0}, 3, 0x0108, 0, 3},
        {"TEST1 AL,CL=11 tests bit 3", {0x0F, 0x10, 0xC0}, 11, 0x0108, 0, 3},
        {"TEST1 AL,CL bit 2", {0x0F, 0x10, 0xC0}, 2, 0x0108, 1, 3},
        {"TEST1 AW,9 tests bit 9", {0x0F, 0x19, 0xC0, 9}, 0, 0x0108, 1, 4},
        {"TEST1 AW,8", {0x0F, 0x19, 0xC0, 8}, 0, 0x0108, 0, 4},
        {"CLR1 AL,CL", {0x0F, 0x12, 0xC0}, 3, 0x0100, -1, 5},
        {"SET1 AW,15", {0x0F, 0x1D, 0xC0, 15}, 0, 0x8108, -1, 5},
        {"NOT1 AH,CL=8 (bit 0)", {0x0F, 0x16, 0xC4}, 8, 0x0008, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V30Machine m;
        m.load(c.code);
        // 0x0108 has bits 3 and 8 set. Byte forms take the bit number modulo 8, so CL = 11 tests
        // bit 3 and NOT1 AH with CL = 8 flips bit 0 of AH. Word forms take it up to 15. TEST1 sets
        // ZF when the bit is 0.
        m.set(NEC_REG_AW, 0x0108);
        m.set(NEC_REG_CW, c.cw);
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.reg(NEC_REG_AW), c.aw_out);
        if (c.zf >= 0) { EXPECT_EQ(m.zf(), c.zf != 0); }
    }
}

// A memory form costs its total whatever the addressing, the write included:
// TEST1 12 and 13, CLR1 14 and 15, SET1 13 and 14, NOT1 18 and 19 (by CL and
// by an immediate).
TEST(NecExtended, BitInstructionsOnMemoryCostTheSameWhateverTheAddressing) {
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> code;
        uint32_t at;  // offset of the operand in DS
        int cycles;
        uint16_t word_out;
    } cases[] = {
        {"TEST1 byte [IX],CL", {0x0F, 0x10, 0x04}, 0, 12, 0x8081},
        {"CLR1 word [IX],CL", {0x0F, 0x13, 0x04}, 0, 14, 0x8081},
        {"SET1 byte [IX],CL", {0x0F, 0x14, 0x04}, 0, 13, 0x8083},
        {"SET1 byte [BW+IX+10h],CL", {0x0F, 0x14, 0x80, 0x10, 0x00}, 0x10, 13, 0x8083},
        {"NOT1 word [IX],CL", {0x0F, 0x17, 0x04}, 0, 18, 0x8083},
        {"TEST1 byte [IX],9 (bit 1)", {0x0F, 0x18, 0x04, 0x09}, 0, 13, 0x8081},
        {"CLR1 word [IX],15", {0x0F, 0x1B, 0x04, 0x0F}, 0, 15, 0x0081},
        {"SET1 byte [IX+10h],2", {0x0F, 0x1C, 0x44, 0x10, 0x02}, 0x10, 14, 0x8085},
        {"NOT1 byte [IX],7", {0x0F, 0x1E, 0x04, 0x07}, 0, 19, 0x8001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V30Machine m;
        m.load(c.code);
        m.set(NEC_REG_CW, 1);
        // BW and IX are 0 in a new machine, so `at` is simply the displacement in the code. The
        // low byte is 0x81, with bit 1 clear: SET1 by CL = 1 makes it 0x83, and CLR1 of the same
        // bit changes nothing but still pays for its write.
        m.set_word(DATA + c.at, 0x8081);
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.word(DATA + c.at), c.word_out);
        // 0x10 and 0x18 are the two TEST1 forms in the table. Both end up testing bit 1, the
        // immediate 9 being reduced to 1, and that bit is 0.
        if (c.code.begin()[1] == 0x10 || c.code.begin()[1] == 0x18) { EXPECT_TRUE(m.zf()); }
    }
}

TEST(NecExtended, BcdStrings) {
    V30Machine m;
    // ADD4S, 4 digits: 9999 + 0001.
    m.load({0x0F, 0x20});
    m.set(NEC_REG_CW, 4);
    m.set(NEC_REG_IX, 0x100);
    m.set(NEC_REG_IY, 0x200);
    m.poke(DATA + 0x100, {0x99, 0x99});
    m.poke(DATA + 0x200, {0x01, 0x00});
    // CL counts digits, two to a byte and lowest byte first, so 4 digits cost 7 + 19 * 2 = 45
    // cycles. 9999 + 0001 leaves 0000 with a carry. The pointers and the count are worked on as
    // copies and come out unchanged.
    EXPECT_EQ(m.step(), 7 + 19 * 2) << "19 a byte and 7, the accesses included";
    EXPECT_EQ(m.word(DATA + 0x200), 0x0000);
    EXPECT_TRUE(m.cf());
    EXPECT_TRUE(m.of());
    EXPECT_TRUE(m.zf());
    EXPECT_EQ(m.reg(NEC_REG_IX), 0x100u);
    EXPECT_EQ(m.reg(NEC_REG_CW), 4u);

    // SUB4S, 2 digits: 00 - 01.
    m.load({0x0F, 0x22});
    m.set(NEC_REG_CW, 2);
    // IX and IY still point at 0x100 and 0x200: the string instruction leaves them alone and so
    // does load().
    m.poke(DATA + 0x100, {0x01});
    m.poke(DATA + 0x200, {0x00});
    EXPECT_EQ(m.step(), 7 + 19);
    EXPECT_EQ(m.ram[DATA + 0x200], 0x99);
    EXPECT_TRUE(m.cf());
    EXPECT_FALSE(m.zf());

    // CMP4S writes nothing; CL = 0 processes nothing.
    m.load({0x0F, 0x26, 0x0F, 0x26});
    m.set(NEC_REG_CW, 2);
    // SUB4S left 0x99 here, so the minuend is put back to 0. The comparison then borrows as before
    // but must leave the 0 in memory.
    m.poke(DATA + 0x200, {0x00});
    EXPECT_EQ(m.step(), 7 + 19);
    EXPECT_EQ(m.ram[DATA + 0x200], 0x00);
    EXPECT_TRUE(m.cf());
    m.set(NEC_REG_CW, 0);
    // The comparison before left CF set, so this shows that a count of 0 still writes the flags:
    // CF and OF cleared, ZF set, for the bare 7 cycles.
    EXPECT_EQ(m.step(), 7);
    EXPECT_FALSE(m.cf());
    EXPECT_FALSE(m.of());
    EXPECT_TRUE(m.zf());
}

TEST(NecExtended, NibbleRotates) {
    V30Machine m;
    // ROL4 CL; ROR4 [BW]; ROL4 [BW+IX+5]
    m.load({0x0F, 0x28, 0xC1, 0x0F, 0x2A, 0x07, 0x0F, 0x28, 0x40, 0x05});
    m.set(NEC_REG_AW, 0x0012);
    m.set(NEC_REG_CW, 0x0034);
    EXPECT_EQ(m.step(), 25);
    // The rotation runs through three nibbles, the low one of AL and both of the operand; the high
    // nibble of AL stays. With AL = 0x12 and CL = 0x34, ROL4 moves 3 into AL, 4 up and 2 in below:
    // AL = 0x13, CL = 0x42. ROR4 goes the other way: AL = 0x13 with 0xAB gives 0x1B and 0x3A.
    EXPECT_EQ(m.al(), 0x13);
    EXPECT_EQ(m.reg(NEC_REG_CW), 0x42u);
    m.poke(DATA, {0xAB});
    EXPECT_EQ(m.step(), 33) << "the write included";
    EXPECT_EQ(m.al(), 0x1B);
    EXPECT_EQ(m.ram[DATA], 0x3A);
    m.poke(DATA + 5, {0xCD});
    EXPECT_EQ(m.step(), 28) << "whatever the addressing, the write included";
    EXPECT_EQ(m.al(), 0x1C);
    EXPECT_EQ(m.ram[DATA + 5], 0xDB);
}

TEST(NecExtended, BitFieldInsertAndExtract) {
    V30Machine m;
    // INS DH,DL: 3 bits (DL = 2) of AW at bit offset 14 (DH) of ES:IY; the
    // field runs into the next word and IY moves on.
    m.load({0x0F, 0x31, 0xD6, 0x0F, 0x33, 0xD6, 0x0F, 0x39, 0xC6, 0x03, 0x0F, 0x3B, 0xC6, 0x03});
    m.set(NEC_REG_AW, 0xFFFD);  // low bits 101
    m.set(NEC_REG_DW, 0x0E02);
    m.set(NEC_REG_IY, 0x100);
    m.step();
    // The length operand is one less than the number of bits. Of the field 101, the low two bits
    // fill bits 14 and 15, giving 0x4000, and the top bit becomes bit 0 of the next word. The set
    // bits of AW above the field are not inserted.
    EXPECT_EQ(m.word(DATA + 0x100), 0x4000);
    EXPECT_EQ(m.word(DATA + 0x102), 0x0001);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0x102u);
    EXPECT_EQ(m.reg(NEC_REG_DW), 0x0102u) << "offset 14 + 3 = 17: bit 1 of the next word";
    // EXT DH,DL reads them back from DS:IX.
    m.set(NEC_REG_DW, 0x0E02);
    m.set(NEC_REG_IX, 0x100);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_AW), 0x0005u);
    EXPECT_EQ(m.reg(NEC_REG_IX), 0x102u);
    // The immediate forms: 4 bits at offset 2, within the word.
    m.set(NEC_REG_AW, 0x000A);
    m.set(NEC_REG_DW, 0x0200);
    m.set(NEC_REG_IY, 0x110);
    m.step();
    // 0xA shifted up by 2 is 0x28. The field ends at bit 6, inside the word, so IY stays and DH
    // becomes 6.
    EXPECT_EQ(m.word(DATA + 0x110), 0x0028);
    EXPECT_EQ(m.reg(NEC_REG_IY), 0x110u);
    EXPECT_EQ(m.reg(NEC_REG_DW), 0x0600u);
    m.set(NEC_REG_DW, 0x0200);
    m.set(NEC_REG_IX, 0x110);
    m.set(NEC_REG_AW, 0);
    m.step();
    EXPECT_EQ(m.reg(NEC_REG_AW), 0x000Au);
}

TEST(NecExtended, BrkemAndUndefinedSecondBytes) {
    V30Machine m;
    m.set_vector(0x20, 0x3000, 0x0000);
    m.load({0x0F, 0x00, 0x0F, 0xFF, 0x20});
    EXPECT_EQ(m.step(), 2) << "undefined: both bytes consumed, 2 cycles";
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x0102u);
    EXPECT_EQ(m.step(), 38 + 63);
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x3000u);
    uint32_t sp = DATA + m.reg(NEC_REG_SP);
    // The undefined pair takes 2 bytes and BRKEM 3, so the return address is 0x0105. The stack
    // holds IP, CS and flags upwards from SP, which puts the flags at SP + 4.
    EXPECT_EQ(m.word(sp), 0x0105);
    EXPECT_EQ(m.word(sp + 4) & 0x8000, 0x8000) << "flags stacked with MF set";
    EXPECT_EQ(m.context().MF, 0) << "then MF cleared";
}

TEST(NecExtended, RecordedOnlyFormsConsumeTheirBytesAndLog) {
    struct Case {
        std::initializer_list<uint8_t> code;
        // The undefined 0x63 leaves IP on itself at 0x100, while the other rows move past all the
        // bytes listed.
        uint16_t ip_after;
        int cycles;
        const char* line;
    } cases[] = {
        {{0x0F, 0x25}, 0x102, 16, "PC=010100 : MOVSPA\n"},
        {{0x0F, 0x2D, 0x07}, 0x103, 15, "PC=010100 : BRKCS 07\n"},
        {{0x0F, 0x91}, 0x102, 12, "PC=010100 : RETRBI\n"},
        {{0x0F, 0x94, 0x01}, 0x103, 11, "PC=010100 : TSCSW 01\n"},
        {{0x0F, 0x95, 0x02}, 0x103, 11, "PC=010100 : MOVSPB 02\n"},
        {{0x0F, 0xBE}, 0x102, 2, "PC=010100 : STOP\n"},
        {{0x0F, 0xE0, 0x03}, 0x103, 12, "PC=010100 : BRKXA 03\n"},
        {{0x0F, 0xF0, 0x04}, 0x103, 12, "PC=010100 : RETXA 04\n"},
        {{0x0F, 0x29, 0x05}, 0x103, 2, "PC=010100 : ROL4 05\n"},
        {{0x63}, 0x100, 10, "PC=010100 : Invalid Opcode 63\n"},
        {{0xD6}, 0x101, 3, "PC=010100 : SETALC\n"},
    };
    // Captured lines pile up across machines, so each case clears them after building its own and
    // must then find exactly one. The logged PC is the address of the opcode, 0x1000 * 16 + 0x0100
    // = 0x010100, not the IP after it.
    errorlog_capture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        V30Machine m;
        errorlog_clear_captured();
        m.load(c.code);
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.reg(NEC_REG_IP), c.ip_after);
        ASSERT_EQ(errorlog_captured().size(), 1u);
        EXPECT_EQ(errorlog_captured()[0], c.line);
    }
    errorlog_capture(false);
}

// ---------------------------------------------------------------------------
// Cycle charges of common forms.

TEST(NecCycles, CommonForms) {
    struct Case {
        const char* what;
        std::initializer_list<uint8_t> code;
        int cycles;
    } cases[] = {
        {"MOV AW,imm", {0xB8, 0x34, 0x12}, 4},
        {"ADD AL,BL", {0x00, 0xD8}, 2},
        {"OR AW,BW", {0x0B, 0xC3}, 2},
        {"ADC AW,BW", {0x13, 0xC3}, 2},
        {"SUB AL,BL", {0x28, 0xD8}, 2},
        {"ADD [BW+IX],AL", {0x00, 0x00}, 7 + 16},
        {"ADD AW,[BW+IY+d8]", {0x03, 0x41, 0x10}, 12 + 13},
        {"MOV AW,[d16]", {0x8B, 0x06, 0x00, 0x10}, 6 + 25},
        {"XCHG AL,[IX] even", {0x86, 0x04}, 5 + 29},
        {"XCHG AL,[IX+1] odd", {0x86, 0x44, 0x01}, 9 + 37},
        {"MOV CL,imm", {0xB1, 0x03}, 4},
        {"PUSH AW", {0x50}, 21},
        {"CALL rel16", {0xE8, 0x00, 0x00}, 35},
        {"JMP rel8", {0xEB, 0x00}, 12},
        {"JZ not taken", {0x74, 0x10}, 4},
        {"INT 10h", {0xCD, 0x10}, 38 + 63},
        {"MUL BL", {0xF6, 0xE3}, 30},
        {"IMUL BW", {0xF7, 0xEB}, 184},
        {"FF /7", {0xFF, 0xFF}, 2},
        {"MOV AW,ES? (8C reg 5)", {0x8C, 0xE8}, 2},
        {"undefined 63", {0x63}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new machine for each case matters to the charges: ZF is clear after reset, so JZ is
        // not taken, and IX is 0, so the two XCHG rows hit an even and an odd address and cost 34
        // and 46 cycles.
        V30Machine m;
        m.load(c.code);
        EXPECT_EQ(m.step(), c.cycles);
    }
}

// ---------------------------------------------------------------------------
// Register access and the row.

TEST(NecRow, SetPcSetRegisterAndTheStackWords) {
    V30Machine m;
    NecContext c = m.context();
    c.sreg[NEC_CS] = 0x1000;
    m.cpu->set_context(&c);
    // 0x12345 lies within the 64 KiB from 0x10000, so CS stays and IP becomes 0x2345. With CS at
    // 0x2000 the segment starts above the address, so CS is replaced by address / 16 = 0x1234 and
    // IP gets the remaining 5.
    m.cpu->set_pc(0x12345);
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1000u);
    EXPECT_EQ(m.reg(NEC_REG_IP), 0x2345u);
    c = m.context();
    c.sreg[NEC_CS] = 0x2000;
    m.cpu->set_context(&c);
    m.cpu->set_pc(0x12345);
    EXPECT_EQ(m.reg(NEC_REG_CS), 0x1234u);
    EXPECT_EQ(m.reg(NEC_REG_IP), 5u);

    // A selector written through register access moves its base only at the
    // next set-context.
    m.load({0x26, 0xA0, 0x00, 0x00, 0x26, 0xA0, 0x00, 0x00});  // MOV AL,ES:[0] twice
    m.poke(DATA, {0x11});
    m.poke(0x50000, {0x22});
    m.set(NEC_REG_ES, 0x5000);
    m.step();
    EXPECT_EQ(m.al(), 0x11);
    // Reading the context and writing it straight back is enough: set_context works the bases out
    // again from the selectors, so ES moves to 0x50000.
    c = m.context();
    m.cpu->set_context(&c);
    m.step();
    EXPECT_EQ(m.al(), 0x22);

    // Stack words by negative register numbers.
    m.set_word(DATA + 0x1000, 0xBEEF);
    m.set_word(DATA + 0x1002, 0xCAFE);
    // Register -n reads the stack word at SP + 2 * (n - 2): -2 is the word at SP, -3 the next one
    // up. REG_PREVIOUSPC is an exception and reads as 0.
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    EXPECT_EQ(m.reg(-3), 0xCAFEu);
    m.set(-3, 0x1234);
    EXPECT_EQ(m.word(DATA + 0x1002), 0x1234);
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0u);
    // The smallest register number is word 2^31 - 2 above SP: the address
    // wraps in 32 bits and then in the 20-bit bus (SP - 4 here).
    m.set_word(DATA + 0x0FFC, 0x4321);
    EXPECT_EQ(m.reg(INT32_MIN), 0x4321u);
    m.set(INT32_MIN, 0x8765);
    EXPECT_EQ(m.word(DATA + 0x0FFC), 0x8765);

    // The IRQ line's state is stored as given.
    m.cpu->set_irq_line(0, 2);
    // The value 2 must come back as 2, not folded to 1.
    EXPECT_EQ(m.reg(NEC_REG_IRQ_STATE), 2u);
    m.cpu->set_irq_line(0, 0);
    EXPECT_EQ(m.reg(NEC_REG_IRQ_STATE), 0u);
}

TEST(NecRow, InfoTexts) {
    for (uint32_t type : {CPU_V20, CPU_V30, CPU_V33}) {
        V30Machine m(type);
        // Indexed by type - CPU_V20, so the three type numbers have to be consecutive and in this
        // order.
        const char* names[] = {"V20", "V30", "V33"};
        EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), names[type - CPU_V20]);
        EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FAMILY), "NEC V-Series");
        EXPECT_EQ(m.cpu->clock_scale, type == CPU_V33 ? 1.05 : 1.0);
    }
    V30Machine m;
    m.set(NEC_REG_AW, 0xBEEF);
    EXPECT_STREQ(m.cpu->describe(nullptr, NEC_REG_AW), "AW:BEEF");
    EXPECT_STREQ(m.cpu->describe(nullptr, NEC_REG_CS), "CS:FFFF");
    // The flags text of a saved record: its own flags, the record untouched.
    NecContext saved = m.context();
    // The record keeps the values that flags are worked out from, not the flags themselves:
    // zero_val of 0 means ZF is set. The text runs from bit 15 down to bit 0, so Z stands in the
    // place of bit 6, C comes last, and MF = 0 leaves the first place a dot.
    saved.carry_val = 1;
    saved.zero_val = 0;
    saved.MF = 0;
    NecContext copy = saved;
    EXPECT_STREQ(m.cpu->describe(&saved, CORE_TEXT_FLAGS), ".........Z....NC");
    EXPECT_EQ(std::memcmp(&saved, &copy, sizeof(saved)), 0) << "nothing written into the record";
}

}  // namespace
