// The MCS-48 core: instruction results and machine cycles, the ports, the
// stack, the memory bank bit, the timer and event counter, the two
// interrupts, the idle jump, and register access.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "i8039_machine.h"

using i8039test::Machine8039;

namespace {

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes ram_in;  // internal RAM
    Regs out;
    Bytes ram_out;
    int32_t cycles;
    int steps = 1;
    uint16_t org = 0x100;
};

constexpr uint8_t C = 0x80, AC = 0x40;

const OpCase op_cases[] = {
    {"ADD A,#1 with A = 0x0F", {0x03, 0x01}, {{I8039_A, 0x0F}}, {}, {{I8039_A, 0x10}, {I8039_PSW, 0x08 | AC}}, {}, 2},
    {"ADDC A,R2 with carry", {0x7A}, {{I8039_A, 0xFF}, {I8039_PSW, 0x08 | C}, {I8039_R2, 0x00}}, {},
     {{I8039_A, 0x00}, {I8039_PSW, 0x08 | C | AC}}, {}, 1},
    {"ADD A,@R0 masks R0 to 7 bits", {0x60}, {{I8039_A, 0x01}, {I8039_R0, 0xB0}}, {{0x30, 0x41}},
     {{I8039_A, 0x42}, {I8039_PSW, 0x08}}, {}, 1},
    {"ADDC A,#0: the carry in alone makes AC", {0x13, 0x00}, {{I8039_A, 0x0F}, {I8039_PSW, 0x08 | C}}, {},
     {{I8039_A, 0x10}, {I8039_PSW, 0x08 | AC}}, {}, 2},
    {"ADD clears C and AC", {0x03, 0x01}, {{I8039_A, 0x01}, {I8039_PSW, 0x08 | C | AC}}, {},
     {{I8039_A, 0x02}, {I8039_PSW, 0x08}}, {}, 2},
    {"ADD then DA A: 99 + 99 = 198", {0x03, 0x99, 0x57}, {{I8039_A, 0x99}}, {},
     {{I8039_A, 0x98}, {I8039_PSW, 0x08 | C | AC}}, {}, 3, 2},
    {"DA A with 0xFA loses the first carry", {0x57}, {{I8039_A, 0xFA}}, {}, {{I8039_A, 0x00}, {I8039_PSW, 0x08}}, {}, 1},
    {"DA A with 0x9A", {0x57}, {{I8039_A, 0x9A}}, {}, {{I8039_A, 0x00}, {I8039_PSW, 0x08 | C}}, {}, 1},
    {"DA A with 0xA5", {0x57}, {{I8039_A, 0xA5}}, {}, {{I8039_A, 0x05}, {I8039_PSW, 0x08 | C}}, {}, 1},
    {"DA A keeps AC", {0x57}, {{I8039_A, 0x01}, {I8039_PSW, 0x08 | AC}}, {}, {{I8039_A, 0x07}, {I8039_PSW, 0x08 | AC}}, {}, 1},
    {"INC and DEC change no flag", {0x17, 0xC9}, {{I8039_A, 0xFF}, {I8039_R1, 0x00}}, {},
     {{I8039_A, 0x00}, {I8039_R1, 0xFF}, {I8039_PSW, 0x08}}, {}, 2, 2},
    {"RLC A through carry", {0xF7}, {{I8039_A, 0x81}}, {}, {{I8039_A, 0x02}, {I8039_PSW, 0x08 | C}}, {}, 1},
    {"RRC A through carry", {0x67}, {{I8039_A, 0x02}, {I8039_PSW, 0x08 | C}}, {}, {{I8039_A, 0x81}, {I8039_PSW, 0x08}}, {}, 1},
    {"RL A and SWAP A", {0xE7, 0x47}, {{I8039_A, 0x81}}, {}, {{I8039_A, 0x30}, {I8039_PSW, 0x08}}, {}, 2, 2},
    {"XCHD A,@R1 swaps the low digits", {0x31}, {{I8039_A, 0x12}, {I8039_R1, 0x20}}, {{0x20, 0x34}},
     {{I8039_A, 0x14}}, {{0x20, 0x32}}, 1},
    {"MOV @R0,#n", {0xB0, 0x5A}, {{I8039_R0, 0x7F}}, {}, {}, {{0x7F, 0x5A}}, 2},
    {"SEL RB1 then MOV R0,A", {0xD5, 0xA8}, {{I8039_A, 0x77}}, {}, {{I8039_PSW, 0x18}}, {{24, 0x77}, {0, 0x00}}, 2, 2},
    {"MOV PSW,A: bank, stack count, bit 3 stays 1", {0xD7}, {{I8039_A, 0x13}}, {},
     {{I8039_PSW, 0x1B}, {I8039_SP, 6}}, {}, 1},
    {"DJNZ R3 taken", {0xEB, 0x40}, {{I8039_R3, 2}}, {}, {{I8039_R3, 1}, {I8039_PC, 0x140}}, {}, 2},
    {"DJNZ R3 falls through", {0xEB, 0x40}, {{I8039_R3, 1}}, {}, {{I8039_R3, 0}, {I8039_PC, 0x102}}, {}, 2},
    {"JNZ ending a page lands in the next", {0x96, 0x10}, {{I8039_A, 1}}, {}, {{I8039_PC, 0x210}}, {}, 2, 1, 0x1FE},
    {"JNZ ending bank 1 stays in bank 1", {0x96, 0x33}, {{I8039_A, 1}}, {}, {{I8039_PC, 0x833}}, {}, 2, 1, 0xFFE},
    {"JB3", {0x72, 0x55}, {{I8039_A, 0x08}}, {}, {{I8039_PC, 0x155}}, {}, 2},
    {"JMP 0x5xx", {0xA4, 0x21}, {}, {}, {{I8039_PC, 0x521}}, {}, 2},
    {"CALL pushes PC and PSW bits 4-7", {0x34, 0x80}, {{I8039_PSW, 0xD8}}, {},
     {{I8039_PC, 0x180}, {I8039_SP, 2}, {I8039_PSW, 0xD9}}, {{8, 0x02}, {9, 0xD1}}, 2},
    {"JMPP @A", {0xB3}, {{I8039_A, 0x10}}, {}, {{I8039_PC, 0x177}}, {}, 2},
    {"JMPP @A at the end of a page reads the next", {0xB3}, {{I8039_A, 0x10}}, {}, {{I8039_PC, 0x177}}, {}, 2, 1, 0x0FF},
    {"RET restores PC bit 11 but no PSW bit", {0x83}, {{I8039_PSW, 0x09}, {I8039_SP, 2}}, {{8, 0x03}, {9, 0xF9}},
     {{I8039_PC, 0x903}, {I8039_SP, 0}, {I8039_PSW, 0x08}}, {}, 2},
    {"RETR restores PSW bits 4-7 and the register bank", {0x93}, {{I8039_PSW, 0x09}, {I8039_SP, 2}},
     {{8, 0x03}, {9, 0xF9}, {24, 0x42}}, {{I8039_PC, 0x903}, {I8039_PSW, 0xF8}, {I8039_R0, 0x42}}, {}, 2},
    {"MOVP A,@A", {0xA3}, {{I8039_A, 0x11}}, {}, {{I8039_A, 0x99}}, {}, 2},
    {"MOVP3 A,@A", {0xE3}, {{I8039_A, 0x05}}, {}, {{I8039_A, 0x3C}}, {}, 2},
    {"MOVP A,@A at the end of a page reads the next", {0xA3}, {{I8039_A, 0x11}}, {}, {{I8039_A, 0x99}}, {}, 2, 1, 0x0FF},
    {"MOVP3 A,@A in bank 1 reads page 3 of bank 0", {0xE3}, {{I8039_A, 0x05}}, {}, {{I8039_A, 0x3C}}, {}, 2, 1, 0x920},
    {"CPL F1 and CLR F0", {0xB5, 0x85}, {{I8039_PSW, 0x28}}, {}, {{I8039_PSW, 0x08}}, {}, 2, 2},
    {"an undefined opcode costs one cycle", {0x01}, {{I8039_A, 0x12}, {I8039_PSW, 0xC8}}, {},
     {{I8039_A, 0x12}, {I8039_PSW, 0xC8}, {I8039_PC, 0x101}}, {}, 1},
    {"the PC counts within its 2K bank", {0x00}, {}, {}, {{I8039_PC, 0x800}}, {}, 1, 1, 0xFFF},
};

TEST(I8039Instructions, ResultsAndMachineCycles) {
    for (const OpCase& c : op_cases) {
        SCOPED_TRACE(c.name);
        Machine8039 m;
        m.poke(0x110, {0x77});  // the JMPP table entry at 0x110
        m.poke(0x111, {0x99});
        m.poke(0x305, {0x3C});
        for (size_t i = 0; i < c.code.size(); i++) m.ram[uint16_t(c.org + i)] = c.code[i];
        for (auto [n, v] : c.in) m.set(n, v);
        for (auto [a, v] : c.ram_in) {
            // Internal RAM through the context copy.
            I8039Context ctx;
            m.cpu->get_context(&ctx);
            ctx.ram[a] = v;
            m.cpu->set_context(&ctx);
        }
        m.cpu->set_pc(c.org);
        opcode_base_update_a16(c.org);
        int32_t cycles = 0;
        for (int s = 0; s < c.steps; s++) cycles += m.step();
        EXPECT_EQ(cycles, c.cycles);
        for (auto [n, v] : c.out) EXPECT_EQ(m.reg(n), v) << "register " << n;
        I8039Context ctx;
        m.cpu->get_context(&ctx);
        for (auto [a, v] : c.ram_out) EXPECT_EQ(ctx.ram[a], v) << "internal RAM " << a;
    }
}

TEST(I8039Instructions, PortsReachTheirAddresses) {
    using i8039test::values;
    using i8039test::writes;
    Machine8039 m;
    values[I8039_P1] = 0x30;
    values[I8039_P4] = 0x35;
    values[I8039_P4 + 1] = 0xA7;
    values[0x42] = 0x66;
    values[I8039_T1] = 0x100;  // only the low byte counts
    values[I8039_T0] = 0x01;
    // ORL P1,#0x05; ANLD P4,A (A = 0x0F); MOVD A,P5; MOVX A,@R0; MOVX @R1,A;
    // OUTL BUS,A; JNT1 (taken); at 0x120: JT0 (taken) to 0x130.
    m.load(0x100, {0x89, 0x05, 0x23, 0x0F, 0x9C, 0x0D, 0x80, 0x91, 0x02, 0x46, 0x20});
    m.poke(0x120, {0x36, 0x30});
    m.set(I8039_R0, 0x42);
    m.set(I8039_R1, 0x17);
    EXPECT_EQ(m.step(), 2);  // ORL P1
    m.step();
    EXPECT_EQ(m.step(), 2);  // ANLD
    EXPECT_EQ(m.reg(I8039_PC), 0x105u);
    m.step();
    EXPECT_EQ(m.reg(I8039_A), 0x07u) << "the expander ports are four bits wide";
    m.step();
    EXPECT_EQ(m.reg(I8039_A), 0x66u);
    m.steps(3);
    EXPECT_EQ(m.reg(I8039_PC), 0x120u);
    m.step();
    EXPECT_EQ(m.reg(I8039_PC), 0x130u);
    const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {I8039_P1, 0x35}, {I8039_P4, 0x05}, {0x17, 0x66}, {I8039_BUS, 0x66}};
    ASSERT_EQ(writes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(writes[i].port, expected[i].first);
        EXPECT_EQ(writes[i].data, expected[i].second);
    }
}

TEST(I8039Stack, NinthCallOverwritesTheOldestAndStackNumbers) {
    Machine8039 m;
    // Nine CALLs, each to the next: 0x100 -> 0x102 -> ... -> 0x112.
    for (int i = 0; i < 9; i++) m.poke(uint16_t(0x100 + 2 * i), {0x34, uint8_t(0x02 + 2 * i)});
    m.load(0x100, {});
    m.steps(9);
    EXPECT_EQ(m.reg(I8039_PC), 0x112u);
    EXPECT_EQ(m.reg(I8039_SP), 2u);
    EXPECT_EQ(m.reg(I8039_PSW) & 7, 1u);
    // -2 is the most recent entry (return to 0x112), -3 the one before.
    EXPECT_EQ(m.reg(-2), 0x0112u);
    EXPECT_EQ(m.reg(-3), 0x0110u);
    I8039Context ctx;
    m.cpu->get_context(&ctx);
    EXPECT_EQ(ctx.ram[8], 0x12) << "the ninth entry overwrote the first";
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x110u);
}

// ---------------------------------------------------------------------------
// Interrupts.

TEST(I8039Interrupts, ExternalInputIsALevelTakenWhenEnabled) {
    Machine8039 m;
    m.load(0x100, {0x00, 0x00, 0x05, 0x00, 0x00});  // NOP; NOP; EN I; NOP
    m.set(I8039_PSW, 0xC8);
    m.raise();
    EXPECT_EQ(irq_line_state[0][0], LINE_HOLD);
    m.steps(2);  // disabled: the request waits, the line stays held
    EXPECT_EQ(m.reg(I8039_IRQ_STATE), 1u);
    EXPECT_EQ(m.reg(I8039_PC), 0x102u);
    m.step();    // EN I
    EXPECT_EQ(m.step(), 2 + 1);  // the call to 3, then the NOP there
    EXPECT_EQ(m.reg(I8039_PC), 4u);
    EXPECT_EQ(m.reg(-2), 0xC103u);
    EXPECT_EQ(m.reg(I8039_IRQ_STATE), 0u) << "the acknowledge clears the held line";
    // Nothing more is taken inside the routine, even with the line asserted.
    m.poke(4, {0x00, 0x93});  // NOP; RETR
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(m.reg(I8039_PC), 5u);
    m.step();  // RETR
    EXPECT_EQ(m.reg(I8039_PC), 0x103u);
    EXPECT_EQ(m.reg(I8039_PSW), 0xC8u);
    m.step();  // still asserted: taken again at once
    EXPECT_EQ(m.reg(I8039_PC), 4u);
}

TEST(I8039Interrupts, TimerOverflowInterruptAndFlag) {
    Machine8039 m;
    m.poke(7, {0x00});
    // MOV A,#0xFF; MOV T,A; EN TCNTI; STRT T; then NOPs.
    m.load(0x100, {0x23, 0xFF, 0x62, 0x25, 0x55});
    m.steps(4);
    int32_t cycles = 0;
    while (m.reg(I8039_PC) >= 0x100) cycles += m.step();
    // STRT T's own cycle is the first of the 32: 31 NOPs, the call, the NOP at 7.
    EXPECT_EQ(cycles, 31 + 2 + 1);
    EXPECT_EQ(m.reg(I8039_PC), 8u);
    EXPECT_EQ(m.reg(-2) & 0xFFF, 0x124u);
    // JTF sees the flag and clears it.
    m.load(0x200, {0x16, 0x40, 0x16, 0x40});
    m.step();
    EXPECT_EQ(m.reg(I8039_PC), 0x240u);
    m.load(0x200, {});
    m.step();
    EXPECT_EQ(m.reg(I8039_PC), 0x202u);
}

TEST(I8039Interrupts, OverflowWaitsAndBothPendingTakeTurns) {
    Machine8039 m;
    m.poke(3, {0x00, 0x93});  // NOP; RETR
    m.poke(7, {0x00, 0x93});
    // Timer at 0xFF, running, interrupts off: the overflow waits.
    m.load(0x100, {0x23, 0xFF, 0x62, 0x55});
    m.steps(3);
    m.steps(40);
    EXPECT_GE(m.reg(I8039_PC), 0x100u);
    // The external line rises too; EN TCNTI and EN I: external first, then
    // the timer after RETR.
    m.raise();
    I8039Context ctx;
    m.cpu->get_context(&ctx);
    ctx.xirq_en = ctx.tirq_en = 1;
    m.cpu->set_context(&ctx);
    m.load(0x200, {0x00, 0x00});
    m.step();  // the external interrupt and the NOP at 3
    EXPECT_EQ(m.reg(I8039_PC), 4u);
    m.step();  // RETR
    EXPECT_EQ(m.reg(I8039_PC), 0x200u);
    m.step();  // the waiting timer interrupt
    EXPECT_EQ(m.reg(I8039_PC), 8u);
    // DIS TCNTI drops a waiting overflow.
    Machine8039 n;
    n.poke(7, {0x00});
    n.load(0x100, {0x23, 0xFF, 0x62, 0x55});
    n.steps(3 + 40);
    n.load(0x200, {0x35, 0x25, 0x00, 0x00});
    n.steps(4);
    EXPECT_EQ(n.reg(I8039_PC), 0x204u);
}

TEST(I8039Interrupts, BankBitInsideARoutine) {
    Machine8039 m;
    m.poke(3, {0xF5, 0x93});  // SEL MB1; RETR
    m.load(0x100, {0x05, 0x00, 0x04, 0x50});
    m.step();
    m.raise();
    m.step();                 // the call to 3 and SEL MB1
    I8039Context ctx;
    m.cpu->get_context(&ctx);
    EXPECT_EQ(ctx.a11, 0);
    EXPECT_EQ(ctx.a11_latch, 0x800);
    m.step();                 // RETR
    m.step();                 // NOP
    m.step();                 // JMP 0x050 in bank 1
    EXPECT_EQ(m.reg(I8039_PC), 0x850u);
}

TEST(I8039Interrupts, EntryFromBank1PushesBit11AndRetrReturnsThere) {
    Machine8039 m;
    m.poke(3, {0x00, 0x93});              // NOP; RETR
    m.load(0x100, {0xF5, 0x24, 0x00});    // SEL MB1; JMP 0x100 of bank 1
    m.poke(0x900, {0x05, 0x00});          // EN I; NOP
    m.steps(3);
    m.raise();
    EXPECT_EQ(m.step(), 2 + 1);           // the call to 3 in bank 0, then the NOP
    EXPECT_EQ(m.reg(I8039_PC), 4u);
    EXPECT_EQ(m.reg(-2), 0x0901u);
    m.step();                             // RETR
    EXPECT_EQ(m.reg(I8039_PC), 0x901u);
    I8039Context ctx;
    m.cpu->get_context(&ctx);
    EXPECT_EQ(ctx.a11, 0x800) << "JMP and CALL use bank 1 again";
}

TEST(I8039Interrupts, CounterOverflowTakesTheTimerVector) {
    Machine8039 m;
    m.poke(7, {0x00});
    i8039test::values[I8039_T1] = 1;
    // MOV A,#0xFF; MOV T,A; EN TCNTI; STRT CNT; NOPs
    m.load(0x100, {0x23, 0xFF, 0x62, 0x25, 0x45, 0x00, 0x00});
    m.steps(4);
    i8039test::values[I8039_T1] = 0;  // the falling edge wraps the counter
    m.step();
    EXPECT_EQ(m.step(), 2 + 1);
    EXPECT_EQ(m.reg(I8039_PC), 8u);
    EXPECT_EQ(m.reg(-2) & 0xFFF, 0x106u);
    I8039Context ctx;
    m.cpu->get_context(&ctx);
    EXPECT_EQ(ctx.timer_flag, 1);
}

TEST(I8039Timer, EventCounterCountsFallingEdgesOfT1) {
    Machine8039 m;
    i8039test::values[I8039_T1] = 1;
    m.load(0x100, {0x27, 0x62, 0x45, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // CLR A; MOV T,A; STRT CNT; NOPs
    m.steps(3);
    i8039test::values[I8039_T1] = 0;  // falling: counts
    m.step();
    i8039test::values[I8039_T1] = 1;  // rising: does not
    m.step();
    i8039test::values[I8039_T1] = 0;
    m.step();
    m.step();
    EXPECT_EQ(m.reg(I8039_A), 0u);
    m.load(0x200, {0x42});  // MOV A,T
    m.step();
    EXPECT_EQ(m.reg(I8039_A), 2u);

    // Waiting in a jump to itself while counting: T1 falls every 100 cycles
    // and no edge is skipped.
    Machine8039 w;
    i8039test::t1_period = 100;
    w.load(0x000, {0x27, 0x62, 0x45, 0x04, 0x03});  // CLR A; MOV T,A; STRT CNT; JMP 003
    w.run(1003);
    I8039Context ctx;
    w.cpu->get_context(&ctx);
    EXPECT_EQ(ctx.timer, 10);
}

TEST(I8039Loop, IdleJumpSkipsToTheNextOverflow) {
    // A JMP to itself in page 0 ends the slice at once; the same loop in
    // page 1 runs jump by jump. Both use the whole slice.
    for (uint8_t jmp : {0x04, 0x24}) {
        Machine8039 m;
        uint16_t at = jmp == 0x04 ? 0x020 : 0x120;
        m.load(at, {jmp, 0x20});
        EXPECT_EQ(m.run(5000), 5000);
        EXPECT_EQ(m.reg(I8039_PC), at);
    }
    // With the timer running, the skip stops at the overflow, so the timer
    // interrupt comes at the same machine cycle either way: the 16 x 32
    // cycles from STRT T (cycle 4, which counts) end inside the jump that
    // ends at cycle 517; then 2 for the call and 2 for the OUTL at 7.
    for (uint8_t jmp : {0x04, 0x24}) {
        SCOPED_TRACE(jmp);
        Machine8039 m;
        m.poke(7, {0x39, 0x93});  // OUTL P1,A; RETR
        uint16_t page = jmp == 0x04 ? 0x000 : 0x100;
        // MOV A,#0xF0; MOV T,A; EN TCNTI; STRT T; loop: JMP loop
        m.load(uint16_t(page + 0x40), {0x23, 0xF0, 0x62, 0x25, 0x55, jmp, 0x45});
        m.run(1000);
        ASSERT_FALSE(i8039test::writes.empty());
        EXPECT_EQ(i8039test::writes[0].port, I8039_P1);
        EXPECT_EQ(i8039test::writes[0].cycle, 517 + 2 + 2);
    }
}

// ---------------------------------------------------------------------------
// Rows and reset.

TEST(I8039Rows, FourNamesOneCore) {
    struct Row {
        uint32_t type;
        const char* name;
    };
    for (const Row& r : {Row{CPU_I8035, "I8035"}, Row{CPU_I8039, "I8039"}, Row{CPU_I8048, "I8048"},
                         Row{CPU_N7751, "N7751"}}) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(name_of_cpu_type(r.type), r.name);
        Machine8039 m(r.type);
        EXPECT_EQ(m.reg(I8039_PSW), 0x08u);
        m.load(0x100, {0x03, 0x01, 0x57});
        m.set(I8039_A, 0x09);
        EXPECT_EQ(m.step() + m.step(), 3);
        EXPECT_EQ(m.reg(I8039_A), 0x10u);
        EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "....?...");
    }
}

}  // namespace
