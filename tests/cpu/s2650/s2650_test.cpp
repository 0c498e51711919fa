// The 2650 core through row 36: flags of the arithmetic, compare, decimal
// adjust, rotate and test instructions, addressing inside and across pages,
// branches, the return-address stack, interrupts, HALT, cycles and the
// context swap of two CPUs.
#include <gtest/gtest.h>

#include <vector>

#include "s2650_machine.h"

using namespace s2650test;
using namespace vt::s26;

namespace {

// PSL bits.
constexpr uint8_t CCP = 0x40, CCN = 0x80, IDC = 0x20, RS = 0x10, WC = 0x08, OVF = 0x04, COMF = 0x02, C = 0x01;

// One row runs a single instruction. The test adds dest to S2650_R0 to find the result register,
// so 0 means R0 and 1 means R1.
struct FlagCase {
    const char* name;
    std::vector<uint8_t> code;
    uint8_t r0, r1, psl_in;
    int dest;  // register that holds the result
    uint8_t result, psl_out;
};

TEST(S2650, ArithmeticFlagsFollowTheChip) {
    // C and IDC mean "no borrow" after a subtraction: 10-01 gives 0F with C set and IDC clear,
    // because the low digit borrowed. DAR reads the same two bits and adds 0xA to each digit whose
    // carry is clear, without carrying between digits. So 0F with C set and IDC clear becomes 09,
    // and 7A with IDC set and C clear becomes 1A.
    const FlagCase cases[] = {
        {"ADDI 7F+01", {0x85, 0x01}, 0, 0x7F, 0, 1, 0x80, CCN | IDC | OVF},
        {"ADDZ 80+80", {0x81}, 0x80, 0x80, 0, 0, 0x00, OVF | C},
        {"ADDI FF with carry in keeps the value, sets C", {0x85, 0xFF}, 0, 0x42, WC | C, 1, 0x42, CCP | IDC | WC | C},
        {"ADDI FF+02 no overflow", {0x85, 0x02}, 0, 0xFF, 0, 1, 0x01, CCP | IDC | C},
        {"ADDI carry ignored without WC", {0x85, 0x01}, 0, 0x01, C, 1, 0x02, CCP},
        {"SUBI 10-01 low digit borrows", {0xA5, 0x01}, 0, 0x10, 0, 1, 0x0F, CCP | C},
        {"SUBI 00-01", {0xA5, 0x01}, 0, 0x00, 0, 1, 0xFF, CCN},
        {"SUBI FF with borrow in keeps the value, clears C", {0xA5, 0xFF}, 0, 0x42, WC, 1, 0x42, CCP | WC},
        {"SUBI 80-01 overflows", {0xA5, 0x01}, 0, 0x80, 0, 1, 0x7F, CCP | OVF | C},
        {"SUBZ equal", {0xA1}, 0x33, 0x33, 0, 0, 0x00, IDC | C},
        {"COMI unsigned", {0xE5, 0x01}, 0, 0x80, COMF, 1, 0x80, CCP | COMF},
        {"COMI signed", {0xE5, 0x01}, 0, 0x80, 0, 1, 0x80, CCN},
        {"COMI equal", {0xE5, 0x80}, 0, 0x80, CCN, 1, 0x80, 0},
        {"COMZ R0", {0xE0}, 0x80, 0, CCN, 0, 0x80, 0},
        {"DAR after 10-01", {0x95}, 0, 0x0F, CCP | C, 1, 0x09, CCP | C},
        {"DAR no carries", {0x95}, 0, 0xFF, CCN, 1, 0x99, CCN},
        {"DAR both carries", {0x95}, 0, 0x42, CCP | IDC | C, 1, 0x42, CCP | IDC | C},
        {"DAR high digit only", {0x95}, 0, 0x7A, IDC, 1, 0x1A, IDC},
        {"RRR with WC", {0x51}, 0, 0x01, WC, 1, 0x00, WC | C},
        {"RRR without WC", {0x51}, 0, 0x01, 0, 1, 0x80, CCN | OVF},
        {"RRR with WC, C in, IDC from bit 5", {0x51}, 0, 0x40, WC | C, 1, 0xA0, CCN | IDC | WC | OVF},
        {"RRL with WC", {0xD1}, 0, 0x80, WC | C, 1, 0x01, CCP | WC | OVF | C},
        {"RRL without WC keeps C", {0xD1}, 0, 0x81, C, 1, 0x03, CCP | OVF | C},
        {"TMI all ones", {0xF5, 0x0F}, 0, 0x3F, CCN, 1, 0x3F, 0},
        {"TMI missing bit", {0xF5, 0x0F}, 0, 0x37, 0, 1, 0x37, CCN},
        {"EORZ R0 clears", {0x20}, 0x5A, 0, CCP, 0, 0x00, 0},
        {"LODZ R0 sets CC only", {0x00}, 0x90, 0, C, 0, 0x90, CCN | C},
        {"SPSL shows the old PSL", {0x13}, 0, 0, CCN | WC, 0, CCN | WC, CCN | WC},
        {"TPSL tests the old CC", {0xB5, 0xC0}, 0, 0, CCN | CCP, 0, 0, 0},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        S2650Machine m;
        m.set(S2650_R0, c.r0);
        m.set(S2650_R1, c.r1);
        // No row starts with RS set, so the R1 written above and the R1 the instruction uses
        // belong to the same bank.
        m.set_psl(c.psl_in);
        for (size_t i = 0; i < c.code.size(); ++i) m.ram[0x100 + i] = c.code[i];
        m.cpu->set_pc(0x100);
        m.step();
        EXPECT_EQ(m.reg(S2650_R0 + c.dest), c.result);
        // The whole PSL byte is compared, so a row also fails when an instruction disturbs a flag
        // it should leave alone, such as COM in the unsigned COMI row.
        EXPECT_EQ(m.psl(), c.psl_out);
    }
}

// Every opcode's base cycles, plus 2 for each indirect address.
TEST(S2650, CyclesFollowTheTimingTable) {
    struct Row {
        std::vector<uint8_t> code;
        int32_t cycles;
    };
    // Bit 7 of the first operand byte makes an absolute address indirect. That is why 0D 80 40
    // costs 4 + 2 = 6 cycles and 1F 80 40 costs 3 + 2 = 5.
    const Row rows[] = {
        {{0x01}, 2},             {{0x05, 0}, 2},       {{0x09, 0}, 3},          {{0x0D, 0, 0}, 4},
        {{0x0D, 0x80, 0x40}, 6}, {{0x17}, 3},          {{0x14}, 3},             {{0x95}, 3},
        {{0x74, 0}, 3},          {{0x75, 0}, 3},       {{0x76, 0}, 3},          {{0x77, 0}, 3},
        {{0xB4, 0}, 3},          {{0xB5, 0}, 3},       {{0x12}, 2},             {{0x92}, 2},
        {{0x55, 0}, 3},          {{0xD5, 0}, 3},       {{0xF5, 0}, 3},          {{0x31}, 2},
        {{0x1F, 0x01, 0x00}, 3}, {{0x1B, 0x02}, 3},    {{0x1F, 0x80, 0x40}, 5}, {{0x9B, 0x10}, 3},
        {{0xCD, 0x01, 0x00}, 4}, {{0xC4}, 2},          {{0x10}, 2},             {{0xC0}, 2},
        {{0x51}, 2},             {{0x3F, 0x01, 0}, 3}, {{0xDD, 0x01, 0}, 3},    {{0x37}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "opcode " << std::hex << int(row.code[0]));
        // A fresh machine for each row keeps registers, condition code and pending cycles of one
        // row from changing the count of the next.
        S2650Machine m;
        for (size_t i = 0; i < row.code.size(); ++i) m.ram[0x200 + i] = row.code[i];
        m.cpu->set_pc(0x200);
        EXPECT_EQ(m.step(), row.cycles);
    }
}

// A page is 0x2000 bytes. Stepping past its end wraps the low 13 bits and keeps the page bits, so
// the byte after 0x3FFF is 0x2000 and not 0x4000.
TEST(S2650, FetchingAndPointersStayInThePage) {
    S2650Machine m;
    m.ram[0x3FFF] = NOP;
    m.cpu->set_pc(0x3FFF);
    m.step();
    EXPECT_EQ(m.cpu->get_pc(), 0x2000u);

    // LODA R0 at 0x3FFE: its low address byte comes from 0x2000.
    m.poke(0x3FFE, {0x0C, 0x00});
    m.ram[0x2000] = 0x50;
    // The operand 0x0050 is an offset into the page of the instruction, so the data comes from
    // 0x2050 and not from 0x0050.
    m.ram[0x2050] = 0x99;
    m.cpu->set_pc(0x3FFE);
    m.step();
    EXPECT_EQ(m.reg(S2650_R0), 0x99u);
    EXPECT_EQ(m.cpu->get_pc(), 0x2001u);

    // Three-byte LODA ending on the page's last byte, and one byte later.
    m.poke(0x3FFC, {0x0C, 0x00, 0x60});
    m.ram[0x2060] = 0x44;
    m.cpu->set_pc(0x3FFC);
    m.step();
    EXPECT_EQ(m.reg(S2650_R0), 0x44u);
    EXPECT_EQ(m.cpu->get_pc(), 0x3FFFu);
    m.poke(0x3FFD, {0x0C, 0x00, 0x61});
    m.ram[0x2061] = 0x45;
    m.cpu->set_pc(0x3FFD);
    m.step();
    EXPECT_EQ(m.reg(S2650_R0), 0x45u);
    EXPECT_EQ(m.cpu->get_pc(), 0x2000u);

    // Indirect through 0x5FFF: the pointer's second byte is at 0x4000.
    m.poke(0x4100, {0x0C, 0x9F, 0xFF});
    // The operand 9FFF is the indirect bit plus offset 0x1FFF, which in page 0x4000 is 0x5FFF. The
    // pointer read there, 0x1234, is a full address and may leave the page, as it does here. The
    // cost is 4 cycles plus 2 for the pointer.
    m.ram[0x5FFF] = 0x12;
    m.ram[0x4000] = 0x34;
    m.ram[0x1234] = 0x77;
    m.cpu->set_pc(0x4100);
    EXPECT_EQ(m.step(), 6);
    EXPECT_EQ(m.reg(S2650_R0), 0x77u);
}

TEST(S2650, AddressingModes) {
    S2650Machine m;
    // LODA R2 with auto-increment: R2 0x0F -> 0x10, R0 from 0x0300 + 0x10.
    m.poke(0x0100, {0x0E, 0x23, 0x00});
    // The two bits under the indirect bit choose the index mode: 0x20 increments first, 0x40
    // decrements first, 0x60 indexes without changing the register. With indexing, the opcode's
    // register field names the index and the data goes through R0, so operand 23 00 is base 0x0300
    // with auto-increment.
    m.ram[0x0310] = 0xAB;
    m.set(S2650_R2, 0x0F);
    m.cpu->set_pc(0x0100);
    m.step();
    EXPECT_EQ(m.reg(S2650_R2), 0x10u);
    EXPECT_EQ(m.reg(S2650_R0), 0xABu);
    // Auto-decrement then index on a store.
    m.poke(0x0103, {0xCD, 0x43, 0x00});
    // The PC is not set again: the three-byte LODA at 0x0100 has left it at 0x0103, where this
    // store was poked. R1 drops from 5 to 4 before use, giving 0x0304.
    m.set(S2650_R1, 0x05);
    m.set(S2650_R0, 0x66);
    m.step();
    EXPECT_EQ(m.reg(S2650_R1), 0x04u);
    EXPECT_EQ(m.ram[0x0304], 0x66);
    // Indexing stays in the page: 0x1FF0 + 0x20 in page 0x4000 is 0x4010.
    m.poke(0x4200, {0x0D, 0x7F, 0xF0});
    m.ram[0x4010] = 0x3C;
    m.set(S2650_R1, 0x20);
    m.cpu->set_pc(0x4200);
    m.step();
    EXPECT_EQ(m.reg(S2650_R0), 0x3Cu);
    // Relative -64 from 0x2010 reads 0x3FD0.
    m.poke(0x200E, {0x08, 0x40});
    // The displacement 0x40 is a signed 7-bit value, -64, counted from the next instruction at
    // 0x2010. Offset 0x0010 - 0x40 wraps to 0x1FD0 inside page 0x2000, hence 0x3FD0.
    m.ram[0x3FD0] = 0x5D;
    m.cpu->set_pc(0x200E);
    m.step();
    EXPECT_EQ(m.reg(S2650_R0), 0x5Du);
}

TEST(S2650, BranchTargets) {
    struct Case {
        const char* name;
        uint16_t at;
        std::vector<uint8_t> code;
        uint8_t r3, psl;
        uint16_t target;
    };
    // Relative targets count from the next instruction: at 0x7FFE that address wraps to 0x6000,
    // and +1 gives 0x6001. ZBRR counts from address 0 and wraps in page 0, so -1 is 0x1FFF. BXA
    // adds R3 over the full 15 bits: 0x7FF8 + 0x10 comes to 0x0008.
    const Case cases[] = {
        {"BCTR UN wraps in the page", 0x7FFE, {0x1B, 0x01}, 0, 0, 0x6001},
        {"BCTA UN to another page", 0x0100, {0x1F, 0x41, 0x23}, 0, 0, 0x4123},
        {"ZBRR +4 from page 1", 0x2100, {0x9B, 0x04}, 0, 0, 0x0004},
        {"ZBRR -1", 0x2100, {0x9B, 0x7F}, 0, 0, 0x1FFF},
        {"BXA crosses pages", 0x0100, {0x9F, 0x7F, 0xF8}, 0x10, 0, 0x0008},
        {"BCFR with CC equal not taken", 0x0100, {0x98, 0x10}, 0, 0, 0x0102},
        {"BCTR with CC equal taken", 0x0100, {0x18, 0x10}, 0, 0, 0x0112},
        {"BCTA not taken skips 2", 0x0100, {0x1D, 0x10, 0x00}, 0, 0, 0x0103},
        {"BIRR FF -> 0 not taken", 0x0100, {0xDB, 0x10}, 0xFF, 0, 0x0102},
        {"BDRR 0 -> FF taken", 0x0100, {0xFB, 0x10}, 0x00, 0, 0x0112},
        {"BDRR 1 -> 0 not taken", 0x0100, {0xFB, 0x10}, 0x01, 0, 0x0102},
        {"BRNR R3 nonzero", 0x0100, {0x5B, 0x10}, 0x01, 0, 0x0112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S2650Machine m;
        for (size_t i = 0; i < c.code.size(); ++i) m.ram[c.at + i] = c.code[i];
        // R3 serves as the index for BXA and as the counter or tested value for BIRR, BDRR and
        // BRNR; the other rows leave it at 0.
        m.set(S2650_R3, c.r3);
        m.set_psl(c.psl);
        m.cpu->set_pc(c.at);
        m.step();
        EXPECT_EQ(m.cpu->get_pc(), c.target);
    }
    // An indirect absolute branch reads the 15-bit address at its operand.
    S2650Machine m;
    // C1 23 is the indirect bit plus the 15-bit address 0x4123, so the pointer may lie in another
    // page. It costs 2 cycles on top of the branch's 3.
    m.poke(0x0100, {0x1F, 0xC1, 0x23});
    m.poke(0x4123, {0x05, 0x55});
    m.cpu->set_pc(0x0100);
    EXPECT_EQ(m.step(), 5);
    EXPECT_EQ(m.cpu->get_pc(), 0x0555u);
}

TEST(S2650, NineCallsOverwriteTheOldestReturn) {
    S2650Machine m;
    // A displacement of 0 calls the next instruction, so call k pushes 0x0102 + 2k and falls
    // straight into call k + 1.
    for (int k = 0; k < 9; ++k) m.poke(uint16_t(0x0100 + 2 * k), {0x3B, 0x00});  // BSTR UN to the next one
    m.cpu->set_pc(0x0100);
    for (int k = 0; k < 9; ++k) m.step();
    // The stack has eight entries and SP wraps: nine calls leave it at 1. SP moves before the
    // store, so the first call filled entry 1, the eighth entry 0, and the ninth replaced the
    // first in entry 1.
    EXPECT_EQ(m.cpu->get_sp(), 1u);
    m.ram[0x0300] = 0x17;  // RETC UN
    std::vector<uint32_t> back;
    for (int k = 0; k < 9; ++k) {
        // The return moves the PC away, so it has to be put back on the RETC before each step.
        m.cpu->set_pc(0x0300);
        m.step();
        back.push_back(m.cpu->get_pc());
    }
    // The first eight returns unwind the calls from ninth to second. The ninth return reads entry
    // 1 again and gives 0x112 where the lost 0x102 used to be.
    const std::vector<uint32_t> want = {0x112, 0x110, 0x10E, 0x10C, 0x10A, 0x108, 0x106, 0x104, 0x112};
    EXPECT_EQ(back, want);
    // Register number -2 - n reads stack entry n, so -3 in the interrupt tests is entry 1, the
    // first one pushed after a reset.
    EXPECT_EQ(m.reg(-2), 0x0110u);  // entry 0 (the eighth call), whatever SP is
}

TEST(S2650, InterruptEntry) {
    S2650Machine m;
    m.cpu->set_pc(0x0200);
    // Raising the line with II clear enters the interrupt inside this call, so the new PC, SP and
    // pushed address can be checked before any step.
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.cpu->get_pc(), 0x0003u);
    EXPECT_EQ(m.cpu->get_sp(), 1u);
    EXPECT_EQ(m.reg(-3), 0x0200u);
    EXPECT_TRUE(m.psu() & 0x20);
    EXPECT_EQ(acks, 1);
    // The entry is a ZBSR of 3 cycles, charged to the next slice.
    m.ram[0x0003] = NOP;
    EXPECT_EQ(m.step(), 3 + 2);

    // Vector 0x82 goes through the pointer at 0x0002, 2 more cycles.
    S2650Machine v;
    // The vector must be set after the machine is constructed, because the constructor puts
    // ack_vector back to 3.
    ack_vector = 0x82;
    v.poke(0x0002, {0x12, 0x34});
    v.ram[0x1234] = NOP;
    v.cpu->set_pc(0x0200);
    v.cpu->set_irq_line(0, 1);
    EXPECT_EQ(v.cpu->get_pc(), 0x1234u);
    EXPECT_EQ(v.step(), 2 + 3 + 2);  // NOP, the inserted ZBSR and its pointer

    S2650Machine w;
    // The low seven bits of the vector are a signed displacement from address 0: 0x7F is -1, which
    // wraps to the end of page 0.
    ack_vector = 0x7F;
    w.cpu->set_irq_line(0, 1);
    EXPECT_EQ(w.cpu->get_pc(), 0x1FFFu);
}

TEST(S2650, InhibitedRequestWaitsForTheInstructionThatClearsII) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        uint16_t pushed;
    };
    const Case cases[] = {
        {"CPSU 20", {0x74, 0x20}, 0x0102},
        {"LPSU with R0 0", {0x92}, 0x0101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        S2650Machine m;
        // II has to be set before the line is raised, or the request would be taken at once
        // instead of staying pending.
        m.set_psu(0x20);
        for (size_t i = 0; i < c.code.size(); ++i) m.ram[0x100 + i] = c.code[i];
        m.cpu->set_pc(0x0100);
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(m.cpu->get_pc(), 0x0100u);
        EXPECT_EQ(m.reg(S2650_IRQ_STATE), 1u);
        // One step both clears II and enters the interrupt, so the pushed address is that of the
        // following instruction: 0x0102 after the two-byte CPSU, 0x0101 after the one-byte LPSU.
        m.step();
        EXPECT_EQ(m.cpu->get_pc(), 0x0003u);
        EXPECT_EQ(m.reg(-3), c.pushed);
    }
    // RETE with the line still asserted enters again at once.
    S2650Machine m;
    // Set after construction, which turns it back to true. The acknowledge now leaves the line
    // raised, so the request survives the first entry.
    ack_clears = false;
    m.ram[0x0003] = 0x37;
    m.cpu->set_pc(0x0100);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 3 + 3 + 3);  // the first entry, RETE, the second entry
    EXPECT_EQ(m.cpu->get_pc(), 0x0003u);
    EXPECT_EQ(m.reg(-3), 0x0100u);
    EXPECT_TRUE(m.psu() & 0x20);
    EXPECT_EQ(acks, 2);
}

TEST(S2650, HaltEndsTheSliceUntilAnInterrupt) {
    S2650Machine m;
    m.ram[0x0100] = HALT;
    m.cpu->set_pc(0x0100);
    // HALT takes its 2 cycles even from a budget of 1. Once halted, a slice burns its whole budget
    // with the PC still on the HALT, and the interrupt pushes 0x0101 so that a return resumes
    // behind it.
    EXPECT_EQ(m.run(1), 2);
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m.cpu->get_pc(), 0x0100u);
    EXPECT_EQ(m.reg(S2650_HALT), 1u);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(S2650_HALT), 0u);
    EXPECT_EQ(m.reg(-3), 0x0101u);
    EXPECT_EQ(m.run(0), 3 + 2);  // a budget of 0 still runs one instruction, after the entry's ZBSR
}

TEST(S2650, StatusInstructionsSwapBanksAndGuardReservedBits) {
    S2650Machine m;
    m.set(S2650_R1, 0x11);
    m.set(S2650_R1A, 0xAA);
    // S2650_R1 reads the bank that RS selects, so the swap shows as R1 changing between 0x11 and
    // 0xAA. R0 belongs to neither bank and can carry the LPSL operand.
    m.poke(0x0100, {LPSL, 0x77, RS, 0x75, RS, 0x76, 0xFF, SPSU});
    m.set(S2650_R0, RS);
    m.cpu->set_pc(0x0100);
    m.step();  // LPSL: RS 0 -> 1
    EXPECT_EQ(m.reg(S2650_R1), 0xAAu);
    m.step();  // PPSL RS with RS already set: no swap
    EXPECT_EQ(m.reg(S2650_R1), 0xAAu);
    m.step();  // CPSL RS: back
    EXPECT_EQ(m.reg(S2650_R1), 0x11u);
    m.step();  // PPSU FF: bits 4-3 never set
    m.step();  // SPSU
    EXPECT_EQ(m.reg(S2650_R0) & 0x18, 0u);
    EXPECT_EQ(m.psu() & 0x18, 0u);
    // SENSE is line 1 and leaves the request alone.
    m.cpu->set_irq_line(1, 0);
    EXPECT_EQ(m.reg(S2650_SI), 0u);
    // Any nonzero line state counts as high: 2 reads back as 1.
    m.cpu->set_irq_line(1, 2);
    EXPECT_EQ(m.reg(S2650_SI), 1u);
    EXPECT_EQ(m.reg(S2650_IRQ_STATE), 0u);
}

// SENSE is the input pin: LPSU, PPSU and CPSU write FLAG, II and SP but
// never the pin's bit.
TEST(S2650, SenseBitFollowsOnlyThePin) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t r0, psu_in, psu_out;  // psu without the SENSE bit
    };
    // 0x67 is FLAG 0x40, II 0x20 and the three SP bits. Writing FF yields 0x67 because bits 4 and
    // 3 stay clear and bit 7 belongs to the pin.
    const Case cases[] = {
        {"LPSU 00", {LPSU}, 0x00, 0x67, 0x00},
        {"LPSU FF", {LPSU}, 0xFF, 0x00, 0x67},
        {"PPSU FF", {PPSU, 0xFF}, 0x00, 0x00, 0x67},
        {"CPSU FF", {CPSU, 0xFF}, 0x00, 0x67, 0x00},
    };
    for (const Case& c : cases) {
        for (uint8_t pin : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", pin " << int(pin));
            S2650Machine m;
            m.set_psu(c.psu_in);
            // The pin is set after the PSU, so the value under test is in place when the
            // instruction runs, whatever the PSU write did to bit 7.
            m.set(S2650_SI, pin);
            m.set(S2650_R0, c.r0);
            for (size_t i = 0; i < c.code.size(); ++i) m.ram[0x100 + i] = c.code[i];
            m.cpu->set_pc(0x0100);
            m.step();
            EXPECT_EQ(m.reg(S2650_SI), pin);
            EXPECT_EQ(m.psu() & 0x7F, c.psu_out);
        }
    }
}

TEST(S2650, PortInstructions) {
    S2650Machine m;
    // These eight bytes are six instructions: three reads, then three writes of the same
    // registers. The one-byte forms use ports 0x100 and 0x101, beyond the 8-bit range, while the
    // two-byte forms name their port in the second byte.
    m.poke(0x0100, {0x31, 0x72, 0x57, 0x20, 0xB1, 0xF2, 0xD7, 0x44});
    m.cpu->set_pc(0x0100);
    for (int k = 0; k < 6; ++k) m.step();
    EXPECT_EQ(m.reg(S2650_R1), (0x100u ^ 0x5A) & 0xFF);
    EXPECT_EQ(m.reg(S2650_R2), (0x101u ^ 0x5A) & 0xFF);
    EXPECT_EQ(m.reg(S2650_R3), 0x20u ^ 0x5A);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x100, (0x100 ^ 0x5A) & 0xFF}, {0x101, (0x101 ^ 0x5A) & 0xFF}, {0x44, 0x20 ^ 0x5A}};
    EXPECT_EQ(port_writes, want);
}

TEST(S2650, TwoCpusKeepTheirOwnRecords) {
    S2650Machine m;
    // Called with a null buffer, get_context returns the size of the record, which sizes both
    // snapshots. a must be declared before b, since b takes its size from it.
    std::vector<uint8_t> a(m.cpu->get_context(nullptr)), b(a.size());
    m.set(S2650_R0, 0x11);
    m.cpu->set_pc(0x1234);
    m.cpu->get_context(a.data());
    // The reset and the new values overwrite the live registers, so finding 0x11 and 0x1234 again
    // proves that they came out of the snapshot.
    m.cpu->reset(nullptr);
    m.set(S2650_R0, 0x22);
    m.cpu->set_pc(0x4321);
    m.cpu->get_context(b.data());
    m.cpu->set_context(a.data());
    EXPECT_EQ(m.reg(S2650_R0), 0x11u);
    EXPECT_EQ(m.cpu->get_pc(), 0x1234u);
    m.cpu->set_context(b.data());
    EXPECT_EQ(m.reg(S2650_R0), 0x22u);
    EXPECT_EQ(m.cpu->get_pc(), 0x4321u);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "PC:4321");
    char text[16];
    m.ram[0x4321] = 0xC0;
    EXPECT_EQ(m.cpu->disassemble(text, 0x4321), 1);
    EXPECT_STREQ(text, "$C0");
}

}  // namespace
