// The 6502 family core around the instructions: the five rows' resets, the
// IRQ, NMI and set-overflow inputs with the CLI/PLP/RTI delay and the SEI
// rule, the N2A03's extra input, register and stack-word access, contexts,
// the info texts and the "m6502" state section.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state.h"
#include "m6502_machine.h"
#include "support/m6502_emitter.h"

using m6502test::M6502Machine;

namespace {

std::vector<int32_t> acknowledged;
int32_t record_acknowledge(int32_t line) {
    acknowledged.push_back(line);
    return 0;
}

// Loads an emitted program and points PC at its origin.
void load(M6502Machine& m, const vt::M6502Emitter& e) {
    m.poke(e.origin(), e.image());
    m.cpu->set_pc(e.origin());
}

// ---------------------------------------------------------------------------
// Rows and reset.

TEST(M6502Core, EveryRowResetsFromItsVector) {
    struct Row {
        uint32_t type;
        const char* name;
        uint32_t subtype;
    };
    const Row rows[] = {{CPU_M6502, "M6502", 0}, {CPU_M65C02, "M65C02", 1}, {CPU_M65SC02, "M65SC02", 4},
                        {CPU_M6510, "M6510", 2}, {CPU_N2A03, "N2A03", 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        M6502Machine m(r.type, false, 0x8123);
        EXPECT_EQ(m.cpu->cpu_type, r.type);
        EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), r.name);
        EXPECT_EQ(m.reg(M6502_PC), 0x8123u);
        EXPECT_EQ(m.cpu->get_sp(), 0xFFu);
        EXPECT_EQ(m.reg(M6502_P), 0x26u);
        EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "..R..IZ.");
        EXPECT_EQ(m.reg(M6502_SUBTYPE), r.subtype);
        EXPECT_EQ(m.cpu->icount, &m6502_cycles_left);
        EXPECT_EQ(m.cpu->irq_int_code, 1);
        EXPECT_EQ(m.cpu->nmi_int_code, 2);
        EXPECT_EQ(m.cpu->address_bits, 16);
        EXPECT_EQ(m.cpu->max_instruction_bytes, 3);
        // Every variant runs the instructions it shares with the M6502.
        m.load(0x1000, {0xA9, 0x42, 0x8D, 0x00, 0x20});
        EXPECT_EQ(m.run(6), 6);
        EXPECT_EQ(m.ram[0x2000], 0x42);
    }
}

// A program with a subroutine, forward and backward labels and an IRQ
// routine: the main loop calls a countdown while IRQs, acknowledged through
// the callback, count in the routine.
int32_t clear_line_on_acknowledge(int32_t line) {
    cpu_type_table[CPU_M6502]->set_irq_line(line, 0);
    return 0;
}

TEST(M6502Core, ProgramWithSubroutineLoopsAndIrqs) {
    M6502Machine m;
    vt::M6502Emitter e(0x0400);
    e.ldx_imm(0xFF);
    e.txs();
    e.cli();
    e.label("main");
    e.jsr("countdown");
    e.inc_abs(0x2000);
    e.jmp("main");
    e.label("countdown");
    e.ldy_imm(5);
    e.label("again");
    e.dey();
    e.bne("again");
    e.rts();
    load(m, e);
    vt::M6502Emitter irq(0xF000);
    irq.pha();
    irq.inc_abs(0x2001);
    irq.pla();
    irq.rti();
    m.poke(irq.origin(), irq.image());
    m.cpu->set_irq_callback(clear_line_on_acknowledge);
    for (int frame = 0; frame < 10; frame++) {
        m.cpu->set_irq_line(0, 1);
        m.run(1000);
        EXPECT_EQ(m.reg(M6502_IRQ_STATE), 0u) << "the acknowledge cleared the line";
    }
    EXPECT_EQ(m.ram[0x2001], 10);
    // 12 cycles for the call, 25 for the countdown, 9 for INC and JMP: about
    // 10000 / 46 rounds, less the IRQ routines' time.
    EXPECT_GT(m.ram[0x2000], 200);
    EXPECT_GE(m.reg(M6502_S), 0xFDu) << "every IRQ frame was returned from";
    e.org(0x0500);
    EXPECT_THROW(e.bne("main"), std::out_of_range) << "a branch too far is refused";
}

TEST(M6502Core, ResetKeepsTheLineStates) {
    M6502Machine m;
    m.cpu->set_nmi_line(1);
    m.cpu->set_irq_line(0, 1);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(M6502_NMI_STATE), 1u);
    EXPECT_EQ(m.reg(M6502_IRQ_STATE), 1u);
    EXPECT_EQ(m.context().pending_irq, 0);
    // A line left asserted starts no new NMI.
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6502_PC), 0x0400u);
}

TEST(M6502Core, ABudgetOfZeroStillRunsOneInstruction) {
    M6502Machine m;
    m.load(0x1000, {0xEA, 0xEA});
    EXPECT_EQ(m.run(0), 2);
    EXPECT_EQ(m.run(-5), 2);
    EXPECT_EQ(m.reg(M6502_PC), 0x1002u);
}

// ---------------------------------------------------------------------------
// IRQ.

TEST(M6502Core, IrqIsTakenAfterTheNextInstruction) {
    const std::pair<uint32_t, uint32_t> types[] = {{CPU_M6502, 0x3C}, {CPU_M65C02, 0x34}, {CPU_N2A03, 0x3C}};
    for (auto [type, p_after] : types) {
        M6502Machine m(type);
        SCOPED_TRACE(m.cpu->describe(nullptr, CORE_TEXT_NAME));
        acknowledged.clear();
        m.cpu->set_irq_callback(record_acknowledge);
        m.set(M6502_P, 0x38);  // B and D set, I clear
        m.load(0x1000, {0xEA, 0xEA});
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(m.reg(M6502_PC), 0x1000u);
        EXPECT_EQ(m.step(), 2 + 7);
        EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
        EXPECT_EQ(m.ram[0x01FF], 0x10);
        EXPECT_EQ(m.ram[0x01FE], 0x01);
        EXPECT_EQ(m.ram[0x01FD], 0x28) << "B clear, bit 5 set";
        EXPECT_EQ(m.reg(M6502_P), p_after) << "I set, B as it was; D cleared only on the CMOS parts";
        EXPECT_EQ(m.reg(M6502_EA), 0xFFFEu);
        EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
        EXPECT_EQ(m.context().pending_irq, 0);
    }
}

TEST(M6502Core, IrqWhileMaskedIsDroppedAndCliDelaysTheNextOne) {
    M6502Machine m;
    vt::M6502Emitter e(0x1000);
    e.nop();
    e.cli();
    e.nop();
    e.nop();
    load(m, e);
    m.set(M6502_P, 0x24);
    m.cpu->set_irq_line(0, 1);
    m.step();  // NOP: the request is dropped
    EXPECT_EQ(m.context().pending_irq, 0);
    EXPECT_EQ(m.reg(M6502_PC), 0x1001u);
    m.step();  // CLI with the line still asserted: nothing yet
    EXPECT_EQ(m.reg(M6502_PC), 0x1002u);
    EXPECT_EQ(m.context().pending_irq, 1);
    EXPECT_EQ(m.step(), 2 + 7);  // the IRQ comes after the instruction after CLI
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
    EXPECT_EQ(m.ram[0x01FE], 0x03);
}

TEST(M6502Core, ClearingTheLineKeepsAPendingIrq) {
    M6502Machine m;
    m.set(M6502_P, 0x20);
    m.load(0x1000, {0xEA});
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);
    m.step();
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
}

// SEI's I comes too late to hold off an IRQ already due: the IRQ is taken at
// SEI's end, and the P it stacks has I set, so that the program resumes after
// SEI with interrupts masked, as it asked.
TEST(M6502Core, PendingIrqAtSeiIsTakenAtItsEndAndResumesMasked) {
    M6502Machine m;
    vt::M6502Emitter e(0x1000);
    e.sei();
    e.nop();
    load(m, e);
    m.poke(0xF000, {0x40});  // RTI
    m.set(M6502_P, 0x20);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 2 + 7);
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
    EXPECT_EQ(m.ram[0x01FE], 0x01) << "the address after SEI";
    EXPECT_EQ(m.ram[0x01FD], 0x24) << "P with SEI's I, B clear";
    EXPECT_EQ(m.reg(M6502_P) & M6502_I, M6502_I);
    m.cpu->set_irq_line(0, 0);
    m.step();  // RTI
    EXPECT_EQ(m.reg(M6502_PC), 0x1001u);
    EXPECT_EQ(m.reg(M6502_P) & M6502_I, M6502_I);
}

// When an asserted IRQ line gets through after CLI, PLP and RTI (nothing was
// pending before). CLI and PLP change I too late for their own end: the IRQ
// is left due one instruction later, which the pending flag shows. RTI's
// pulled I counts at once: the IRQ is entered right after it.
TEST(M6502Core, CliPlpAndRtiLetTheIrqThroughAsTheChipDoes) {
    struct DelayCase {
        const char* name;
        uint8_t opcode;
        uint8_t p_before;
        uint8_t pulled;
        uint8_t pending_after;
        bool entered;
    };
    const DelayCase cases[] = {
        {"CLI with I set", 0x58, 0x24, 0, 1, false},
        {"CLI with I clear", 0x58, 0x20, 0, 0, false},
        {"PLP pulling I clear with I set", 0x28, 0x24, 0x20, 1, false},
        {"PLP pulling I clear with I clear", 0x28, 0x20, 0x20, 0, false},
        {"RTI pulling I clear with I set", 0x40, 0x24, 0x20, 0, true},
        {"RTI pulling I clear with I clear", 0x40, 0x20, 0x20, 0, true},
        {"RTI pulling I set", 0x40, 0x20, 0x24, 0, false},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.name);
        M6502Machine m;
        m.load(0x1000, {c.opcode});
        m.set(M6502_S, 0xF0);
        m.poke(0x01F1, {c.pulled, 0x00, 0x10});
        m.set(M6502_P, c.p_before);
        M6502Context ctx = m.context();
        ctx.irq_state = 1;
        ctx.pending_irq = 0;
        m.cpu->set_context(&ctx);
        EXPECT_EQ(m.step(), (c.opcode == 0x40 ? 6 : c.opcode == 0x28 ? 4 : 2) + (c.entered ? 7 : 0));
        EXPECT_EQ(m.context().pending_irq, c.pending_after);
        EXPECT_EQ(m.context().after_cli, 0);
        if (c.entered) {
            EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
            EXPECT_EQ(m.ram[0x01F3], 0x10);
            EXPECT_EQ(m.ram[0x01F2], 0x00) << "the address RTI returned to";
            EXPECT_EQ(m.ram[0x01F1], 0x20) << "the P RTI pulled";
        } else {
            EXPECT_NE(m.reg(M6502_PC), 0xF000u) << "nothing is taken right after the instruction";
        }
    }
}

TEST(M6502Core, N2a03EntryTakesAnIrqOnceWhenIAllows) {
    M6502Machine m(CPU_N2A03);
    acknowledged.clear();
    m.cpu->set_irq_callback(record_acknowledge);
    m.cpu->set_pc(0x1234);
    M6502Context ctx = m.context();
    ctx.pending_irq = 1;
    m.cpu->set_context(&ctx);
    n2a03_irq_entry();  // I is set after reset
    EXPECT_EQ(m.reg(M6502_PC), 0x1234u);
    EXPECT_EQ(m.context().pending_irq, 0);
    EXPECT_TRUE(acknowledged.empty());
    m.set(M6502_P, 0x20);
    *m.cpu->icount = 100;
    n2a03_irq_entry();
    EXPECT_EQ(m.reg(M6502_PC), 0xF000u);
    EXPECT_EQ(*m.cpu->icount, 93);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
}

// ---------------------------------------------------------------------------
// NMI and set overflow.

TEST(M6502Core, NmiIsEnteredOnEveryChangeToANonZeroState) {
    M6502Machine m;
    acknowledged.clear();
    m.cpu->set_irq_callback(record_acknowledge);
    m.cpu->set_pc(0x1000);
    m.set(M6502_P, 0x24);  // I set does not mask the NMI
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6502_PC), 0xF100u);
    EXPECT_EQ(m.reg(M6502_S), 0xFCu);
    EXPECT_EQ(m.ram[0x01FD], 0x24);
    m.cpu->set_pc(0x2000);
    m.cpu->set_nmi_line(1);  // 1 to 1
    m.cpu->set_nmi_line(0);  // 1 to 0
    EXPECT_EQ(m.reg(M6502_PC), 0x2000u);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(M6502_PC), 0xF100u);
    m.cpu->set_pc(0x2000);
    m.cpu->set_nmi_line(2);  // 1 to 2: entered again
    EXPECT_EQ(m.reg(M6502_PC), 0xF100u);
    EXPECT_EQ(m.reg(M6502_S), 0xF6u) << "three entries";
    EXPECT_TRUE(acknowledged.empty());
}

// An NMI entry made between slices costs its 7 cycles in the next slice;
// they travel with the context, and a reset drops them.
TEST(M6502Core, NmiEntryBetweenSlicesIsChargedToTheNextSlice) {
    for (uint32_t type : {CPU_M6502, CPU_M6510, CPU_N2A03, CPU_M65C02}) {
        M6502Machine m(type);
        SCOPED_TRACE(m.cpu->describe(nullptr, CORE_TEXT_NAME));
        m.poke(0xF100, {0xEA, 0xEA, 0xEA});
        m.cpu->set_pc(0x1000);
        m.cpu->set_nmi_line(1);
        EXPECT_EQ(m.step(), 7 + 2);
        EXPECT_EQ(m.step(), 2);
        m.cpu->set_nmi_line(0);
        m.cpu->set_nmi_line(1);
        M6502Context saved = m.context();
        m.cpu->reset(nullptr);
        m.load(0x1000, {0xEA});
        EXPECT_EQ(m.step(), 2) << "dropped by the reset";
        m.cpu->set_context(&saved);
        EXPECT_EQ(m.step(), 7 + 2);
        EXPECT_EQ(m.reg(M6502_PC), 0xF101u);
    }
}

TEST(M6502Core, SetOverflowActsOnTheFallingEdgeOnly) {
    M6502Machine m;
    m.set(M6502_P, 0x20);
    m.cpu->set_irq_line(M6502_SET_OVERFLOW, 0);
    m.cpu->set_irq_line(M6502_SET_OVERFLOW, 1);
    EXPECT_EQ(m.reg(M6502_P), 0x20u);
    m.cpu->set_irq_line(M6502_SET_OVERFLOW, 0);
    EXPECT_EQ(m.reg(M6502_P), 0x60u);
    EXPECT_EQ(m.context().pending_irq, 0);
}

// ---------------------------------------------------------------------------
// Registers, contexts, texts.

TEST(M6502Core, StackWordsAreReadAndWrittenInPageZero) {
    M6502Machine m;
    m.set(M6502_S, 0xF0);
    m.poke(0x00F0, {0x34, 0x12, 0x78, 0x56});
    m.poke(0x01F0, {0xAA, 0xAA, 0xAA, 0xAA});
    EXPECT_EQ(m.reg(-2), 0x1234u);
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xBEEF);
    EXPECT_EQ(m.ram[0x00F2], 0xEF);
    EXPECT_EQ(m.ram[0x00F3], 0xBE);
    // Words at or past 0x1FF read 0 and are not written.
    EXPECT_EQ(m.reg(-2 - 0x100), 0u);
    m.set(-2 - 0x100, 0xFFFF);
    EXPECT_EQ(m.reg(INT32_MIN), 0u);
    EXPECT_EQ(m.reg(0), 0u);
    EXPECT_EQ(m.reg(13), 0u);
}

TEST(M6502Core, RegisterWritesAndPreviousPc) {
    M6502Machine m;
    m.set(M6502_PC, 0x12345);
    EXPECT_EQ(m.reg(M6502_PC), 0x2345u);
    m.set(M6502_S, 0x1F0);
    EXPECT_EQ(m.cpu->get_sp(), 0xF0u);
    m.cpu->set_sp(0x3C);
    EXPECT_EQ(m.reg(M6502_S), 0x3Cu);
    m.set(M6502_ZP, 0x1234);
    EXPECT_EQ(m.reg(M6502_ZP), 0x1234u);
    m.load(0x1000, {0xEA});
    m.step();
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x1000u);
    m.set(M6502_IRQ_STATE, 1);
    EXPECT_EQ(m.context().pending_irq, 1);
}

TEST(M6502Core, ContextsSwapWholeAndAMissingBufferDoesNothing) {
    M6502Machine m;
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(M6502Context));
    m.set(M6502_A, 0x11);
    M6502Context saved = m.context();
    m.set(M6502_A, 0x22);
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(M6502_A), 0x22u);
    m.cpu->set_context(&saved);
    EXPECT_EQ(m.reg(M6502_A), 0x11u);
    // A cleared buffer (a CPU that has not run yet) still has an opcode table.
    M6502Context cleared;
    std::memset(&cleared, 0, sizeof(cleared));
    m.cpu->set_context(&cleared);
    m.poke(0x0000, {0xE8});
    m.step();
    EXPECT_EQ(m.reg(M6502_X), 1u);
}

TEST(M6502Core, InfoTexts) {
    M6502Machine m;
    m.set(M6502_PC, 0xBEEF);
    m.set(M6502_A, 0x0A);
    m.set(M6502_ZP, 0x0042);
    m.set(M6502_P, 0xC3);
    const char* first = m.cpu->describe(nullptr, M6502_PC);
    EXPECT_STREQ(first, "PC:BEEF");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6502_A), "A:0A");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6502_ZP), "ZP:042");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6502_SO_STATE), "SO:0");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "NV....ZC");
    EXPECT_STREQ(m.cpu->describe(nullptr, 12), "");
    EXPECT_STREQ(first, "PC:BEEF") << "earlier answers stay until the ring of 16 wraps";
    M6502Context other = m.context();
    other.x = 0x99;
    EXPECT_STREQ(m.cpu->describe(&other, M6502_X), "X:99");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_SOURCE), "cpu/m6502/m6502");
    const char* layout = m.cpu->describe(nullptr, CORE_TEXT_REG_LAYOUT);
    EXPECT_EQ(std::vector<uint8_t>(layout, layout + 13),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 0xFF, 7, 8, 9, 10, 11, 0}));
    const CpuCoreOps* sc02 = cpu_type_table[CPU_M65SC02];
    EXPECT_STREQ(sc02->describe(nullptr, CORE_TEXT_FAMILY), "Metal Oxid Semiconductor MOS 6502");
    EXPECT_STREQ(sc02->describe(nullptr, CORE_TEXT_VERSION), "1.0beta");
    EXPECT_STREQ(cpu_type_table[CPU_N2A03]->describe(nullptr, CORE_TEXT_VERSION), "1.0");
    layout = sc02->describe(nullptr, CORE_TEXT_REG_LAYOUT);
    EXPECT_EQ(std::vector<uint8_t>(layout, layout + 12),
              (std::vector<uint8_t>{4, 5, 6, 2, 1, 3, 0xFF, 7, 8, 9, 10, 0}));
    char text[16];
    m.poke(0x1000, {0xA9});
    EXPECT_EQ(m.cpu->disassemble(text, 0x1000), 1);
    EXPECT_STREQ(text, "$A9");
}

// ---------------------------------------------------------------------------
// The state section.

TEST(M6502Core, StateSectionRoundTrip) {
    M6502Machine m(CPU_M65C02);
    m.set(M6502_PC, 0x4321);
    m.set(M6502_S, 0xE7);
    m.set(M6502_P, 0xA5);
    m.set(M6502_A, 0x11);
    m.set(M6502_X, 0x22);
    m.set(M6502_Y, 0x33);
    m.set(M6502_IRQ_STATE, 1);
    m.set(M6502_SO_STATE, 1);
    StateFile* out = state_create_memory();
    m6502_cpu_state_save(out);
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("[m6502.0]"), std::string::npos) << text;
    EXPECT_NE(text.find("SP=01E7"), std::string::npos) << text;
    EXPECT_NE(text.find("PENDING=01"), std::string::npos) << text;

    M6502Machine fresh;  // an M6502: TYPE brings back the variant
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    m6502_cpu_state_load(in);
    state_close(in);
    EXPECT_EQ(fresh.reg(M6502_SUBTYPE), 1u);
    EXPECT_EQ(fresh.reg(M6502_PC), 0x4321u);
    EXPECT_EQ(fresh.reg(M6502_S), 0xE7u);
    EXPECT_EQ(fresh.reg(M6502_P), 0xA5u);
    EXPECT_EQ(fresh.reg(M6502_A), 0x11u);
    EXPECT_EQ(fresh.reg(M6502_X), 0x22u);
    EXPECT_EQ(fresh.reg(M6502_Y), 0x33u);
    EXPECT_EQ(fresh.reg(M6502_IRQ_STATE), 1u);
    EXPECT_EQ(fresh.reg(M6502_SO_STATE), 1u);
    EXPECT_EQ(fresh.context().pending_irq, 1);
    EXPECT_EQ(fresh.context().sp.d, 0x1E7u);
}

TEST(M6502Core, StateSectionWithBadValuesKeepsTheCoreSound) {
    M6502Machine m;
    const std::string text = "[m6502.0]\nTYPE=09\nSP=0034\n";
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    m6502_cpu_state_load(in);
    state_close(in);
    EXPECT_EQ(m.reg(M6502_SUBTYPE), 0u);
    EXPECT_EQ(m.context().sp.d, 0x134u) << "the stack stays in page 1";
    m.load(0x1000, {0x48});
    m.step();
    EXPECT_EQ(m.reg(M6502_S), 0x33u);
}

}  // namespace

// ---------------------------------------------------------------------------
// Countdown loops.

// "LDX/LDY #start; DEX/DEY; BNE back; NOP" run in slices of every length
// from 1 to 40 cycles and a few long ones: each slice ends with the cycles,
// registers, flags and PC that the instructions run one at a time give,
// whether the loop runs its turns in one step or (across a block of the
// tables) one by one.
TEST(M6502Core, CountdownLoopsEndEachSliceAsSingleInstructionsDo) {
    struct Case {
        uint32_t type;
        uint8_t load, decrement;
        uint16_t at;
        uint8_t start;
    };
    std::vector<Case> cases;
    for (uint32_t type : {CPU_M6502, CPU_N2A03, CPU_M6510, CPU_M65C02})
        for (auto [load_op, decrement] : {std::pair<uint8_t, uint8_t>{0xA2, 0xCA}, {0xA0, 0x88}})
            for (uint16_t at : {0x1000, 0x100D, 0x10FE})
                for (uint8_t start : {0, 1, 2, 7, 200}) cases.push_back({type, load_op, decrement, at, start});
    std::vector<int32_t> budgets;
    for (int32_t b = 1; b <= 40; b++) budgets.push_back(b);
    for (int32_t b : {97, 500, 1283, 5000}) budgets.push_back(b);
    for (const Case& c : cases) {
        for (int32_t budget : budgets) {
            SCOPED_TRACE(::testing::Message() << "type " << c.type << " op " << int(c.decrement) << " at " << c.at
                                              << " start " << int(c.start) << " budget " << budget);
            const uint16_t loop = uint16_t(c.at + 2);
            const std::vector<uint8_t> program = {c.load, c.start, c.decrement, 0xD0, 0xFD, 0xEA, 0x4C,
                                                  uint8_t(loop + 3), uint8_t((loop + 3) >> 8)};
            struct SliceEnd {
                int32_t ran;
                uint32_t pc, x, y, p, prev_pc;
            };
            // Slices made of single instructions first (one machine at a time).
            std::vector<SliceEnd> want;
            {
                M6502Machine stepped(c.type);
                stepped.load(c.at, program);
                auto past_loop = [&] { return stepped.reg(M6502_PC) - (loop + 3u) <= 1; };  // on the NOP or JMP
                while (!past_loop() && want.size() < 2000) {
                    int32_t left = budget;
                    do left -= stepped.step();
                    while (left > 0);
                    want.push_back({budget - left, stepped.reg(M6502_PC), stepped.reg(M6502_X),
                                    stepped.reg(M6502_Y), stepped.reg(M6502_P), stepped.context().prev_pc.d});
                }
            }
            M6502Machine sliced(c.type);
            sliced.load(c.at, program);
            for (const SliceEnd& w : want) {
                ASSERT_EQ(sliced.run(budget), w.ran);
                ASSERT_EQ(sliced.reg(M6502_PC), w.pc);
                ASSERT_EQ(sliced.reg(M6502_X), w.x);
                ASSERT_EQ(sliced.reg(M6502_Y), w.y);
                ASSERT_EQ(sliced.reg(M6502_P), w.p);
                ASSERT_EQ(sliced.context().prev_pc.d, w.prev_pc);
            }
            EXPECT_LE(sliced.reg(M6502_PC) - (loop + 3u), 1u);
        }
    }
}
