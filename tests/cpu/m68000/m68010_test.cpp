// The 68010's own instructions and frame on row 33: privileged MOVE from SR,
// MOVE from CCR, MOVEC and its codes, a moved vector base, the 8-byte
// frames, BKPT, RTD, MOVES and CLR without its read; the timing tables.
#include <gtest/gtest.h>

#include <vector>

#include "cpu/m68000/m68000.h"
#include "m68000_machine.h"

using m68ktest::M68kMachine;

namespace {

// SP 0x8000, code at 0x1000, vector v's handler at 0x4000 + 4 * v.
struct M68010 : ::testing::Test {
    M68kMachine m{CPU_M68010};
    void code(std::initializer_list<uint16_t> ws) {
        for (uint32_t v = 2; v < 256; v++) m.poke32(v * 4, 0x4000 + 4 * v);
        m.words(0x1000, ws);
        m.reset(0x8000, 0x1000);
    }
    void user_mode(uint32_t usp) {
        m.cpu->set_reg(M68K_USP, usp);
        m.cpu->set_reg(M68K_SR, 0x0000);
    }
    // The vector taken by the last exception, from its 8-byte frame at SP,
    // checking the stacked PC.
    void expect_frame(uint32_t vector, uint32_t stacked_pc, uint32_t sp = 0x8000 - 8) {
        EXPECT_EQ(m.reg(M68K_PC), 0x4000 + 4 * vector);
        EXPECT_EQ(m.reg(M68K_A7), sp);
        EXPECT_EQ(m.peek32(sp + 2), stacked_pc);
        EXPECT_EQ(m.peek16(sp + 6), vector * 4);  // format 0
    }
};

TEST_F(M68010, MoveFromSrIsPrivilegedAndMoveFromCcrIsNot) {
    code({0x42C1, 0x40C0});  // MOVE CCR,D1; MOVE SR,D0
    m.cpu->set_reg(M68K_D0, 0xAAAA5555);
    m.cpu->set_reg(M68K_D0 + 1, 0xFFFFFFFF);
    user_mode(0x6000);
    m.cpu->set_reg(M68K_SR, 0x001F);
    m.step();
    EXPECT_EQ(m.reg(M68K_D0 + 1), 0xFFFF001Fu);
    m.step();
    EXPECT_EQ(m.reg(M68K_D0), 0xAAAA5555u);
    expect_frame(8, 0x1002);
    EXPECT_EQ(m.peek16(0x8000 - 8), 0x001F);  // the user-mode SR
    // In supervisor mode it reads the whole SR.
    code({0x40C0});
    m.step();
    EXPECT_EQ(m.reg(M68K_D0) & 0xFF00, 0x2700u);  // the reset leaves the flags
}

TEST_F(M68010, MovecCodesRoundTripAndOthersAreIllegal) {
    struct Case {
        uint16_t code;
        uint32_t in, out;
    };
    const Case cases[] = {
        {0x000, 0xFFFFFFFD, 5},  // SFC: 3 bits
        {0x001, 0x0000000A, 2},  // DFC
        {0x800, 0x00123456, 0x00123456},  // USP
        {0x801, 0x00010000, 0x00010000},  // VBR
    };
    for (const Case& c : cases) {
        code({0x4E7B, uint16_t(0x2000 | c.code), 0x4E7A, uint16_t(0xB000 | c.code)});  // D2 -> Rc -> A3
        m.cpu->set_reg(M68K_D0 + 2, c.in);
        m.step();
        m.step();
        EXPECT_EQ(m.reg(M68K_A0 + 3), c.out) << std::hex << c.code;
    }
    // The 020's codes and unknown ones: vector 4 with the instruction's address.
    for (uint16_t c : {0x002, 0x802, 0x803, 0x804, 0x003, 0xFFF}) {
        code({0x4E7A, uint16_t(0x1000 | c)});
        m.cpu->set_reg(M68K_D0 + 1, 0x77);
        m.step();
        expect_frame(4, 0x1000);
        EXPECT_EQ(m.reg(M68K_D0 + 1), 0x77u) << std::hex << c;
    }
    // In user mode: vector 8.
    code({0x4E7A, 0x0801});
    user_mode(0x6000);
    m.step();
    expect_frame(8, 0x1000);
}

TEST_F(M68010, EveryVectorIsReadThroughAMovedVbr) {
    // MOVEC D0,VBR; TRAP #1; then a level-3 autovector.
    code({0x4E7B, 0x0801, 0x4E41});
    m.cpu->set_reg(M68K_D0, 0x10000);
    m.poke32(0x10000 + 33 * 4, 0x5000);
    m.poke32(0x10000 + 27 * 4, 0x6000);
    m.words(0x5000, {0x4E71, 0x4E71});
    m.step();
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x5000u);
    EXPECT_EQ(m.peek16(0x8000 - 2), 33 * 4);
    m.cpu->set_reg(M68K_SR, 0x2000);
    m.cpu->set_irq_line(3, 1);
    EXPECT_EQ(m.reg(M68K_PC), 0x6000u);
    EXPECT_EQ(m.peek16(0x8000 - 8 - 2), 27 * 4);
    m.cpu->set_irq_line(3, 0);
}

TEST_F(M68010, BkptTakesTheIllegalInstructionVector) {
    code({0x484B});
    m.step();
    expect_frame(4, 0x1000);
}

TEST_F(M68010, RtdPopsPcAndDropsItsDisplacement) {
    code({0x4E74, 0x000C});  // RTD #12
    m.cpu->set_reg(M68K_A7, 0x7000);
    m.poke32(0x7000, 0x3000);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x3000u);
    EXPECT_EQ(m.reg(M68K_A7), 0x7000u + 4 + 12);
    code({0x4E74, 0xFFFC});  // RTD #-4
    m.cpu->set_reg(M68K_A7, 0x7000);
    m.step();
    EXPECT_EQ(m.reg(M68K_A7), 0x7000u);
}

TEST_F(M68010, MovesStoresAndLoadsThroughTheOrdinaryMap) {
    // MOVES.W D3,(A0); MOVES.B (A0),A2; MOVES.L (A0)+,D4
    code({0x0E50, 0x3800, 0x0E10, 0xA000, 0x0E98, 0x4000});
    m.cpu->set_reg(M68K_A0, 0x6000);
    m.cpu->set_reg(M68K_D0 + 3, 0x1234F0E1);
    m.poke16(0x6002, 0xBEEF);
    m.step();
    EXPECT_EQ(m.peek16(0x6000), 0xF0E1);
    m.step();
    EXPECT_EQ(m.reg(M68K_A0 + 2), 0xFFFFFFF0u);  // sign-extended into an address register
    m.step();
    EXPECT_EQ(m.reg(M68K_D0 + 4), 0xF0E1BEEFu);
    EXPECT_EQ(m.reg(M68K_A0), 0x6004u);
    code({0x0E50, 0x3800});
    user_mode(0x6000);
    m.step();
    expect_frame(8, 0x1000);
}

TEST_F(M68010, TheOwnWordsAreIllegalOnThe68000Model) {
    M68kMachine m0;  // the 68000's row
    for (uint16_t op : {0x42C0, 0x4E74, 0x4E7A, 0x0E50, 0x484B}) {
        for (uint32_t v = 2; v < 256; v++) m0.poke32(v * 4, 0x4000 + 4 * v);
        m0.words(0x1000, {op, 0x0800, 0});
        m0.reset(0x8000, 0x1000);
        m0.step();
        EXPECT_EQ(m0.reg(M68K_PC), 0x4000u + 16) << std::hex << op;
        EXPECT_EQ(m0.reg(M68K_A7), 0x8000u - 6) << std::hex << op;  // the 68000's 6-byte frame
    }
}

int device_reads = 0;
uint32_t device_r(uint32_t) {
    device_reads++;
    return 0x5555;
}
void device_w(uint32_t, uint32_t) {}

TEST(M68010Clr, ClrWritesWithoutReading) {
    M68kMachine m(CPU_M68010);
    m.reads[1] = {0x200000, 0x200001, device_r};
    m.writes[1] = {0x200000, 0x200001, device_w};
    memory_system_init();
    switch_memory_context(0);
    m.words(0x1000, {0x4279, 0x0020, 0x0000});  // CLR.W $200000
    m.reset(0x8000, 0x1000);
    device_reads = 0;
    m.step();
    EXPECT_EQ(device_reads, 0);
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x04u);
}

}  // namespace

namespace {

// Exception totals on the 68010: the 68000's plus 4 for the format word.
TEST_F(M68010, ExceptionsChargeThe68010Totals) {
    struct Case {
        uint16_t op;
        int cycles;
    };
    const Case cases[] = {
        {0x4AFC, 38},  // ILLEGAL
        {0x4E41, 38},  // TRAP #1
        {0xA000, 38},  // line A
        {0x484B, 38},  // BKPT
    };
    for (const Case& c : cases) {
        code({c.op});
        EXPECT_EQ(m.step(), c.cycles) << std::hex << c.op;
    }
    code({0x40C0});  // MOVE SR,D0 in user mode
    user_mode(0x6000);
    EXPECT_EQ(m.step(), 38);
    // An interrupt: 44 on the 68000, 46 here.
    code({0x4E71, 0x4E71});
    m.poke16(0x4000 + 4 * 26, 0x4E71);  // the level-2 handler starts with a NOP
    m.cpu->set_reg(M68K_SR, 0x2000);
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(2, 0);
    EXPECT_EQ(m.step(), 46 + 4);  // charged with the handler's first instruction
}

}  // namespace

namespace {

// Loop mode: MOVE.W (A0)+,(A1)+ with DBRA D0 back to it. The first pass
// runs as on the 68000 and enters loop mode; later branches back cost 2;
// the pass that leaves the loop costs the ordinary 14. A displacement other
// than -4, or a word that cannot loop, never enters it; an exception leaves
// it.
TEST_F(M68010, LoopModeCyclesOfADbraCopy) {
    struct Case {
        const char* what;
        uint16_t looped;
        int first_pass_dbra, later_dbra;
    };
    const Case cases[] = {
        {"MOVE.W (A0)+,(A1)+", 0x32D8, 10, 2},
        {"CLR.L -(A1)", 0x42A1, 10, 2},
        {"ADD.W (A0),D1", 0xD250, 10, 2},
        {"CMPM.B (A0)+,(A1)+", 0xB308, 10, 2},
        {"ADDX.L -(A0),-(A1)", 0xD388, 10, 2},
        {"LSL.W (A1)", 0xE3D1, 10, 2},
        {"MOVE.W D2,D3 (no memory operand)", 0x3602, 10, 10},
        {"MULU (A0),D1", 0xC2D0, 10, 10},
    };
    for (const Case& c : cases) {
        code({c.looped, 0x51C8, 0xFFFC, 0x4E71});
        m.set(M68K_D0, 3);  // four passes
        m.set(M68K_A0, 0x6000);
        m.set(M68K_A0 + 1, 0x7000);
        std::vector<int> dbra;
        for (int pass = 0; pass < 4; pass++) {
            m.step();
            dbra.push_back(m.step());
        }
        EXPECT_EQ(dbra[0], c.first_pass_dbra) << c.what;
        EXPECT_EQ(dbra[1], c.later_dbra) << c.what;
        EXPECT_EQ(dbra[2], c.later_dbra) << c.what;
        EXPECT_EQ(dbra[3], 14) << c.what;  // count expired
        EXPECT_EQ(m.reg(M68K_PC), 0x1006u) << c.what;
    }
    // DBNE leaving on its condition (a non-zero word moved): 12.
    code({0x32D8, 0x56C8, 0xFFFC, 0x4E71});
    m.set(M68K_D0, 5);
    m.set(M68K_SR, 0x2700);
    m.poke16(0x6000, 0);
    m.poke16(0x6002, 0);
    m.poke16(0x6004, 1);
    m.set(M68K_A0, 0x6000);
    m.set(M68K_A0 + 1, 0x7000);
    int cycles[6];
    for (int& c : cycles) c = m.step();
    EXPECT_EQ(cycles[1], 10);
    EXPECT_EQ(cycles[3], 2);
    EXPECT_EQ(cycles[5], 12);
    // The 68000 has no loop mode.
    M68kMachine m0;
    m0.words(0x1000, {0x32D8, 0x51C8, 0xFFFC});
    m0.reset(0x8000, 0x1000);
    m0.set(M68K_D0, 3);
    m0.set(M68K_A0, 0x6000);
    m0.set(M68K_A0 + 1, 0x7000);
    for (int pass = 0; pass < 3; pass++) {
        EXPECT_EQ(m0.step(), 12);
        EXPECT_EQ(m0.step(), 10);
    }
}

TEST_F(M68010, AnInterruptLeavesLoopMode) {
    code({0x32D8, 0x51C8, 0xFFFC, 0x4E71});
    m.words(0x4000 + 4 * 26, {0x4E73});  // level 2: RTE
    m.set(M68K_D0, 9);
    m.set(M68K_A0, 0x6000);
    m.set(M68K_A0 + 1, 0x7000);
    m.set(M68K_SR, 0x2000);
    m.step();
    EXPECT_EQ(m.step(), 10);
    m.step();
    EXPECT_EQ(m.step(), 2);
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(2, 0);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 26);
    m.step();  // RTE (the interrupt's 46 charged with it)
    EXPECT_EQ(m.reg(M68K_PC), 0x1000u);
    m.step();
    EXPECT_EQ(m.step(), 10);  // the first pass again
    m.step();
    EXPECT_EQ(m.step(), 2);
}

}  // namespace

namespace {

// A few figures of each of the 68010's timing tables, beside the 68000's
// for the same word: the tables the two share, and the figures where the
// 68010 differs (immediate longs on a data register, Scc on a data register,
// MULU, MULS, DIVU, DIVS, MOVE from SR, RESET).
TEST(M68010Timing, FiguresOfEachTableBesideThe68000s) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        int m68010, m68000;
    };
    const Case cases[] = {
        // Effective-address calculation (through TST).
        {"TST.W (A0)", {0x4A50}, 8, 8},
        {"TST.L d16(A0)", {0x4AA8, 0x0010}, 16, 16},
        {"TST.W d8(A0,D0)", {0x4A70, 0x0002}, 14, 14},
        {"TST.L (xxx).L", {0x4AB9, 0x0000, 0x6000}, 20, 20},
        // MOVE.
        {"MOVE.W D0,D1", {0x3200}, 4, 4},
        {"MOVE.L (A0),(A1)", {0x2290}, 20, 20},
        {"MOVE.W -(A0),d16(A1)", {0x3360, 0x0010}, 18, 18},
        // Standard.
        {"ADD.L D0,D1", {0xD280}, 8, 8},
        {"ADD.W D1,(A0)", {0xD350}, 12, 12},
        {"CMP.L (A0),D1", {0xB290}, 14, 14},
        {"MULU D0,D1", {0xC2C0}, 40, 42},
        {"MULS D0,D1", {0xC3C0}, 42, 42},
        {"DIVU D0,D1", {0x82C0}, 108, 120},
        {"DIVS D0,D1", {0x83C0}, 122, 134},
        // Immediate.
        {"ADDI.L #,D1", {0x0681, 0x0000, 0x0001}, 14, 16},
        {"ANDI.L #,D1", {0x0281, 0xFFFF, 0xFFFF}, 14, 16},
        {"CMPI.L #,D1", {0x0C81, 0x0000, 0x0001}, 12, 14},
        {"ADDI.W #,D1", {0x0641, 0x0001}, 8, 8},
        {"ADDI.W #,(A0)", {0x0650, 0x0001}, 16, 16},
        {"ADDQ.L #1,D1", {0x5281}, 8, 8},
        // Single operand.
        {"CLR.L D1", {0x4281}, 6, 6},
        {"NEG.W (A0)", {0x4450}, 12, 12},
        {"ST D1", {0x50C1}, 4, 6},
        {"SF D1", {0x51C1}, 4, 4},
        // Shift and rotate.
        {"LSL.L #4,D1", {0xE989}, 16, 16},
        {"ASR.W D0,D1", {0xE061}, 12, 12},
        {"ROL.W (A0)", {0xE7D0}, 12, 12},
        // Bit manipulation.
        {"BTST D0,D1", {0x0101}, 6, 6},
        {"BSET #3,(A0)", {0x08D0, 0x0003}, 16, 16},
        // Conditional.
        {"BRA.B", {0x6002}, 10, 10},
        {"BEQ.B not taken", {0x6702}, 8, 8},
        {"BEQ.W not taken", {0x6700, 0x0002}, 12, 12},
        {"DBRA D2, count expired", {0x51CA, 0x0002}, 14, 14},
        // JMP, JSR, LEA, PEA, MOVEM.
        {"JMP (A0)", {0x4ED0}, 8, 8},
        {"JSR (xxx).L", {0x4EB9, 0x0000, 0x2000}, 20, 20},
        {"LEA d16(A0),A2", {0x45E8, 0x0010}, 8, 8},
        {"PEA (A0)", {0x4850}, 12, 12},
        {"MOVEM.L (A0)+,D3-D4", {0x4CD8, 0x0018}, 28, 28},
        // Multi-precision.
        {"ADDX.L D0,D1", {0xD380}, 8, 8},
        {"ABCD -(A0),-(A1)", {0xC308}, 18, 18},
        {"CMPM.W (A0)+,(A1)+", {0xB348}, 12, 12},
        // Miscellaneous.
        {"MOVE SR,D1", {0x40C1}, 4, 6},
        {"MOVE D1,CCR", {0x44C1}, 12, 12},
        {"EXG D0,D1", {0xC141}, 6, 6},
        {"LINK A6,#-8", {0x4E56, 0xFFF8}, 16, 16},
        {"NOP", {0x4E71}, 4, 4},
        {"RESET", {0x4E70}, 130, 132},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m68ktest::one_instruction_cycles(CPU_M68010, c.words), c.m68010) << c.what;
        EXPECT_EQ(m68ktest::one_instruction_cycles(CPU_M68000, c.words), c.m68000) << c.what;
    }
}

}  // namespace
