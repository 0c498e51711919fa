// The HuC6280 core around the instructions: the row and reset, the NMI and
// the three interrupt lines with their mask and priority, the timer on the
// CPU clock, the branch-to-itself cut, fetching through the MMU (code in
// pages TAM maps, in the region or elsewhere), registers, contexts and info.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "h6280_machine.h"
#include "support/h6280_emitter.h"

using h6280test::H6280Machine;
using namespace h6280test;

namespace {

std::vector<int32_t> acknowledged;
int32_t record_acknowledge(int32_t line) {
    acknowledged.push_back(line);
    return 0;
}
// The emulation core's acknowledge of a line held until acknowledged.
int32_t clear_on_acknowledge(int32_t line) {
    acknowledged.push_back(line);
    h6280_cpu_set_irq_line(line, 0);
    return 0;
}

void load(H6280Machine& m, const vt::H6280Emitter& e) {
    m.poke(e.origin(), e.image());
    m.cpu->set_pc(e.origin());
}

// The byte pushed at stack depth d below S = 0xFF (d = 0 is the first push),
// in bank 0.
uint8_t stacked(const H6280Machine& m, int d) { return m.ram[0x1FF - d]; }

// ---------------------------------------------------------------------------
// Row and reset.

TEST(H6280Core, RowAndReset) {
    H6280Machine m(0x8123);
    EXPECT_EQ(cpu_type_table[CPU_H6280], &h6280_core_ops);
    EXPECT_EQ(m.cpu->cpu_type, CPU_H6280);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "HuC6280");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FAMILY), "Hudsonsoft 6280");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_VERSION), "1.05");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_SOURCE), "cpu/h6280/h6280");
    EXPECT_EQ(m.cpu->icount, &h6280_cycles_left);
    EXPECT_EQ(m.cpu->irq_line_count, 3u);
    EXPECT_EQ(m.cpu->memory_read, &mem_read_byte_a21);
    EXPECT_EQ(m.cpu->set_opcode_base, &opcode_base_update_a21);

    H6280Context c = m.context();
    for (uint8_t r : c.mmr) EXPECT_EQ(r, 0);
    EXPECT_EQ(m.reg(H6280_PC), 0x8123u) << "the reset vector at physical 0x001FFE";
    EXPECT_EQ(m.cpu->get_sp(), 0xFFu);
    EXPECT_EQ(m.reg(H6280_P), 0x06u);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), ".....IZ.");
    EXPECT_EQ(m.reg(H6280_TIMER_STATE), 0u);
    EXPECT_EQ(h6280_timer_r(0), 0u) << "a stopped timer with reload 0";
    for (int32_t r : {H6280_NMI_STATE, H6280_IRQ1_STATE, H6280_IRQ2_STATE, H6280_IRQT_STATE, H6280_IRQ_MASK})
        EXPECT_EQ(m.reg(r), 0u) << r;
}

TEST(H6280Core, ABudgetOfZeroStillRunsOneInstruction) {
    H6280Machine m;
    m.load(0x0400, {0xEA, 0xEA});
    EXPECT_EQ(m.run(0), 2);
    EXPECT_EQ(m.run(-5), 2);
    EXPECT_EQ(m.reg(H6280_PC), 0x0402u);
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x0401u);
}

TEST(H6280Core, ContextsRegistersAndInfo) {
    H6280Machine m;
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(H6280Context));
    m.set(H6280_A, 0x12);
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(H6280_A), 0x12u) << "no buffer changes nothing";
    H6280Context saved = m.context();
    m.set(H6280_A, 0x34);
    m.cpu->set_context(&saved);
    EXPECT_EQ(m.reg(H6280_A), 0x12u);

    // Stack words: S + 2k through MMU register 0, none from 0x1FF up.
    m.set(H6280_S, 0xF0);
    m.poke16(0x00F0, 0xBEEF);
    m.poke16(0x00F2, 0x1234);
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    EXPECT_EQ(m.reg(-3), 0x1234u);
    m.set(-3, 0x5678);
    EXPECT_EQ(m.ram[0x00F2], 0x78);
    EXPECT_EQ(m.ram[0x00F3], 0x56);
    EXPECT_EQ(m.reg(-200), 0u);

    // IM takes the whole byte; the control write only three bits.
    m.set(H6280_IRQ_MASK, 0xFF);
    EXPECT_STREQ(m.cpu->describe(nullptr, H6280_IRQ_MASK), "IM:FF");
    h6280_irq_control_w(0, 0xFD);
    EXPECT_EQ(m.reg(H6280_IRQ_MASK), 0x05u);
    EXPECT_EQ(h6280_irq_status_r(0), 0x05u);
    EXPECT_EQ(h6280_irq_status_r(2), 0u);

    m.set(H6280_P, 0xA5);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "N.R..I.C");
    EXPECT_STREQ(m.cpu->describe(&saved, H6280_A), "A:12") << "a saved context";
    EXPECT_STREQ(m.cpu->describe(nullptr, 0), "");
    for (int q = 13; q < 64; q++) EXPECT_STREQ(m.cpu->describe(nullptr, q), "") << q;
    EXPECT_EQ(m.reg(13), 0u);
    // 32 rotating buffers: an answer stays valid for 31 more calls.
    const char* first = m.cpu->describe(nullptr, H6280_PC);
    std::string copy = first;
    for (int i = 0; i < 31; i++) m.cpu->describe(nullptr, H6280_S);
    EXPECT_EQ(copy, first);

    char text[16];
    m.ram[0x1234] = 0xA9;
    EXPECT_EQ(m.cpu->disassemble(text, 0x1234), 1);
    EXPECT_STREQ(text, "$A9");
}

// ---------------------------------------------------------------------------
// Interrupts.

TEST(H6280Core, Irq1IsTakenInsideTheLineCall) {
    H6280Machine m;
    acknowledged.clear();
    m.cpu->set_irq_callback(record_acknowledge);
    // The vectors come from the bank in MMU register 7.
    m.set_mmr(7, 0x10);
    m.poke16((0x10 << 13) | 0x1FF8, 0x2345);
    m.set(H6280_P, 0x20 | 0x08 | 0x10);  // T, D, B set; I clear
    m.load(0x0400, {0xEA});
    m.cpu->set_irq_line(H6280_IRQ1_LINE, 1);
    EXPECT_EQ(m.reg(H6280_PC), 0x2345u);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
    EXPECT_EQ(stacked(m, 0), 0x04);  // PC high, low, then P
    EXPECT_EQ(stacked(m, 1), 0x00);
    EXPECT_EQ(stacked(m, 2), 0x28) << "B clear in the stacked P";
    EXPECT_EQ(m.reg(H6280_P), 0x04u) << "I set; B, D and T clear";
    m.ram[0x0345] = 0xEA;  // logical 0x2345 in bank 0
    EXPECT_EQ(m.run(1), 9) << "the entry's 7 cycles charged to the next slice";
}

TEST(H6280Core, PriorityMaskAndCli) {
    struct Case {
        const char* name;
        uint8_t mask;
        uint16_t handler;
        std::vector<int32_t> acknowledged;
    };
    const Case cases[] = {
        {"IRQ1 first", 0x00, IRQ1_HANDLER, {0}},
        {"IRQ1 masked", 0x02, IRQ2_HANDLER, {1}},
        {"both masked", 0x03, 0x0401, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        H6280Machine m;
        acknowledged.clear();
        m.cpu->set_irq_callback(record_acknowledge);
        h6280_irq_control_w(0, c.mask);
        m.load(0x0400, {0x58, 0xEA});  // CLI
        m.cpu->set_irq_line(H6280_IRQ2_LINE, 1);
        m.cpu->set_irq_line(H6280_IRQ1_LINE, 1);
        EXPECT_EQ(m.reg(H6280_PC), 0x0400u) << "I was set";
        EXPECT_EQ(m.step(), c.acknowledged.empty() ? 2 : 9);
        EXPECT_EQ(m.reg(H6280_PC), c.handler);
        EXPECT_EQ(acknowledged, c.acknowledged);
        if (!c.acknowledged.empty()) {
            EXPECT_EQ(stacked(m, 1), 0x01) << "the address after CLI";
        }
        EXPECT_EQ(h6280_irq_status_r(1), 0x03u) << "both lines pending";
    }
}

TEST(H6280Core, RtiTakesTheNextPendingLine) {
    H6280Machine m;
    acknowledged.clear();
    m.cpu->set_irq_callback(clear_on_acknowledge);
    m.poke(IRQ1_HANDLER, {0x40});  // RTI
    m.load(0x0400, {0x58, 0xEA});
    m.cpu->set_irq_line(H6280_IRQ1_LINE, 1);
    m.cpu->set_irq_line(H6280_IRQ2_LINE, 1);
    m.step();  // CLI: IRQ1
    EXPECT_EQ(m.reg(H6280_PC), IRQ1_HANDLER);
    m.step();  // RTI: IRQ2 at once
    EXPECT_EQ(m.reg(H6280_PC), IRQ2_HANDLER);
    EXPECT_EQ(acknowledged, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(m.ram[0x1FE], 0x01) << "IRQ2 returns after CLI";
}

TEST(H6280Core, LinesOutsideZeroToTwoAreIgnored) {
    H6280Machine m;
    m.set(H6280_P, 0);
    for (int32_t line : {-1, 3, 100}) m.cpu->set_irq_line(line, 1);
    EXPECT_EQ(m.reg(H6280_PC), 0x0400u);
    EXPECT_EQ(h6280_irq_status_r(1), 0u);
}

TEST(H6280Core, NmiEntersOnEveryChangeToNonZero) {
    H6280Machine m;
    acknowledged.clear();
    m.cpu->set_irq_callback(record_acknowledge);
    m.set(H6280_IRQ_MASK, 7);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(H6280_PC), NMI_HANDLER) << "whatever I and the mask hold";
    m.cpu->set_pc(0x0400);
    m.cpu->set_nmi_line(1);
    m.cpu->set_nmi_line(0);
    EXPECT_EQ(m.reg(H6280_PC), 0x0400u);
    m.cpu->set_nmi_line(1);
    m.cpu->set_pc(0x0400);
    m.cpu->set_nmi_line(2);
    EXPECT_EQ(m.reg(H6280_PC), NMI_HANDLER);
    EXPECT_TRUE(acknowledged.empty());
}

// ---------------------------------------------------------------------------
// The timer.

TEST(H6280Core, TimerFiresAtExpiryAndHoldsItsRequest) {
    H6280Machine m;
    m.set(H6280_P, 0);  // I clear
    m.poke(TIMER_HANDLER, {0x80, 0xFE});  // BRA *
    std::vector<uint8_t> nops(600, 0xEA);
    m.load(0x0400, nops);
    h6280_timer_control_w(0, 0);  // 1024 cycles
    h6280_timer_control_w(1, 1);
    EXPECT_EQ(h6280_timer_r(0), 0u);
    EXPECT_EQ(h6280_timer_r(1), 1u);
    int32_t cycles = 0;
    for (int i = 0; i < 511; i++) cycles += m.step();
    EXPECT_EQ(cycles, 1022);
    EXPECT_EQ(m.reg(H6280_PC), 0x0400u + 511) << "1022 cycles in";
    m.step();  // the 512th NOP reaches 1024
    EXPECT_EQ(m.reg(H6280_PC), TIMER_HANDLER);
    EXPECT_EQ(h6280_irq_status_r(1), 0x04u) << "taking it leaves the request";
    EXPECT_EQ(m.reg(H6280_IRQT_STATE), 1u);
    // It reloaded at expiry and counted the entry's 7 cycles.
    EXPECT_EQ(m.context().timer_value, 1024 - 7);
    h6280_irq_control_w(1, 0);
    EXPECT_EQ(h6280_irq_status_r(1), 0u) << "the acknowledge clears it";
    EXPECT_EQ(m.context().timer_value, 1024 - 7) << "without a reload";
}

TEST(H6280Core, TimerCountReadsAndControl) {
    H6280Machine m;
    // Reload 0x7F: 131072 cycles; reads give d after a reload, down to 0.
    h6280_timer_control_w(0, 0xFF);
    EXPECT_EQ(m.context().timer_load, 131072);
    EXPECT_EQ(h6280_timer_r(0), 0x7Fu);
    h6280_timer_control_w(0, 0x05);
    EXPECT_EQ(h6280_timer_r(0), 5u);
    h6280_timer_control_w(1, 1);
    m.load(0x0400, {0x80, 0xFE});   // BRA *: runs to the expiry
    std::vector<uint32_t> reads;
    for (int i = 0; i < 6; i++) {
        m.run(1024);
        reads.push_back(h6280_timer_r(0));
    }
    EXPECT_EQ(reads, (std::vector<uint32_t>{4, 3, 2, 1, 0, 5})) << "after 6 * 1024 cycles it reloaded";
    // Writing 1 while counting keeps the count; 0 then 1 reloads.
    m.run(1500);
    int32_t left = m.context().timer_value;
    h6280_timer_control_w(1, 1);
    EXPECT_EQ(m.context().timer_value, left);
    h6280_timer_control_w(1, 0);
    EXPECT_EQ(h6280_timer_r(1), 0u);
    m.run(100);
    EXPECT_EQ(m.context().timer_value, left) << "stopped";
    h6280_timer_control_w(1, 1);
    EXPECT_EQ(m.context().timer_value, 6 * 1024);
}

TEST(H6280Core, PendingTimerIsTakenWhenTheMaskClears) {
    H6280Machine m;
    m.set(H6280_P, 0);
    h6280_irq_control_w(0, 4);
    m.load(0x0400, {0x80, 0xFE});
    h6280_timer_control_w(0, 0);
    h6280_timer_control_w(1, 1);
    m.run(2000);
    EXPECT_EQ(m.reg(H6280_PC), 0x0400u);
    EXPECT_EQ(h6280_irq_status_r(1), 0x04u);
    h6280_irq_control_w(0, 0);
    EXPECT_EQ(m.reg(H6280_PC), TIMER_HANDLER) << "taken during the mask write";
}

TEST(H6280Core, AReloadZeroTimerFiresEvery1024CyclesUnderABranchToItself) {
    H6280Machine m;
    // The program maps the I/O bank at 0xE000-0xFFFF; its vectors there.
    vt::H6280Emitter e(0x0400);
    e.lda_imm(0xFF);
    e.tam(0x80);
    e.lda_imm(0);
    e.sta_abs(0xEC00);  // reload 0
    e.lda_imm(1);
    e.sta_abs(0xEC01);  // start
    e.cli();
    e.label("idle");
    e.bra("idle");
    load(m, e);
    vt::H6280Emitter irq(TIMER_HANDLER);
    irq.inc_abs(0x0010);
    irq.sta_abs(0xF403);  // acknowledge
    irq.rti();
    m.poke(irq.origin(), irq.image());
    m.poke16(0x1FFFFA, TIMER_HANDLER);
    // Each interrupt: 7 entry, 7 INC, 5 STA, 7 RTI, then the branch; the
    // slice is cut at each expiry, not ended at the first branch. The
    // timer counts from the end of the STA that starts it, 21 cycles in.
    int64_t used = m.run(1024 * 100 + 40);
    EXPECT_GE(used, 1024 * 100 + 40);
    EXPECT_EQ(m.ram[0x0010], 100);
    for (int i = 0; i < 50; i++) used += m.run(1024);
    EXPECT_EQ(m.ram[0x0010], (used - 21) / 1024) << "slices of one period each";
}

TEST(H6280Core, EveryKindOfJumpToItselfEndsTheSlice) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;  // at 0x0400
    };
    const Case cases[] = {
        {"JMP abs", {0x4C, 0x00, 0x04}},
        {"JMP (abs)", {0x6C, 0x00, 0x06}},
        {"JMP (abs,X)", {0x7C, 0xFE, 0x05}},
        {"BRA", {0x80, 0xFE}},
        {"BNE taken", {0xD0, 0xFE}},
        {"BBR0 taken", {0x0F, 0x10, 0xFD}},
        {"RTS to itself", {0x60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        H6280Machine m;
        m.poke16(0x0600, 0x0400);
        m.poke16(0x01FE, 0x03FF);  // RTS: pulls 0x03FF, returns to 0x0400
        m.set(H6280_S, 0xFD);
        m.set(H6280_X, 2);
        m.set(H6280_P, 0x04);
        m.load(0x0400, c.code);
        EXPECT_EQ(m.run(3000), 3000);
        EXPECT_EQ(m.reg(H6280_PC), 0x0400u);
    }
    // A loop that passes its own address is not cut.
    H6280Machine m;
    m.load(0x0400, {0xE8, 0x80, 0xFD});  // INX; BRA to the INX
    EXPECT_EQ(m.run(600), 600);
    EXPECT_EQ(m.reg(H6280_X), 100u);
}

TEST(H6280Core, BranchToItselfEndsTheSliceWithTheTimerStopped) {
    H6280Machine m;
    m.load(0x0400, {0x4C, 0x00, 0x04});  // JMP *
    EXPECT_EQ(m.run(5000), 5000);
    m.load(0x0400, {0x80, 0xFE});
    EXPECT_EQ(m.run(10), 10);
    // Running, the timer advances by every cycle skipped, and the cut stops
    // at its expiry (I set: the request just stays pending).
    h6280_timer_control_w(0, 1);  // 2048
    h6280_timer_control_w(1, 1);
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.context().timer_value, 1048);
    EXPECT_EQ(m.run(5000), 5000);
    EXPECT_EQ(m.context().timer_value, 2048 - 6000 % 2048) << "expired at 2048 and 4096";
    EXPECT_EQ(h6280_irq_status_r(1), 0x04u);
}

// ---------------------------------------------------------------------------
// Fetching through the MMU.

// Code copied into RAM of another bank and mapped under the PC by TAM runs
// from the RAM's bytes.
TEST(H6280Core, CodeInRamMappedByTamRuns) {
    H6280Machine m;
    vt::H6280Emitter e(0x0400);
    e.lda_imm(0x18);
    e.tam(0x08);  // logical 0x6000-0x7FFF: physical 0x030000
    e.jmp("ram");
    e.org(0x6000);
    e.label("ram");
    load(m, e);
    vt::H6280Emitter code(0x6000);
    code.lda_imm(0x5A);
    code.sta_abs(0x0010);
    code.tma(0x08);
    code.sta_abs(0x0011);
    code.jmp_self();
    m.poke(0x030000, code.image());
    m.run(100);
    EXPECT_EQ(m.ram[0x0010], 0x5A);
    EXPECT_EQ(m.ram[0x0011], 0x18);
    EXPECT_EQ(m.reg(H6280_PC), 0x600Au);
}

// A bank outside the CPU's region, and an I/O page: fetched through the
// dispatch, never from the opcode base beyond the region.
uint8_t bank_ram[0x2000];
const ReadRange banked_reads[] = {{IO_PAGE, IO_PAGE + 0xFF, io_r},
                                  {0x1F0000, 0x1F1FFF, MAP_BANK1},
                                  {0x000000, 0x00FFFF, MAP_RAM},
                                  {}};
const WriteRange banked_writes[] = {{0x1F0000, 0x1F1FFF, MAP_BANK1}, {0x000000, 0x00FFFF, MAP_RAM}, {}};

TEST(H6280Core, PagesOutsideTheRegionAreFetchedThroughTheDispatch) {
    vt::CpuMachine m;
    ASSERT_TRUE(m.create(CPU_H6280, 7159066, banked_reads, banked_writes, 0x10000));
    m.ram[0x1FFE] = 0x00;
    m.ram[0x1FFF] = 0x04;
    vt::CpuMachine::start();
    set_memory_bank(1, bank_ram);
    m.cpu = cpu_type_table[CPU_H6280];
    m.cpu->reset(nullptr);
    io_log.clear();

    vt::H6280Emitter e(0x0400);
    e.lda_imm(0xF8);
    e.tam(0x04);  // logical 0x4000: the bank at 0x1F0000
    e.jmp("bank");
    e.org(0x4000);
    e.label("bank");
    std::memcpy(m.ram + 0x0400, e.image().data(), e.image().size());
    vt::H6280Emitter code(0x4000);
    code.lda_imm(0x77);
    code.sta_abs(0x0010);
    code.lda_imm(0xF8);
    code.tam(0x02);          // the zero page in the bank too
    code.lda_imm(0x66);
    code.sta_zp(0x20);
    code.inc_abs(0x2020);    // the same byte by absolute address
    code.lda_abs(0x4020);    // and through page 2
    code.sta_abs(0x0011);    // page 0: the region
    code.lda_imm(0xFF);
    code.tam(0x08);  // logical 0x6000: the I/O page's bank
    code.jmp("io");
    code.org(0x6000);
    code.label("io");
    std::memcpy(bank_ram, code.image().data(), code.image().size());
    io_values[0] = 0xE8;  // INX
    io_values[1] = 0xE8;
    io_values[2] = 0x80;  // BRA *
    io_values[3] = 0xFE;
    m.cpu->set_pc(0x0400);
    m.cpu->set_reg(H6280_X, 0);
    m.cpu->execute(200);
    EXPECT_EQ(m.ram[0x0010], 0x77) << "the bank's bytes ran";
    EXPECT_EQ(bank_ram[0x20], 0x67) << "data in the bank";
    EXPECT_EQ(m.ram[0x0011], 0x67);
    EXPECT_EQ(m.cpu->get_reg(H6280_X), 2u) << "the I/O page's bytes ran";
    EXPECT_EQ(m.cpu->get_pc(), 0x6002u);
    ASSERT_GE(io_log.size(), 4u);
    EXPECT_EQ(io_log[0], (Access{'r', 0, 0xE8})) << "opcodes read through the handler";
}

}  // namespace
