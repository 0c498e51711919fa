// The TMS320C10 core: accumulator arithmetic and its overflow, the
// multiplier, addressing, branches and the stack, interrupts and the BIO
// line, cycle counts and the register slots.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/errorlog.h"
#include "tms32010_machine.h"

using namespace c10test;
using namespace vt::c10;

namespace {

// Bits 12-9 and 7-1 are set here because the core reads them back as ones, so tests can compare
// the whole register with this value. OV is bit 15, OVM bit 14, INTM bit 13, ARP bit 8 and DP bit
// 0.
constexpr uint16_t STR_PLAIN = 0x1EFE;          // OV, OVM, INTM clear, ARP 0, DP 0
constexpr uint16_t STR_OVM = STR_PLAIN | 0x4000;

// One instruction on a data word at address 0x10 with the accumulator and
// status given.
struct AluCase {
    // Printed through SCOPED_TRACE, so a failure names its row.
    const char* name;
    uint16_t op;
    // Signed, so rows can give negative values directly; the expected result is unsigned to match
    // what acc() returns.
    int32_t acc;
    uint16_t str;
    uint16_t data;
    uint32_t want_acc;
    bool want_ov;
};

// Each row runs one instruction on a fresh machine, and many come in pairs that differ only in
// OVM: with it set the result sticks at the limit, without it the result wraps, and OV is set both
// ways.
TEST(Tms32010Alu, AccumulatorOperationsAndOverflow) {
    // The shift count sits in bits 8-11 of the opcode, so ADD | 0x0400 adds 0xFFFF as -1 << 4 =
    // -16, and 100 becomes 84. SUBC tries ACC - (data << 15): 0x30000 - 0x10000 = 0x20000 fits, so
    // the result is doubled plus 1, 0x40001. With data 4 the difference is negative, so ACC is
    // only doubled, 0x10000 to 0x20000.
    const AluCase cases[] = {
        {"ADD 0xFFFF<<4 to a positive ACC adds -16", uint16_t(ADD | 0x0400 | 0x10), 100, STR_OVM, 0xFFFF, 84, false},
        {"ADDS 1 to 0x7FFFFFFF saturates", uint16_t(ADDS | 0x10), 0x7FFFFFFF, STR_OVM, 1, 0x7FFFFFFF, true},
        {"ADDS 1 to 0x7FFFFFFF wraps", uint16_t(ADDS | 0x10), 0x7FFFFFFF, STR_PLAIN, 1, 0x80000000, true},
        {"ADD of a negative to the most negative saturates low", uint16_t(ADD | 0x10), INT32_MIN, STR_OVM, 0xFFFF,
         0x80000000, true},
        {"SUB of a positive from 0x80000000 saturates", uint16_t(SUB | 0x10), INT32_MIN, STR_OVM, 5, 0x80000000, true},
        {"SUB of a positive from 0x80000000 wraps", uint16_t(SUB | 0x10), INT32_MIN, STR_PLAIN, 5, 0x7FFFFFFB, true},
        {"SUB of a negative is no overflow", uint16_t(SUB | 0x10), 0, STR_OVM, 0xFFFF, 1, false},
        {"SUBS zero-extends", uint16_t(SUBS | 0x10), 0, STR_PLAIN, 0xFFFF, 0xFFFF0001, false},
        {"ADDH to the high half", uint16_t(ADDH | 0x10), 0x00011234, STR_PLAIN, 0x0002, 0x00031234, false},
        {"ADDH overflow saturates", uint16_t(ADDH | 0x10), 0x7FFF1234, STR_OVM, 0x0001, 0x7FFFFFFF, true},
        {"SUBH of 1 from a high half 0 is no overflow", uint16_t(SUBH | 0x10), 0x00001234, STR_OVM, 1, 0xFFFF1234,
         false},
        {"SUBH overflow saturates", uint16_t(SUBH | 0x10), INT32_MIN, STR_OVM, 1, 0x80000000, true},
        {"LAC sign-extends and shifts", uint16_t(LAC | 0x0800 | 0x10), 0, STR_PLAIN, 0x8001, 0xFF800100, false},
        {"ZALH", uint16_t(ZALH | 0x10), -1, STR_PLAIN, 0x8001, 0x80010000, false},
        {"ZALS", uint16_t(ZALS | 0x10), -1, STR_PLAIN, 0x8001, 0x00008001, false},
        {"AND clears the high half", uint16_t(AND | 0x10), int32_t(0x1234FF0F), STR_PLAIN, 0x0FF0, 0x00000F00, false},
        {"OR keeps the high half", uint16_t(OR | 0x10), int32_t(0x12340001), STR_PLAIN, 0x8000, 0x12348001, false},
        {"XOR keeps the high half", uint16_t(XOR | 0x10), int32_t(0x1234FFFF), STR_PLAIN, 0x00F0, 0x1234FF0F, false},
        {"SUBC subtracts when it can", uint16_t(SUBC | 0x10), 0x00030000, STR_PLAIN, 2, 0x00040001, false},
        {"SUBC shifts when it cannot, leaving OV", uint16_t(SUBC | 0x10), 0x00010000, STR_PLAIN, 4, 0x00020000, false},
        {"SUBC of a small dividend leaves OV", uint16_t(SUBC | 0x10), 0x00000005, STR_OVM, 0x7FFF, 0x0000000A, false},
        {"SUBC overflow sets OV without saturating", uint16_t(SUBC | 0x10), INT32_MIN, STR_OVM, 1, 0xFFFF0001, true},
        {"LACK", uint16_t(LACK | 0xAB), -1, STR_PLAIN, 0, 0xAB, false},
        {"ABS of the most negative value wraps without OVM", ABS, INT32_MIN, STR_PLAIN, 0, 0x80000000, true},
        {"ABS of the most negative value saturates with OVM", ABS, INT32_MIN, STR_OVM, 0, 0x7FFFFFFF, true},
        {"ABS of the most positive value", ABS, INT32_MAX, STR_OVM, 0, 0x7FFFFFFF, false},
        {"ABS of -5", ABS, -5, STR_PLAIN, 0, 5, false},
    };
    for (const AluCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine per row matters because OV is sticky: a flag left by one row would pass
        // for the next row's overflow.
        C10Machine m;
        m.set_data(0x10, c.data);
        m.set(TMS32010_ACC, uint32_t(c.acc));
        // Replaces the status left by reset, fixing OVM for the row and selecting page 0, so that
        // operand 0x10 really is data word 0x10.
        m.set(TMS32010_STR, c.str);
        m.words({c.op});
        m.step();
        EXPECT_EQ(m.acc(), c.want_acc);
        EXPECT_EQ(m.ov(), c.want_ov);
    }
}

// OV must survive a later addition that does not overflow, and only then be cleared by the BV that
// tests it. The two ADDS read data word 0, which holds 1.
TEST(Tms32010Alu, OverflowIsLatchedUntilBvClearsIt) {
    C10Machine m;
    m.set_data(0, 1);
    m.set(TMS32010_ACC, 0x7FFFFFFF);
    m.set(TMS32010_STR, STR_PLAIN);
    m.words({ADDS, ADDS, BV, 0x0040, NOP});
    m.step();
    EXPECT_TRUE(m.ov());
    m.step();  // 0x80000000 + 1: no overflow, but OV stays
    EXPECT_EQ(m.acc(), 0x80000001u);
    EXPECT_TRUE(m.ov());
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0x40u);
    EXPECT_FALSE(m.ov());
    // Comparing the whole status shows that BV cleared OV and disturbed no other bit.
    EXPECT_EQ(m.str(), STR_PLAIN);
    // A reset clears a latched overflow too, and masks interrupts.
    m.step();
    // Sets OV by hand, so the check after reset has a flag to lose.
    m.set(TMS32010_STR, STR_PLAIN | 0x8000);
    ASSERT_TRUE(m.ov());
    m.cpu->reset(nullptr);
    EXPECT_FALSE(m.ov());
    // Bit 13 is INTM.
    EXPECT_EQ(m.str() & 0x2000, 0x2000u);
}

// Both factors are signed: 16 bits for T and data, 13 bits for the MPYK constant. So MPYK 0x1FFF
// is -1 and 0x1000 is -4096; with T = 0x8000 (-32768) the latter gives +134217728, 0x08000000. The
// data word plays no part in the MPYK rows.
TEST(Tms32010Alu, ProductsAreSigned) {
    struct Case {
        uint16_t op, t, data;
        uint32_t want;
    } cases[] = {
        {MPY, 2, 0xFFFF, 0xFFFFFFFE},
        {MPY, 0x8000, 0x8000, 0x40000000},
        {MPY, 0x7FFF, 0x7FFF, 0x3FFF0001},
        {uint16_t(MPYK | 0x1FFF), 1, 0, 0xFFFFFFFF},
        {uint16_t(MPYK | 0x0FFF), 0xFFFF, 0, 0xFFFFF001},
        {uint16_t(MPYK | 0x1000), 0x8000, 0, 0x08000000},
    };
    for (const Case& c : cases) {
        C10Machine m;
        m.set_data(0, c.data);
        m.set(TMS32010_TREG, c.t);
        m.words({c.op});
        m.step();
        EXPECT_EQ(m.reg(TMS32010_PREG), c.want) << std::hex << c.op << " " << c.t << " " << c.data;
    }
}

// P stays 10 throughout the first sequence, since loading T does not multiply. ACC therefore runs
// 5, 15, 25, 15, 10, 20 as P is added, subtracted or loaded.
TEST(Tms32010Alu, ProductInstructions) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    m.set_data(0, 3);
    m.set_data(1, 0x1111);
    m.set(TMS32010_PREG, 10);
    m.set(TMS32010_ACC, 5);
    // LTA: T = 3, ACC += P; APAC; SPAC; PAC; LTD: T = data 0, ACC += P, data 1 = data 0
    m.words({LTA, APAC, SPAC, PAC, LTD, LT | 1});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_TREG), 3u);
    EXPECT_EQ(m.acc(), 15u);
    m.step();
    EXPECT_EQ(m.acc(), 25u);
    m.step();
    EXPECT_EQ(m.acc(), 15u);
    m.step();
    EXPECT_EQ(m.acc(), 10u);
    m.step();
    EXPECT_EQ(m.acc(), 20u);
    // LTD also copies its operand one word up, replacing the 0x1111 stored there; the LT that
    // follows reads this copy.
    EXPECT_EQ(m.data(1), 3u);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_TREG), 3u);
    // A product overflow through APAC saturates.
    m.set(TMS32010_STR, STR_OVM);
    // 0x7FFFFFF0 + 0x20 passes the largest positive value by 0x11, so OVM holds ACC at 0x7FFFFFFF.
    m.set(TMS32010_ACC, 0x7FFFFFF0);
    m.set(TMS32010_PREG, 0x20);
    m.words({APAC});
    m.step();
    EXPECT_EQ(m.acc(), 0x7FFFFFFFu);
    EXPECT_TRUE(m.ov());
}

// Auxiliary registers address data with their low 8 bits but count in their low 9, leaving the
// upper bits alone.
TEST(Tms32010Addressing, IndirectUpdatesAndPages) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    m.set_data(0xFF, 0x4444);
    m.set(TMS32010_AR0, 0x03FF);
    m.words({uint16_t(LAC | INC)});
    m.step();
    EXPECT_EQ(m.acc(), 0x4444u);  // read at 0x3FF AND 0xFF
    // The low nine bits go from 0x1FF to 0 and bit 9 is kept, so 0x3FF becomes 0x200 and not
    // 0x400. The decrement below crosses the same edge backwards.
    EXPECT_EQ(m.reg(TMS32010_AR0), 0x0200u);
    m.words({uint16_t(MAR | DEC)});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_AR0), 0x03FFu);
    // Bit 3 clear loads ARP from bit 0; set, ARP stays.
    m.words({uint16_t(MAR | ind(IND, 1)), uint16_t(MAR | INC)});
    m.step();
    EXPECT_EQ(m.str() & TMS32010_ARP, TMS32010_ARP);
    m.step();
    EXPECT_EQ(m.str() & TMS32010_ARP, TMS32010_ARP);
    // The second MAR steps AR1, because the first one had already switched ARP to 1.
    EXPECT_EQ(m.reg(TMS32010_AR1), 1u);
    // Page 1: direct 0x05 is data word 0x85, bytes 0x810A-0x810B.
    m.set(TMS32010_STR, STR_PLAIN);
    // Written as raw bytes, not with set_data, so the test also pins the high byte to the lower
    // address.
    m.ram[0x810A] = 0x12;
    m.ram[0x810B] = 0x34;
    m.words({uint16_t(LDPK | 1), uint16_t(LAC | 0x05)});
    m.run(2);
    EXPECT_EQ(m.acc(), 0x1234u);
    EXPECT_EQ(m.str() & 1, 1u);
}

// One program runs every transfer, and its order matters: SAR saves AR1 before LARK overwrites it,
// and DMOV and OUT read the word that SACL stored first.
TEST(Tms32010Addressing, StoresAndTransfers) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    m.set(TMS32010_ACC, 0x12345678);
    m.set(TMS32010_AR1, 0x0033);
    m.words({SACL | 1, SACH | 0x0400 | 8, SAR | 0x0100 | 3, uint16_t(LAR | 3), LARK | 0x0100 | 0x99,
             uint16_t(SST | 4), DMOV | 1, OUT | 0x0500 | 1, IN | 0x0300 | 7});
    m.run(12);
    EXPECT_EQ(m.data(1), 0x5678u);
    // SACH with shift 4 stores the high half of 0x12345678 << 4 = 0x23456780.
    EXPECT_EQ(m.data(8), 0x2345u);
    EXPECT_EQ(m.data(3), 0x0033u);
    EXPECT_EQ(m.reg(TMS32010_AR0), 0x0033u);
    EXPECT_EQ(m.reg(TMS32010_AR1), 0x0099u);
    EXPECT_EQ(m.data(0x84), STR_PLAIN);  // SST goes to page 1
    EXPECT_EQ(m.data(2), 0x5678u);       // DMOV 1 -> 2
    ASSERT_EQ(port_writes.size(), 1u);
    EXPECT_EQ(port_writes[0], std::make_pair(5u, 0x5678u));
    // IN reads port 3, and port_r answers 0x1230 plus the port number.
    EXPECT_EQ(m.data(7), 0x1233u);
}

// With DP 1, operand 0x7F is data word 0xFF, so DMOV aims at word 0x100. That write must be
// dropped and logged, not folded back onto word 0.
TEST(Tms32010Addressing, DmovPastTheLastDataWordDoesNotWrap) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN | 1);
    m.set_data(0xFF, 0xBEEF);
    m.words({DMOV | 0x7F});
    errorlog_capture(true);
    errorlog_clear_captured();
    m.step();
    errorlog_capture(false);
    EXPECT_EQ(m.data(0), 0u);
    EXPECT_EQ(m.data(0xFF), 0xBEEFu);
    // Bytes 0x8200-0x8201 lie outside the data map.
    ASSERT_EQ(errorlog_captured().size(), 2u);
    EXPECT_NE(errorlog_captured()[0].find("unmapped memory address 8201"), std::string::npos);
}

// Program word 0x345 is bytes 0x68A-0x68B. TBLR copies it to data 1, then TBLW overwrites it from
// data 2; each takes 3 cycles.
TEST(Tms32010Addressing, TableReadAndWrite) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    // Must come before the two-instruction program, because words() also moves PC to wherever it
    // loads.
    m.words({0xABCD}, 0x345);
    m.set_data(2, 0x5AA5);
    m.set(TMS32010_ACC, 0xF345);  // ACC AND 0xFFF
    m.words({TBLR | 1, TBLW | 2});
    EXPECT_EQ(m.step(), 3);
    EXPECT_EQ(m.data(1), 0xABCDu);
    EXPECT_EQ(m.step(), 3);
    EXPECT_EQ(m.ram[0x68A], 0x5A);
    EXPECT_EQ(m.ram[0x68B], 0xA5);
}

// Program addresses are 12 bits wide, both for a branch target (0x1234 goes to 0x234) and for the
// plain step past 0xFFF, which returns to 0.
TEST(Tms32010Flow, BranchesKeepTwelveBits) {
    C10Machine m;
    m.words({B, 0x1234});
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.reg(TMS32010_PC), 0x234u);
    m.set(TMS32010_PC, 0xFFF);
    m.words({NOP}, 0xFFF);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0u);
    struct Case {
        uint16_t op;
        int32_t acc;
        bool taken;
    } cases[] = {
        {BLZ, -1, true}, {BLZ, 0, false}, {BLEZ, 0, true}, {BLEZ, 1, false}, {BGZ, 1, true}, {BGZ, 0, false},
        {BGEZ, 0, true}, {BGEZ, -1, false}, {BNZ, 2, true}, {BNZ, 0, false}, {BZ, 0, true}, {BZ, 3, false},
    };
    // Each condition appears once taken and once not. An untaken branch must still skip its
    // address word, so PC ends at 2 and not 1.
    for (const Case& c : cases) {
        m.set(TMS32010_ACC, uint32_t(c.acc));
        m.words({c.op, 0x0777});
        m.step();
        EXPECT_EQ(m.reg(TMS32010_PC), c.taken ? 0x777u : 2u) << std::hex << c.op << " " << c.acc;
    }
}

// BANZ tests the low nine bits before it decrements, and decrements either way. 0x200 has them all
// zero, so there is no jump, yet they wrap to 0x1FF with bit 9 kept, giving 0x3FF.
TEST(Tms32010Flow, BanzCountsDownNineBits) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    m.set(TMS32010_AR0, 0x0200);
    m.words({BANZ, 0x0050});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 2u);
    EXPECT_EQ(m.reg(TMS32010_AR0), 0x03FFu);
    m.set(TMS32010_AR0, 0x0002);
    m.words({BANZ, 0x0050});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0x50u);
    EXPECT_EQ(m.reg(TMS32010_AR0), 1u);
}

TEST(Tms32010Flow, CallReturnAndTheFourEntryStack) {
    C10Machine m;
    m.words({CALL, 0x0200}, 0x100);
    m.words({RET}, 0x200);
    // Loading RET left PC at 0x200, so it is put back on the CALL.
    m.cpu->set_pc(0x100);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0x200u);
    // STK3 is the top of the stack. The return address is 0x102 because CALL takes two words.
    EXPECT_EQ(m.reg(TMS32010_STK3), 0x102u);
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.reg(TMS32010_PC), 0x102u);
    // Five pushes keep the last four.
    for (uint32_t v = 1; v <= 5; v++) {
        m.set(TMS32010_ACC, v);
        m.words({PUSH});
        m.step();
    }
    // The fifth push drops the 1. A pop leaves the bottom entry in place, so once four values are
    // out the 2 comes up again.
    for (uint32_t want : {5u, 4u, 3u, 2u, 2u}) {
        m.words({POP});
        m.step();
        EXPECT_EQ(m.acc(), want);
    }
    // CALA pushes the next word and jumps to ACC AND 0xFFF.
    m.set(TMS32010_ACC, 0x1345);
    m.words({CALA}, 0x10);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0x345u);
    EXPECT_EQ(m.reg(TMS32010_STK3), 0x11u);
}

// BIOZ jumps while the line state is 1. The level is sampled at each BIOZ and not latched, so
// releasing the line stops the jump.
TEST(Tms32010Flow, BioLine) {
    C10Machine m;
    m.words({BIOZ, 0x0040});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 2u);
    m.cpu->set_irq_line(TMS32010_BIO_LINE, 1);
    m.words({BIOZ, 0x0040});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 0x40u);
    m.cpu->set_irq_line(TMS32010_BIO_LINE, 0);
    m.words({BIOZ, 0x0040});
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 2u);
}

TEST(Tms32010Status, LstKeepsInterruptMask) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN | TMS32010_INTM);
    m.set_data(0, 0x0000);
    m.words({LST});
    m.step();
    // Loading 0 leaves the mask set and the fixed bits still read as ones, so LST cannot unmask
    // interrupts.
    EXPECT_EQ(m.str(), uint32_t(STR_PLAIN | TMS32010_INTM));
    m.set(TMS32010_STR, STR_PLAIN);
    // Has bits 15-13, ARP and DP set; together with the fixed ones the status reads 0xFFFF.
    m.set_data(0, 0xE101);
    m.words({LST});
    m.step();
    EXPECT_EQ(m.str(), 0xFFFFu);
    // LST's indirect form never loads ARP.
    m.set(TMS32010_STR, STR_PLAIN);
    m.set_data(5, 0);
    // The operand is word 5, which holds 0, so ARP could only become 1 through the indirect form's
    // own ARP field.
    m.set(TMS32010_AR0, 5);
    m.words({uint16_t(LST | ind(IND, 1))});
    m.step();
    EXPECT_EQ(m.str() & TMS32010_ARP, 0u);
    // Overflow mode and interrupt mask instructions.
    m.words({SOVM, ROVM, DINT, EINT});
    m.step();
    EXPECT_TRUE(m.str() & TMS32010_OVM);
    m.step();
    EXPECT_FALSE(m.str() & TMS32010_OVM);
    m.step();
    EXPECT_TRUE(m.str() & TMS32010_INTM);
    m.step();
    EXPECT_FALSE(m.str() & TMS32010_INTM);
}

// A request raised while masked is remembered. After EINT one more instruction runs, then the
// interrupt pushes PC, sets INTM and continues at word 2.
TEST(Tms32010Interrupts, WaitForEintPlusOneInstruction) {
    C10Machine m;
    m.words({NOP, EINT, NOP, NOP});
    m.cpu->set_irq_line(TMS32010_INT_LINE, 1);
    m.step();  // masked since reset
    EXPECT_EQ(m.reg(TMS32010_PC), 1u);
    m.step();  // EINT
    m.step();  // one more instruction
    EXPECT_EQ(m.reg(TMS32010_PC), 3u);
    // One step covers both, so PC already reads 3, the same value as the return address on the
    // stack.
    EXPECT_EQ(m.step(), 4);  // interrupt (3) and the NOP at 2
    EXPECT_EQ(m.reg(TMS32010_PC), 3u);
    EXPECT_EQ(m.reg(TMS32010_STK3), 3u);
    EXPECT_TRUE(m.str() & TMS32010_INTM);
    // Taking it clears the request: the asserted line does not interrupt again.
    m.set(TMS32010_STR, STR_PLAIN);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 4u);
}

// A request that arrives right after MPY, MPYK or EINT waits for one more instruction, even with
// interrupts already enabled. The return address is therefore 2, after the NOP at 1.
TEST(Tms32010Interrupts, StayPendingAfterMultiplies) {
    for (uint16_t op : {MPY, uint16_t(MPYK | 3), EINT}) {
        SCOPED_TRACE(op);
        C10Machine n;
        n.set(TMS32010_STR, STR_PLAIN);
        n.words({op, NOP, NOP});
        n.step();
        n.cpu->set_irq_line(TMS32010_INT_LINE, 1);
        n.step();  // the NOP at 1 runs first
        EXPECT_EQ(n.reg(TMS32010_PC), 2u);
        EXPECT_EQ(n.step(), 4);
        EXPECT_EQ(n.reg(TMS32010_STK3), 2u);
        EXPECT_EQ(n.reg(TMS32010_PC), 3u);
    }
}

TEST(Tms32010Interrupts, HoldStateAndAcknowledgedValues) {
    C10Machine m;
    m.set(TMS32010_STR, STR_PLAIN);
    m.words({NOP, NOP, NOP, NOP});
    // Line state 2 raises no request: the next NOP runs normally and the acknowledge callback is
    // not called.
    m.cpu->set_irq_line(TMS32010_INT_LINE, 2);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 1u);
    EXPECT_EQ(acks, 0);
    // A non-zero acknowledge keeps the request pending through the mask.
    m.set(TMS32010_STR, STR_PLAIN | TMS32010_INTM);
    ack_value = 1;
    m.cpu->set_irq_line(TMS32010_INT_LINE, 1);
    m.step();
    // The callback runs even though the interrupt is masked and not yet taken.
    EXPECT_EQ(acks, 1);
    // The line is released before unmasking, so the interrupt taken below can come only from the
    // request kept by the non-zero acknowledge.
    m.cpu->set_irq_line(TMS32010_INT_LINE, 0);
    m.step();
    EXPECT_EQ(m.reg(TMS32010_PC), 3u);
    m.set(TMS32010_STR, STR_PLAIN);
    EXPECT_EQ(m.step(), 4);
    EXPECT_EQ(m.reg(TMS32010_STK3), 3u);
}

TEST(Tms32010Cycles, TablesAndBudgets) {
    C10Machine m;
    errorlog_capture(true);
    errorlog_clear_captured();
    m.words({0x3200, 0xA000, 0xF700, 0x7F83, 0x7F9E, 0x7F9F, 0x7F00, 0x7F21});
    // Opcodes that cost 0 cycles do not use up the step, so it runs on until one costs something,
    // leaving PC at 5.
    EXPECT_EQ(m.step(), 0 + 0 + 0 + 0 + 1);  // four free illegals, then 0x7F9E
    EXPECT_EQ(m.reg(TMS32010_PC), 5u);
    EXPECT_EQ(m.step(), 1);
    EXPECT_EQ(m.step(), 1);  // 0x7F00 as NOP
    EXPECT_EQ(m.step(), 1);  // 0x7F21 as DINT
    // Four free illegals plus 0x7F9E and 0x7F9F; 0x7F00 and 0x7F21 run without a message.
    ASSERT_EQ(errorlog_captured().size(), 6u);
    EXPECT_EQ(errorlog_captured()[0], "TMS320C10:  PC = 0000,  Illegal opcode = 3200\n");
    EXPECT_EQ(errorlog_captured()[4], "TMS320C10:  PC = 0004,  Illegal opcode = 7f9e\n");
    errorlog_capture(false);
    // A budget of 0 still runs one instruction and reports what it cost.
    m.words({IN, 0});
    EXPECT_EQ(m.run(0), 2);
    EXPECT_EQ(m.reg(TMS32010_PC), 1u);
}

// Slot -2 holds the oldest stack entry, shown as STK0, and get_sp returns the newest, STK3. Slots
// with no register, such as 9 and -1, read as 0.
TEST(Tms32010Slots, RegistersAndTexts) {
    C10Machine m;
    m.set(-2, 0x0AAA);
    m.set(TMS32010_STK3, 0x0333);
    EXPECT_EQ(m.reg(-2), 0x0AAAu);
    EXPECT_EQ(m.reg(9), 0u);
    EXPECT_EQ(m.reg(-1), 0u);
    EXPECT_EQ(m.cpu->get_sp(), 0x333u);
    // No status was written here, so this is the state reset leaves, with INTM set.
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), ".MI.arp0.....dp0");
    EXPECT_STREQ(m.cpu->describe(nullptr, TMS32010_SP), "SP:0");
    EXPECT_STREQ(m.cpu->describe(nullptr, TMS32010_STK0), "STK0:0AAA");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "320C10");
    m.words({0x7E5A});
    char text[16];
    // Returns the instruction's length in bytes; the text is the word in hex.
    EXPECT_EQ(m.cpu->disassemble(text, 0), 2);
    EXPECT_STREQ(text, "$7E5A");
    // Contexts carry everything.
    Tms32010Context a{};
    // A null pointer only asks for the context's size.
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof a);
    m.cpu->get_context(&a);
    m.set(TMS32010_ACC, 77);
    m.cpu->set_context(&a);
    // ACC was 0 when the context was saved, so the 77 must be gone.
    EXPECT_EQ(m.acc(), 0u);
}

}  // namespace
