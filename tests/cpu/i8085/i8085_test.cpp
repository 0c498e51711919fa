// The 8080 and 8085A core: instruction results with the chips' flags and
// state counts, the interrupt inputs (INTR with its acknowledge forms, the EI
// delay, HLT, TRAP, RST5.5/6.5/7.5 with RIM and SIM) and register access.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "i8085_machine.h"
#include "support/op_case.h"

namespace i8085_test {

using i8085test::Machine8085;

namespace {

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// Which rows a case runs on, and its states on each.
struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    int32_t cycles_8080;  // 0: not run on that row
    int32_t cycles_8085;
    int steps = 1;
};

constexpr uint16_t ORG = 0x1000;

const OpCase op_cases[] = {
    // Flags: S Z AC P CY with bit 1 set and bits 3 and 5 clear.
    {"ADD 0x7F + 0x01", {0x80}, {{I8085_AF, 0x7F00}, {I8085_BC, 0x0100}}, {}, {{I8085_AF, 0x8092}}, {}, 4, 4},
    {"ADD 0x01 + 0x02: P is parity", {0xC6, 0x02}, {{I8085_AF, 0x0100}}, {}, {{I8085_AF, 0x0306}}, {}, 7, 7},
    {"ADC with carry to 0x00", {0xCE, 0xFE}, {{I8085_AF, 0x0101}}, {}, {{I8085_AF, 0x0057}}, {}, 7, 7},
    {"SUB A sets AC", {0x97}, {{I8085_AF, 0x3C00}}, {}, {{I8085_AF, 0x0056}}, {}, 4, 4},
    {"CPI with borrow keeps A", {0xFE, 0x28}, {{I8085_AF, 0x1000}}, {}, {{I8085_AF, 0x1087}}, {}, 7, 7},
    {"SBB A with carry", {0x9F}, {{I8085_AF, 0x5501}}, {}, {{I8085_AF, 0xFF87}}, {}, 4, 4},
    {"SUI without borrow out of bit 3", {0xD6, 0x01}, {{I8085_AF, 0x1100}}, {}, {{I8085_AF, 0x1012}}, {}, 7, 7},
    {"ORA A with A = 0x03", {0xB7}, {{I8085_AF, 0x0301}}, {}, {{I8085_AF, 0x0306}}, {}, 4, 4},
    {"XRA A", {0xAF}, {{I8085_AF, 0x12D7}}, {}, {{I8085_AF, 0x0046}}, {}, 4, 4},
    {"ANA on the 8080: AC from bit 3 of A OR s", {0xA0}, {{I8085_AF, 0x0101}, {I8085_BC, 0x0100}}, {},
     {{I8085_AF, 0x0102}}, {}, 4, 0},
    {"ANA on the 8085A: AC set", {0xA0}, {{I8085_AF, 0x0101}, {I8085_BC, 0x0100}}, {}, {{I8085_AF, 0x0112}}, {}, 0, 4},
    {"ANI 0x08 with A = 0x00 on the 8080", {0xE6, 0x08}, {{I8085_AF, 0x0000}}, {}, {{I8085_AF, 0x0056}}, {}, 7, 0},
    {"INR to 0x10 keeps the carry", {0x3C}, {{I8085_AF, 0x0F01}}, {}, {{I8085_AF, 0x1013}}, {}, 5, 4},
    {"INR to 0x80", {0x04}, {{I8085_AF, 0x0002}, {I8085_BC, 0x7F00}}, {}, {{I8085_BC, 0x8000}, {I8085_AF, 0x0092}}, {}, 5, 4},
    {"DCR to 0x0F clears AC", {0x05}, {{I8085_AF, 0x00D7}, {I8085_BC, 0x1000}}, {}, {{I8085_AF, 0x0007}}, {}, 5, 4},
    {"DCR 0x80", {0x05}, {{I8085_AF, 0x0002}, {I8085_BC, 0x8000}}, {}, {{I8085_BC, 0x7F00}, {I8085_AF, 0x0002}}, {}, 5, 4},
    {"DCR to 0x00 sets AC", {0x0D}, {{I8085_AF, 0x0002}, {I8085_BC, 0x0001}}, {}, {{I8085_AF, 0x0056}}, {}, 5, 4},
    {"INR M reads once, writes once", {0x34}, {{I8085_HL, 0x4000}}, {{0x4000, 0xFF}}, {{I8085_AF, 0x0056}},
     {{0x4000, 0x00}}, 10, 10},
    {"ADI 0x01 then DAA", {0xC6, 0x01, 0x27}, {{I8085_AF, 0x0900}}, {}, {{I8085_AF, 0x1012}}, {}, 11, 11, 2},
    {"DAA with 0x9A", {0x27}, {{I8085_AF, 0x9A02}}, {}, {{I8085_AF, 0x0057}}, {}, 4, 4},
    {"DAA never clears the carry", {0x27}, {{I8085_AF, 0x0003}}, {}, {{I8085_AF, 0x6007}}, {}, 4, 4},
    {"DAA after a subtraction adjusts upward", {0xD6, 0x01, 0x27}, {{I8085_AF, 0x1000}}, {}, {{I8085_AF, 0x1512}}, {}, 11, 11, 2},
    {"CMA changes no flag", {0x2F}, {{I8085_AF, 0x0F02}}, {}, {{I8085_AF, 0xF002}}, {}, 4, 4},
    {"STC and CMC change only CY", {0x37, 0x3F, 0x3F}, {{I8085_AF, 0x00D6}}, {}, {{I8085_AF, 0x00D7}}, {}, 12, 12, 3},
    {"RLC", {0x07}, {{I8085_AF, 0x80D6}}, {}, {{I8085_AF, 0x01D7}}, {}, 4, 4},
    {"RAR through the carry", {0x1F}, {{I8085_AF, 0x0201}}, {}, {{I8085_AF, 0x8102}}, {}, 4, 4},
    {"DAD changes only CY", {0x09}, {{I8085_AF, 0x00D6}, {I8085_HL, 0xFFFF}, {I8085_BC, 0x0001}}, {},
     {{I8085_HL, 0x0000}, {I8085_AF, 0x00D7}}, {}, 10, 10},
    {"POP PSW keeps the fixed bits", {0xF1}, {{I8085_SP, 0x5000}}, {{0x5000, 0xFF}, {0x5001, 0x12}},
     {{I8085_AF, 0x12D7}, {I8085_SP, 0x5002}}, {}, 10, 10},
    {"PUSH PSW", {0xF5}, {{I8085_AF, 0x3400}, {I8085_SP, 0x5000}}, {}, {{I8085_SP, 0x4FFE}},
     {{0x4FFE, 0x02}, {0x4FFF, 0x34}}, 11, 12},
    {"XTHL", {0xE3}, {{I8085_SP, 0x5000}, {I8085_HL, 0x1234}}, {{0x5000, 0x78}, {0x5001, 0x56}},
     {{I8085_HL, 0x5678}}, {{0x5000, 0x34}, {0x5001, 0x12}}, 18, 16},
    {"SHLD", {0x22, 0xFF, 0xFF}, {{I8085_HL, 0x1234}}, {}, {}, {{0xFFFF, 0x34}, {0x0000, 0x12}}, 16, 16},
    {"LHLD", {0x2A, 0x00, 0x50}, {}, {{0x5000, 0xCD}, {0x5001, 0xAB}}, {{I8085_HL, 0xABCD}}, {}, 16, 16},
    {"MOV B,C", {0x41}, {{I8085_BC, 0x0077}}, {}, {{I8085_BC, 0x7777}}, {}, 5, 4},
    {"MOV M,A", {0x77}, {{I8085_AF, 0x9902}, {I8085_HL, 0x4000}}, {}, {}, {{0x4000, 0x99}}, 7, 7},
    {"INX and DCX wrap", {0x23, 0x1B}, {{I8085_HL, 0xFFFF}, {I8085_DE, 0x0000}}, {},
     {{I8085_HL, 0x0000}, {I8085_DE, 0xFFFF}}, {}, 10, 12, 2},
    {"SPHL", {0xF9}, {{I8085_HL, 0x4321}}, {}, {{I8085_SP, 0x4321}}, {}, 5, 6},
    {"PCHL", {0xE9}, {{I8085_HL, 0x4321}}, {}, {{I8085_PC, 0x4321}}, {}, 5, 6},
    {"JMP", {0xC3, 0x00, 0x20}, {}, {}, {{I8085_PC, 0x2000}}, {}, 10, 10},
    {"JZ not taken skips its address", {0xCA, 0x00, 0x20}, {{I8085_AF, 0x0002}}, {}, {{I8085_PC, ORG + 3}}, {}, 10, 7},
    {"JZ taken", {0xCA, 0x00, 0x20}, {{I8085_AF, 0x0042}}, {}, {{I8085_PC, 0x2000}}, {}, 10, 10},
    {"CALL", {0xCD, 0x00, 0x20}, {{I8085_SP, 0x5000}}, {}, {{I8085_PC, 0x2000}, {I8085_SP, 0x4FFE}},
     {{0x4FFE, 0x03}, {0x4FFF, 0x10}}, 17, 18},
    {"CNC not taken", {0xD4, 0x00, 0x20}, {{I8085_AF, 0x0003}, {I8085_SP, 0x5000}}, {},
     {{I8085_PC, ORG + 3}, {I8085_SP, 0x5000}}, {}, 11, 9},
    {"CNC taken", {0xD4, 0x00, 0x20}, {{I8085_AF, 0x0002}, {I8085_SP, 0x5000}}, {},
     {{I8085_PC, 0x2000}, {I8085_SP, 0x4FFE}}, {}, 17, 18},
    {"RET", {0xC9}, {{I8085_SP, 0x5000}}, {{0x5000, 0x34}, {0x5001, 0x12}}, {{I8085_PC, 0x1234}}, {}, 10, 10},
    {"RPE not taken", {0xE8}, {{I8085_AF, 0x0002}, {I8085_SP, 0x5000}}, {}, {{I8085_PC, ORG + 1}}, {}, 5, 6},
    {"RPE taken", {0xE8}, {{I8085_AF, 0x0006}, {I8085_SP, 0x5000}}, {{0x5000, 0x34}, {0x5001, 0x12}},
     {{I8085_PC, 0x1234}, {I8085_SP, 0x5002}}, {}, 11, 12},
    {"RST 5", {0xEF}, {{I8085_SP, 0x5000}}, {}, {{I8085_PC, 0x0028}}, {{0x4FFE, 0x01}, {0x4FFF, 0x10}}, 11, 12},
    {"undefined 0xCB does nothing", {0xCB}, {{I8085_AF, 0x1202}, {I8085_BC, 0x3456}}, {},
     {{I8085_AF, 0x1202}, {I8085_BC, 0x3456}, {I8085_PC, ORG + 1}}, {}, 4, 4},
    {"undefined 0x10", {0x10}, {}, {}, {{I8085_PC, ORG + 1}}, {}, 8, 8},
    {"0x20 is RIM only on the 8085A", {0x20}, {{I8085_AF, 0x5502}}, {}, {{I8085_AF, 0x5502}}, {}, 7, 0},
    {"0x30 is SIM only on the 8085A", {0x30}, {{I8085_AF, 0x0F02}}, {}, {{I8085_IM, 0x00}}, {}, 4, 0},
};

TEST(I8085Instructions, ResultsFlagsAndStatesOnBothRows) {
    for (uint32_t type : {CPU_8080, CPU_8085A}) {
        for (const OpCase& c : op_cases) {
            int32_t expected = type == CPU_8080 ? c.cycles_8080 : c.cycles_8085;
            if (expected == 0) continue;
            SCOPED_TRACE(std::string(c.name) + (type == CPU_8080 ? " (8080)" : " (8085A)"));
            Machine8085 m(type);
            vt::run_op_case(m, c, ORG, expected);
        }
    }
}

TEST(I8085Instructions, PortsUseTheImmediateByte) {
    Machine8085 m(CPU_8080);
    i8085test::port_values[0x42] = 0x5A;
    m.load(ORG, {0xDB, 0x42, 0xD3, 0x17});
    EXPECT_EQ(m.step(), 10);
    EXPECT_EQ(m.a(), 0x5A);
    EXPECT_EQ(m.step(), 10);
    ASSERT_EQ(i8085test::port_reads.size(), 1u);
    EXPECT_EQ(i8085test::port_reads[0], 0x42u);
    ASSERT_EQ(i8085test::port_writes.size(), 1u);
    EXPECT_EQ(i8085test::port_writes[0], std::make_pair(0x17u, 0x5Au));
}

// ---------------------------------------------------------------------------
// The execute loop and interrupts.

TEST(I8085Loop, ResetStateAndSliceAccounting) {
    Machine8085 m(CPU_8085A);
    EXPECT_EQ(m.reg(I8085_AF), 0x0002u);
    EXPECT_EQ(m.reg(I8085_PC), 0u);
    EXPECT_EQ(m.reg(I8085_IM), 0u);
    // Six NOPs of 4 states: a slice of 10 runs three and reports 12.
    m.load(ORG, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m.run(10), 12);
    EXPECT_EQ(m.reg(I8085_PC), ORG + 3u);
}

TEST(I8085Interrupts, IntrRunsTheAcknowledgedInstruction) {
    struct Case {
        uint32_t type;
        int32_t vector;
        uint16_t target;
        bool pushes;
        int32_t cycles;
    };
    const Case cases[] = {
        {CPU_8080, 0xFF, 0x0038, true, 11},      {CPU_8085A, 0xFF, 0x0038, true, 12},
        {CPU_8080, 0xD7, 0x0010, true, 11},      {CPU_8080, 0xC31234, 0x1234, false, 10},
        {CPU_8080, 0xCD1234, 0x1234, true, 17},  {CPU_8085A, 0xCD1234, 0x1234, true, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vector);
        Machine8085 m(c.type);
        m.set(I8085_SP, 0x5000);
        m.load(ORG, {0xFB, 0x00, 0x00});  // EI; NOP; NOP
        m.step();
        m.step();
        // An 8080 row takes every interrupt value on INTR (line 0), held.
        m.raise(c.vector);
        EXPECT_EQ(m.reg(I8085_INTR_STATE), 1u);
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.reg(I8085_PC), c.target);
        EXPECT_EQ(m.reg(I8085_SP), c.pushes ? 0x4FFEu : 0x5000u);
        if (c.pushes) {
            EXPECT_EQ(m.stack_word(), ORG + 2);
        }
        EXPECT_EQ(m.reg(I8085_INTR_STATE), 0u) << "the acknowledge clears the held line";
        EXPECT_EQ(m.reg(I8085_IM) & I8085_IM_IEN, 0u);
    }
}

TEST(I8085Interrupts, EiTakesEffectAfterTheNextInstruction) {
    Machine8085 m(CPU_8080);
    m.set(I8085_SP, 0x5000);
    m.load(ORG, {0x00, 0xFB, 0x3C, 0x3C, 0x3C});  // NOP; EI; INR A; INR A
    m.cpu->set_irq_line(0, 1);  // asserted while IEN is clear: only the state is kept
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), ORG + 1u);
    m.step();  // EI
    m.step();  // the INR after EI still runs
    EXPECT_EQ(m.a(), 1);
    EXPECT_EQ(m.reg(I8085_PC), ORG + 3u);
    m.step();  // now the interrupt
    EXPECT_EQ(m.reg(I8085_PC), 0x38u);
    EXPECT_EQ(m.stack_word(), ORG + 3);
    EXPECT_EQ(m.a(), 1);

    // EI; EI: still one instruction after the last EI.
    Machine8085 n(CPU_8080);
    n.set(I8085_SP, 0x5000);
    n.load(ORG, {0xFB, 0xFB, 0x3C, 0x3C});
    n.cpu->set_irq_line(0, 1);
    n.step();
    n.step();
    n.step();
    EXPECT_EQ(n.a(), 1);
    n.step();
    EXPECT_EQ(n.stack_word(), ORG + 3);
}

TEST(I8085Interrupts, HltWaitsAndReturnsPastIt) {
    Machine8085 m(CPU_8080);
    m.set(I8085_SP, 0x5000);
    m.load(ORG, {0x76, 0x00});
    // Interrupts off: the HLT gives up every slice whole.
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.reg(I8085_PC), ORG);
    EXPECT_EQ(m.reg(I8085_HALT), 1u);

    // EI; HLT: the interrupt pushes the address after the HLT.
    m.load(ORG, {0xFB, 0x76, 0x00});
    m.set(I8085_HALT, 0);
    m.run(100);
    EXPECT_EQ(m.reg(I8085_HALT), 1u);
    m.raise(0xFF);
    m.step();
    EXPECT_EQ(m.reg(I8085_HALT), 0u);
    EXPECT_EQ(m.stack_word(), ORG + 2);
    EXPECT_EQ(m.reg(I8085_PC), 0x38u);

    // HLT costs 7 states on the 8080 and 5 on the 8085A.
    for (auto [type, states] : {std::pair{CPU_8080, 7}, std::pair{CPU_8085A, 5}}) {
        Machine8085 h(type);
        h.load(ORG, {0x76});
        EXPECT_EQ(h.step(), states);
    }
}

// EI; HLT with a request already waiting: the interrupt ends the halt at
// once, in the same slice, and returns past the HLT. A slice of exactly the
// program's states reaches the routine's own HLT.
TEST(I8085Interrupts, HltWithAnInterruptDueDoesNotGiveUpTheSlice) {
    // EI, HLT, the RST 7, INR A, HLT.
    for (auto [type, states] : {std::pair{CPU_8080, 4 + 7 + 11 + 5 + 7}, std::pair{CPU_8085A, 4 + 5 + 12 + 4 + 5}}) {
        SCOPED_TRACE(type);
        Machine8085 m(type);
        m.set(I8085_SP, 0x5000);
        m.poke(0x38, {0x3C, 0x76});       // INR A; HLT
        m.load(ORG, {0xFB, 0x76, 0x00});  // EI; HLT
        m.cpu->set_irq_line(0, 1);        // waiting while IEN is clear
        EXPECT_EQ(m.run(states), states);
        EXPECT_EQ(m.a(), 1);
        EXPECT_EQ(m.stack_word(), ORG + 2);
        EXPECT_EQ(m.reg(I8085_PC), 0x39u);
        EXPECT_EQ(m.reg(I8085_HALT), 1u);
    }
}

TEST(I8085Interrupts, TrapIgnoresIenAndOverridesIntr) {
    Machine8085 m(CPU_8085A);
    m.set(I8085_SP, 0x5000);
    m.load(ORG, {0xFB, 0x00, 0x00});
    m.step();
    m.cpu->set_irq_line(I8085_INTR_LINE, 1);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.step(), 12);
    EXPECT_EQ(m.reg(I8085_PC), 0x24u);
    EXPECT_EQ(m.reg(I8085_ISRV), I8085_TRAP);
    EXPECT_EQ(m.reg(I8085_IREQ), I8085_INTR) << "the INTR request stays";
    EXPECT_EQ(m.reg(I8085_IM) & I8085_IM_IEN, 0u);

    // With IEN clear, as through the NMI code (a pulse).
    Machine8085 n(CPU_8085A);
    n.set(I8085_SP, 0x5000);
    n.load(ORG, {0x00});
    n.raise(1);
    n.step();
    EXPECT_EQ(n.reg(I8085_PC), 0x24u);
    EXPECT_EQ(n.stack_word(), ORG);
}

// The 8080 has no TRAP input: the NMI code, or the line driven directly,
// neither interrupts it nor leaves a request, enabled or not.
TEST(I8085Interrupts, The8080HasNoTrapInput) {
    for (bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "IE set" : "IE clear");
        Machine8085 m(CPU_8080);
        m.set(I8085_SP, 0x5000);
        m.load(ORG, {uint8_t(enabled ? 0xFB : 0x00), 0x00, 0x00, 0x00});
        m.step();
        m.step();
        m.raise(1);
        m.cpu->set_nmi_line(1);
        EXPECT_EQ(m.reg(I8085_IREQ), 0u);
        EXPECT_EQ(m.step(), 4);
        EXPECT_EQ(m.reg(I8085_PC), ORG + 3u);
        EXPECT_EQ(m.reg(I8085_SP), 0x5000u);
        EXPECT_EQ(m.reg(I8085_IM) & I8085_IM_IEN, enabled ? I8085_IM_IEN : 0u);
    }
}

// TRAP answers a rising edge: asserting the line again while it is high
// asks for nothing.
TEST(I8085Interrupts, TrapNeedsARisingEdge) {
    Machine8085 m(CPU_8085A);
    m.set(I8085_SP, 0x5000);
    m.poke(0x24, {0x00, 0x00, 0x00});
    m.load(ORG, {0x00, 0x00});
    m.cpu->set_nmi_line(1);
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x24u);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(I8085_IREQ), 0u);
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x25u);
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x24u);
    EXPECT_EQ(m.stack_word(), 0x25);
}

// The first RIM after a TRAP reads the interrupt enable as it was before the
// TRAP; later ones read it as it is. After the other inputs RIM reads it
// clear.
TEST(I8085Interrupts, FirstRimAfterTrapReadsTheEnableBeforeIt) {
    struct Case {
        bool enabled;
        bool trap;
        uint8_t first_ie;
    };
    const Case cases[] = {{true, true, 0x08}, {false, true, 0x00}, {true, false, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enabled ? "IE set, " : "IE clear, ") + (c.trap ? "TRAP" : "RST7.5"));
        Machine8085 m(CPU_8085A);
        m.set(I8085_SP, 0x5000);
        for (uint16_t a : {0x24, 0x3C}) m.poke(a, {0x20, 0x47, 0x20});  // RIM; MOV B,A; RIM
        m.load(ORG, {uint8_t(c.enabled ? 0xFB : 0x00), 0x00, 0x00});
        m.step();
        m.step();
        if (c.trap) m.raise(1);
        else m.raise(8);
        m.step();
        m.step();
        m.step();
        m.step();
        EXPECT_EQ(m.reg(I8085_PC), c.trap ? 0x27u : 0x3Fu);
        EXPECT_EQ((m.reg(I8085_BC) >> 8) & 0x08, c.first_ie);
        EXPECT_EQ(m.a() & 0x08, 0);
    }
}

TEST(I8085Interrupts, RestartInputsPriorityAndFixedAddresses) {
    Machine8085 m(CPU_8085A);
    m.set(I8085_SP, 0x5000);
    for (uint16_t a : {0x2C, 0x34, 0x3C, 0x38}) m.poke(a, {0xFB, 0xC9});  // EI; RET
    m.load(ORG, {0x31, 0x00, 0x50, 0xFB, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    m.step();
    // Generator values 2, 4 and 8 hold lines 1, 2 and 3; 0xFF holds INTR.
    m.raise(0xFF);
    m.raise(2);
    m.raise(4);
    m.raise(8);
    irq_line_vector[0][3] = 0xCF;  // what the acknowledge answers is ignored
    std::vector<uint32_t> order;
    for (int i = 0; i < 20 && order.size() < 4; i++) {
        m.step();
        uint32_t pc = m.reg(I8085_PC);
        if (pc == 0x2C || pc == 0x34 || pc == 0x3C || pc == 0x38) order.push_back(pc);
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{0x3C, 0x34, 0x2C, 0x38}));
    EXPECT_EQ(m.reg(I8085_IREQ), 0u);
}

TEST(I8085Interrupts, Rst75LatchesAnEdgeUntilTakenOrCleared) {
    Machine8085 m(CPU_8085A);
    m.set(I8085_SP, 0x5000);
    m.load(ORG, {0x20, 0xFB, 0x00, 0x00});  // RIM; EI; NOP; NOP
    // A pulse while interrupts are off stays latched; RIM shows it pending.
    m.cpu->set_irq_line(I8085_RST75_LINE, 1);
    m.cpu->set_irq_line(I8085_RST75_LINE, 0);
    m.step();
    EXPECT_EQ(m.a(), 0x40);
    m.step();
    m.step();
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x3Cu);
    // In the routine (IEN clear) a second edge is only latched.
    m.cpu->set_irq_line(I8085_RST75_LINE, 1);
    m.cpu->set_irq_line(I8085_RST75_LINE, 0);
    EXPECT_EQ(m.reg(I8085_IREQ), I8085_RST75);
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x3Du);
    // SIM with bit 4 clears the latch.
    m.load(ORG, {0x3E, 0x10, 0x30, 0xFB, 0x00, 0x00});
    m.step();
    m.step();
    EXPECT_EQ(m.reg(I8085_IREQ), 0u);
    m.step();
    m.step();
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), ORG + 6u);
}

std::vector<int32_t> sod_bits;
void record_sod(int32_t bit) { sod_bits.push_back(bit); }

TEST(I8085Interrupts, RimAndSim) {
    sod_bits.clear();
    Machine8085 m(CPU_8085A);
    i8085_cpu_set_sod_callback(record_sod);
    i8085_cpu_set_sid_line(1);
    m.set(I8085_SP, 0x5000);
    // SIM 0x0D: masks RST7.5 and RST5.5 (bit 3 enables the masks).
    // SIM 0x02: no bit 3, masks unchanged. SIM 0xC0: SOD = 1. SIM 0x80: no
    // bit 6, SOD unchanged. Then EI and RIM.
    m.load(ORG, {0x3E, 0x0D, 0x30, 0x3E, 0x02, 0x30, 0x3E, 0xC0, 0x30, 0x3E, 0x80, 0x30, 0xFB, 0x20});
    for (int i = 0; i < 8; i++) m.step();
    EXPECT_EQ(sod_bits, (std::vector<int32_t>{1}));
    m.cpu->set_irq_line(I8085_RST55_LINE, 1);
    m.step();  // EI
    EXPECT_EQ(m.step(), 4);  // RIM; RST5.5 is masked
    // SID, RST5.5 pending, IE, masks 7.5 and 5.5.
    EXPECT_EQ(m.a(), 0x80 | 0x10 | 0x08 | 0x05);
    // SIM cannot mask INTR.
    m.load(ORG, {0x3E, 0x0F, 0x30, 0x00});
    m.step();
    m.step();
    m.cpu->set_irq_line(I8085_INTR_LINE, 1);
    m.step();
    EXPECT_EQ(m.reg(I8085_PC), 0x38u);
    i8085_cpu_set_sod_callback(nullptr);
    i8085_cpu_set_sid_line(0);
}

// ---------------------------------------------------------------------------
// Registers and texts.

TEST(I8085Registers, StackNumbersAndTexts) {
    Machine8085 m(CPU_8080);
    m.set(I8085_SP, 0x5000);
    m.poke(0x5000, {0x34, 0x12, 0x78, 0x56});
    EXPECT_EQ(m.reg(-2), 0x1234u);
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xBEEF);
    EXPECT_EQ(m.ram[0x5002], 0xEF);
    m.set(I8085_SP, 0xFFFF);
    EXPECT_EQ(m.reg(-2), 0u);
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0u);
    m.set(I8085_AF, 0x12FF);
    EXPECT_EQ(m.reg(I8085_AF), 0x12D7u);
    EXPECT_STREQ(name_of_cpu_type(CPU_8080), "8080");
    EXPECT_STREQ(name_of_cpu_type(CPU_8085A), "8085A");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "SZ.H.P?C");
    EXPECT_STREQ(m.cpu->describe(nullptr, I8085_AF), "AF:12D7");
}

TEST(I8085Registers, StateSectionsRoundTrip) {
    for (uint32_t type : {CPU_8080, CPU_8085A}) {
        SCOPED_TRACE(type);
        Machine8085 m(type);
        const Regs regs = {{I8085_AF, 0x12D7}, {I8085_BC, 0x3456}, {I8085_DE, 0x789A}, {I8085_HL, 0xBCDE},
                           {I8085_SP, 0xF00D}, {I8085_PC, 0x1234}, {I8085_HALT, 1}, {I8085_ISRV, 0x08}};
        for (auto [n, v] : regs) m.set(n, v);
        if (type == CPU_8085A) m.set(I8085_IM, 0x25);
        StateFile* out = state_create_memory();
        (type == CPU_8080 ? i8080_cpu_state_save : i8085_cpu_state_save)(out);
        std::string text = state_memory_text(out);
        state_close(out);
        EXPECT_NE(text.find(type == CPU_8080 ? "[i8080.0]" : "[i8085.0]"), std::string::npos) << text;
        m.cpu->reset(nullptr);
        StateFile* in = state_open_memory(text.c_str(), int32_t(text.size()));
        (type == CPU_8080 ? i8080_cpu_state_load : i8085_cpu_state_load)(in);
        state_close(in);
        for (auto [n, v] : regs) EXPECT_EQ(m.reg(n), v) << "register " << n;
        EXPECT_EQ(m.reg(I8085_IM), type == CPU_8085A ? 0x25u : 0u);
    }
}

}  // namespace

}  // namespace i8085_test
