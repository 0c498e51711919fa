// The 68000 frame: reset, the execute loop's accounting, exception and
// interrupt entry (levels, masks, acknowledge answers, stack frames by
// model, stack switches), contexts and the rows' registers, run with a few
// test-only handlers put into the instruction table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cpu/m68000/m68000.h"
#include "m68000_machine.h"

using m68ktest::M68kMachine;

namespace {

// Test-only handlers: a 4-cycle no-op, an SR write of the next word, a stop.
void test_nop4() { m68000_cycles_left -= 4; }
void test_set_sr() {
    m68000_cycles_left -= 12;
    uint32_t pc = m68000_state.pc;
    uint32_t value = uint32_t(mem_read_word_a24be(pc & 0xFFFFFF));
    m68000_state.pc = pc + 2;
    m68000_core_set_sr(value);
}
void test_stop() {
    m68000_state.stop_flag = 1;
    m68000_cycles_left = 0;
}

constexpr uint16_t NOP4 = 0x4E71, SETSR = 0x46FC, STOP = 0x4E72, ILLEGAL = 0x4AFC;

int32_t ack_answer = -1;
std::vector<int32_t> ack_levels;
int32_t test_ack(int32_t level) {
    ack_levels.push_back(level);
    return ack_answer;
}

struct Frame : ::testing::Test {
    M68kMachine* m = nullptr;
    M68000Handler saved[3]{};
    static constexpr uint16_t patched[3] = {NOP4, SETSR, STOP};

    void SetUp() override { start(CPU_M68000); }
    void TearDown() override { stop(); }

    // Memory: SP 0x8000, code at 0x1000 (4-cycle no-ops), every vector's
    // handler at 0x2000 + vector * 16 (no-ops too).
    void start(uint32_t type) {
        m = new M68kMachine(type);
        for (uint32_t v = 2; v < 256; v++) m->poke32(v * 4, 0x2000 + v * 16);
        for (uint32_t a = 0x1000; a < 0x3000; a += 2) m->poke16(a, NOP4);
        m->reset(0x8000, 0x1000);  // (drops the reset's own 40 cycles)
        for (int i = 0; i < 3; i++) saved[i] = m68000_opcode_table[patched[i]];
        m68000_opcode_table[NOP4] = test_nop4;
        m68000_opcode_table[SETSR] = test_set_sr;
        m68000_opcode_table[STOP] = test_stop;
        ack_answer = -1;
        ack_levels.clear();
        m->cpu->set_irq_callback(test_ack);
    }
    void stop() {
        if (!m) return;
        for (int i = 0; i < 3; i++) m68000_opcode_table[patched[i]] = saved[i];
        delete m;
        m = nullptr;
    }
    uint32_t pc() const { return m->reg(M68K_PC); }
    uint32_t sr() const { return m->reg(M68K_SR); }
    uint32_t sp() const { return m68000_state.dar[15]; }
};

TEST_F(Frame, ResetTakesTheVectorsAndAPendingChargeWaitsForTheNextSlice) {
    EXPECT_EQ(pc(), 0x1000u);
    EXPECT_EQ(m->reg(M68K_ISP), 0x8000u);
    EXPECT_EQ(sr() & 0xFF00, 0x2700u);  // the flags are left as they were
    EXPECT_EQ(m68000_cycles_left, 0);
    m->cpu->set_nmi_line(1);  // level 7: taken at once, its 44 cycles wait
    EXPECT_EQ(pc(), 0x2000u + 31 * 16);
    EXPECT_EQ(m->run(4), 48);  // one no-op, plus the interrupt's cost
    // A word fetched at the second half of a long word after a jump there.
    m->set(M68K_PC, 0x1002);
    EXPECT_EQ(m->step(), 4);
    EXPECT_EQ(pc(), 0x1004u);
}

// The reset itself takes 40 cycles on the 68000 and the 68010, charged to
// the first slice; an interrupt entry not yet charged is cut short by it.
TEST_F(Frame, ResetTakesFortyCyclesBeforeTheFirstInstruction) {
    for (uint32_t type : {CPU_M68000, CPU_M68010}) {
        stop();
        start(type);
        m->cpu->reset(nullptr);
        EXPECT_EQ(m->step(), 40 + 4) << type;
        m->cpu->set_nmi_line(1);
        m->cpu->set_nmi_line(0);
        m->cpu->reset(nullptr);
        EXPECT_EQ(m->run(4), 40 + 4) << type;
        EXPECT_EQ(pc(), 0x1002u) << type;
    }
}

TEST_F(Frame, StoppedProcessorUsesTheWholeBudgetAndOverrunsAreReported) {
    m->set(M68K_SR, 0x2000);
    m->words(0x1000, {STOP});
    m->set(M68K_PC, 0x1000);
    EXPECT_EQ(m->run(100), 100);
    EXPECT_EQ(pc(), 0x1002u);
    EXPECT_EQ(m->run(1000), 1000);
    EXPECT_EQ(m68000_cycles_left, 0);
    EXPECT_EQ(pc(), 0x1002u);  // nothing ran
    // An interrupt ends the stop.
    m->cpu->set_irq_line(1, 1);
    EXPECT_EQ(pc(), 0x2000u + 25 * 16);
    m->set(M68K_PC, 0x1100);
    EXPECT_EQ(m->run(6), 44 + 4);  // the entry's 44 first, then the one no-op a slice always runs
}

TEST_F(Frame, LevelSevenIsEdgeTriggeredAndTheNmiLineIsLevelSeven) {
    uint32_t sp0 = sp();
    m->cpu->set_nmi_line(1);
    m->cpu->set_nmi_line(1);
    EXPECT_EQ(sp(), sp0 - 6);  // one interrupt
    m->cpu->set_nmi_line(0);
    m->cpu->set_nmi_line(1);
    EXPECT_EQ(sp(), sp0 - 12);  // cleared and raised: another
    EXPECT_EQ(ack_levels, (std::vector<int32_t>{7, 7}));
    m68000_core_raise_level(7);  // still pending: nothing
    EXPECT_EQ(sp(), sp0 - 12);
}

TEST_F(Frame, MaskedLevelWaitsForAnSrWriteThatAllowsIt) {
    m->set(M68K_SR, 0x2300);
    m->cpu->set_irq_line(3, 1);
    EXPECT_TRUE(ack_levels.empty());
    m->set(M68K_SR, 0x2300);  // mask unchanged: still waiting
    EXPECT_TRUE(ack_levels.empty());
    // A handler's SR write lowers the mask: taken inside the slice.
    m->words(0x1000, {SETSR, 0x2200, NOP4});
    m->set(M68K_PC, 0x1000);
    EXPECT_EQ(m->step(), 12 + 44);
    EXPECT_EQ(ack_levels, (std::vector<int32_t>{3}));
    EXPECT_EQ(pc(), 0x2000u + 27 * 16);
    EXPECT_EQ(sr() & 0x0700, 0x0300u);  // mask set to the level
    EXPECT_EQ(m->peek32(sp() + 2), 0x1004u);  // stacked: the address after the write
    EXPECT_EQ(m->peek16(sp()), 0x2200u);
    // Clearing any line drops the pending level.
    m->cpu->set_irq_line(4, 1);
    m->cpu->set_irq_line(2, 0);
    EXPECT_EQ(m68000_state.pending_level, 0u);
}

TEST_F(Frame, AcknowledgeAnswersChooseTheVector) {
    struct Case {
        int32_t answer;
        uint32_t level;
        int32_t vector;  // -1: nothing happens
    } cases[] = {{-1, 2, 26}, {-2, 5, 24}, {64, 3, 64}, {255, 1, 255}, {0, 4, -1}, {1, 4, -1}, {256, 4, -1}, {-3, 6, -1}};
    for (const Case& c : cases) {
        m->set(M68K_SR, 0x2000);
        m->set(M68K_PC, 0x1000);
        uint32_t sp0 = sp();
        ack_answer = c.answer;
        m->cpu->set_irq_line(int32_t(c.level), 1);
        m->cpu->set_irq_line(int32_t(c.level), 0);
        if (c.vector < 0) {
            EXPECT_EQ(pc(), 0x1000u) << c.answer;
            EXPECT_EQ(sp(), sp0) << c.answer;
            EXPECT_EQ(sr(), 0x2000u) << c.answer;
        } else {
            EXPECT_EQ(pc(), 0x2000u + uint32_t(c.vector) * 16) << c.answer;
            EXPECT_EQ(sr() & 0x0700, c.level << 8) << c.answer;
        }
    }
    // A vector whose table entry is 0 jumps to 0: the chip never looks at it.
    m->poke32(64 * 4, 0);
    m->set(M68K_SR, 0x2000);
    ack_answer = 64;
    m->cpu->set_irq_line(1, 1);
    EXPECT_EQ(pc(), 0u);
}

TEST_F(Frame, StackFramesByModelAndTheStackSwitch) {
    // Model 1 (68000): SR and PC, six bytes. From user mode A7 becomes the ISP.
    m->set(M68K_USP, 0x6000);
    m->set(M68K_SR, 0x0000);
    EXPECT_EQ(sp(), 0x6000u);
    m->cpu->set_irq_line(1, 1);
    EXPECT_EQ(sp(), 0x8000u - 6);
    EXPECT_EQ(m->reg(M68K_USP), 0x6000u);
    EXPECT_EQ(m->peek16(0x8000 - 6), 0x0000u);
    EXPECT_EQ(m->peek32(0x8000 - 4), 0x1000u);
    stop();

    // Model 2 (the 68010 row): the format word with the vector offset too.
    start(CPU_M68010);
    m->cpu->set_irq_line(7, 1);
    EXPECT_EQ(sp(), 0x8000u - 8);
    EXPECT_EQ(m->peek16(0x8000 - 2), 31u * 4);
    EXPECT_EQ(m->peek32(0x8000 - 6), 0x1000u);
    stop();

    // Model 8 (the 68020 row): from user mode with M set, the frame onto the
    // MSP, then M cleared and the throwaway frame on the ISP.
    start(CPU_M68020);
    m68000_core_set_msp(0x7000);
    m->set(M68K_USP, 0x6000);
    m->set(M68K_SR, 0x1000);
    m->cpu->set_irq_line(1, 1);
    EXPECT_EQ(m68000_core_get_msp(), 0x7000u - 8);
    EXPECT_EQ(m->peek16(0x7000 - 8), 0x1000u);  // the user SR, M set
    EXPECT_EQ(m->peek16(0x7000 - 2), 25u * 4);  // format 0
    EXPECT_EQ(sp(), 0x8000u - 8);
    EXPECT_EQ(m->peek16(0x8000 - 2), 0x1000u + 25 * 4);  // format 1
    EXPECT_EQ(m->peek16(0x8000 - 8), 0x3000u);           // the user SR with S set
    EXPECT_EQ(m->reg(M68K_USP), 0x6000u);
    EXPECT_EQ(sr() & 0x3000, 0x2000u);
    stop();

    // A 68000 game after a 68020 game is model 1 again: four bytes of PC
    // above the SR word, nothing more.
    start(CPU_M68000);
    m->cpu->set_irq_line(7, 1);
    EXPECT_EQ(sp(), 0x8000u - 6);
    EXPECT_EQ(m->peek32(0x8000 - 4), 0x1000u);
}

TEST_F(Frame, ContextsCarryTheWholePcAndRestoreAPendingLevelSeven) {
    EXPECT_EQ(m->cpu->get_context(nullptr), sizeof(M68000Context));
    M68000Context c{};
    m->cpu->get_context(&c);
    M68000Context before = c;
    m->cpu->set_context(nullptr);  // changes nothing
    m->cpu->get_context(&c);
    EXPECT_EQ(std::memcmp(&c, &before, sizeof(c)), 0);

    // A PC above 24 bits on model 1: fetched from the low 24 bits, read back whole.
    m->words(0xC00, {NOP4, NOP4});
    c.pc = 0x01000C00;
    m->cpu->set_context(&c);
    EXPECT_EQ(m->reg(M68K_PC), 0xC00u);  // the row's PC is masked
    EXPECT_EQ(m->step(), 4);
    m->cpu->get_context(&c);
    EXPECT_EQ(c.pc, 0x01000C02u);

    // A context with level 7 pending takes it again when restored.
    c.pending_level = 7;
    c.pc = 0x1000;
    uint32_t sp0 = c.a[7];
    m->cpu->set_context(&c);
    EXPECT_EQ(sp(), sp0 - 6);
    EXPECT_EQ(pc(), 0x2000u + 31 * 16);
    // A masked level stays pending.
    c.pending_level = 2;
    c.sr = 0x2700;
    c.pc = 0x1000;
    m->cpu->set_context(&c);
    EXPECT_EQ(pc(), 0x1000u);
    EXPECT_EQ(m68000_state.pending_level, 2u);
}

// Two CPUs on the one core: after the swap each reads back the address of
// its own last instruction as register -1, not the other's.
TEST_F(Frame, PreviousPcTravelsWithTheContext) {
    M68000Context first{}, second{};
    m->step();
    m->cpu->get_context(&first);
    m->cpu->set_pc(0x1800);
    m->step();
    m->cpu->get_context(&second);
    m->cpu->set_context(&first);
    EXPECT_EQ(m->reg(REG_PREVIOUSPC), 0x1002u);
    m->cpu->set_context(&second);
    EXPECT_EQ(m->reg(REG_PREVIOUSPC), 0x1802u);
}

TEST_F(Frame, PcAboveTwentyFourBitsStaysWholeOnlyOnModelEight) {
    m->set(M68K_PC, 0x01001000);
    EXPECT_EQ(pc(), 0x1000u);
    stop();
    start(CPU_M68020);
    m->set(M68K_PC, 0x01001000);
    EXPECT_EQ(pc(), 0x01001000u);
    EXPECT_EQ(m->step(), 2);  // fetched from 0x1000 (the 020 charges the stand-in NOP its own 2)
    EXPECT_EQ(pc(), 0x01001002u);
}

TEST_F(Frame, IllegalWordsTakeTheirVectorsAtThirtyFourCycles) {
    struct Case {
        uint16_t word;
        uint32_t vector;
    } cases[] = {{ILLEGAL, 4}, {0xA000, 10}, {0xAFFF, 10}, {0xF000, 11}, {0xFFFF, 11}};
    for (const Case& c : cases) {
        m->words(0x1000, {c.word});
        m->set(M68K_PC, 0x1000);
        uint32_t sp0 = sp();
        EXPECT_EQ(m->step(), 34) << std::hex << c.word;
        EXPECT_EQ(pc(), 0x2000u + c.vector * 16) << std::hex << c.word;
        EXPECT_EQ(m->peek32(sp0 - 4), 0x1000u) << std::hex << c.word;  // the word's own address
    }
}

TEST_F(Frame, AnIllegalWordThatLeadsBackToItselfEndsItsSlice) {
    m->words(0x1000, {ILLEGAL});
    m->poke32(4 * 4, 0x1000);
    m->set(M68K_PC, 0x1000);
    EXPECT_EQ(m->run(100), 102);  // three passes of 34
    EXPECT_EQ(m->run(34), 34);
    EXPECT_EQ(pc(), 0x1000u);
}

TEST_F(Frame, RegistersOfTheRow) {
    m->poke32(0x8004, 0x11223344);
    m->poke32(0x8008, 0x55667788);
    m->set(M68K_ISP, 0x8000);
    EXPECT_EQ(m->reg(-2), 0u);
    EXPECT_EQ(m->reg(-3), 0x11223344u);
    EXPECT_EQ(m->reg(-4), 0x55667788u);
    m->set(-4, 0xCAFEF00D);
    EXPECT_EQ(m->peek32(0x8008), 0xCAFEF00Du);
    m->set(M68K_ISP, 0xFFFFFFF0);  // a stack long at 0xFFFFFFF4: out of reach
    EXPECT_EQ(m->reg(-3), 0u);
    m->set(M68K_ISP, 0x8000);
    // ISP and USP by mode.
    m->set(M68K_USP, 0x5000);
    EXPECT_EQ(m->reg(M68K_A7), 0x8000u);
    m->set(M68K_SR, 0x0000);
    EXPECT_EQ(m->reg(M68K_A7), 0x5000u);
    EXPECT_EQ(m->reg(M68K_ISP), 0x8000u);
    EXPECT_EQ(m->reg(M68K_USP), 0x5000u);
    // Registers without a meaning read 0.
    for (int32_t n : {0, 5, 6, 7, 24, 100}) EXPECT_EQ(m->reg(n), 0u) << n;
    m->set(M68K_D0 + 3, 0x12345678);
    EXPECT_EQ(m68000_core_get_d(3), 0x12345678u);
    EXPECT_EQ(m68000_core_get_d(8), 0u);
    // SR bits the 68000 lacks are dropped.
    m->set(M68K_SR, 0xFFFF);
    EXPECT_EQ(sr(), 0xA71Fu);
}

TEST_F(Frame, InfoTexts) {
    m->set(M68K_D0 + 2, 0xDEADBEEF);
    m->set(M68K_SR, 0x2715);
    EXPECT_STREQ(m->cpu->describe(nullptr, 10), "D2 :DEADBEEF");
    EXPECT_STREQ(m->cpu->describe(nullptr, 1), "PC :001000");
    EXPECT_STREQ(m->cpu->describe(nullptr, 64), "..S..III...X.Z.C");
    EXPECT_STREQ(m68020_cpu_info(nullptr, CORE_TEXT_FAMILY), "Motorola 68K");
    EXPECT_STREQ(m68020_cpu_info(nullptr, CORE_TEXT_NAME), "68020");
    EXPECT_STREQ(cpu_type_table[CPU_M68010]->describe(nullptr, CORE_TEXT_NAME), "68010");
    char text[16];
    EXPECT_EQ(m->cpu->disassemble(text, 0x1000), 2);
    EXPECT_STREQ(text, "$4E71");
    EXPECT_EQ(m->cpu->disassemble(text, 0x800000), 2);  // unmapped
    EXPECT_STREQ(text, "$FFFF");
}

TEST_F(Frame, ExecutionOutsideMemoryReadsLineFWords) {
    // RAM ends at 0x100000: the words beyond read as 0xFFFF (line F), and a
    // PC at the last long word of RAM fetches nothing beyond it.
    m->words(0xFFFFC, {NOP4, NOP4});
    m->set(M68K_PC, 0xFFFFC);
    EXPECT_EQ(m->run(8), 8);
    EXPECT_EQ(pc(), 0x100000u);
    EXPECT_EQ(m->step(), 34);
    EXPECT_EQ(pc(), 0x2000u + 11 * 16);
}

}  // namespace
