// What the staged single-step files never reach: the privileged instructions
// in user mode, trace, STOP with and without an allowed pending level,
// division by zero, and the 68010 model's RTE with its format word.
#include <gtest/gtest.h>

#include "cpu/m68000/m68000.h"
#include "m68000_machine.h"
#include "support/m68000_emitter.h"

using m68ktest::M68kMachine;
using E = vt::M68kEmitter;

namespace {

constexpr uint32_t ISP = 0x8000;
constexpr uint32_t CODE = 0x1000;
constexpr uint32_t HANDLER = 0x2000;

// A machine with vectors 2-63 all leading to HANDLER (a NOP there), reset
// into supervisor mode with mask 7 at CODE.
struct System : ::testing::Test {
    M68kMachine m;
    explicit System(uint32_t cpu_type = CPU_M68000) : m(cpu_type) {}
    void SetUp() override {
        for (uint32_t v = 2; v < 64; v++) m.poke32(v * 4, HANDLER);
        m.words(HANDLER, {0x4E71});
        m.reset(ISP, CODE);
    }
    void load(const E& e) { m.load(e.origin(), e.image()); }
    // Starts again at CODE after the program is in memory (a fresh prefetch),
    // without the reset's own cycles.
    void boot() {
        m.reset(ISP, CODE);
        m68000_state.irq_cycles = 0;
    }
    uint32_t sp() const { return m.reg(M68K_A7); }
    // The frame on the supervisor stack: SR, then PC.
    uint16_t stacked_sr() const { return m.peek16(sp()); }
    uint32_t stacked_pc() const { return m.peek32(sp() + 2); }
};

TEST_F(System, PrivilegedInstructionsInUserModeTakeVector8AtTheirOwnAddress) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
    } cases[] = {
        {"MOVE #,SR", {0x46FC, 0x2000}}, {"MOVE D0,SR", {0x46C0}},     {"ANDI #,SR", {0x027C, 0xFFFF}},
        {"EORI #,SR", {0x0A7C, 0x0000}}, {"ORI #,SR", {0x007C, 0x0000}}, {"MOVE A0,USP", {0x4E60}},
        {"MOVE USP,A0", {0x4E68}},       {"RTE", {0x4E73}},            {"STOP", {0x4E72, 0x2000}},
        {"RESET", {0x4E70}},
    };
    for (const Case& c : cases) {
        m.words(CODE, c.words);
        m.set(M68K_PC, CODE);
        m.set(M68K_ISP, ISP);
        m.set(M68K_SR, 0x001F);  // user mode, every flag set
        m.set(M68K_USP, 0x4000);
        m.set(M68K_A0, 0x1234);
        EXPECT_EQ(m.step(), 34) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), HANDLER) << c.what;
        EXPECT_EQ(m.reg(M68K_SR), 0x201Fu) << c.what;  // supervisor, flags kept, mask unchanged
        EXPECT_EQ(sp(), ISP - 6) << c.what;
        EXPECT_EQ(stacked_pc(), CODE) << c.what;
        EXPECT_EQ(stacked_sr(), 0x001F) << c.what;
        EXPECT_EQ(m.reg(M68K_USP), 0x4000u) << c.what;
        EXPECT_EQ(m.reg(M68K_A0), 0x1234u) << c.what;
        EXPECT_EQ(m68000_state.stop_flag, 0u) << c.what;
    }
    // MOVE from SR is not privileged on the 68000.
    m.words(CODE, {0x40C0});
    m.set(M68K_PC, CODE);
    m.set(M68K_SR, 0x0015);
    EXPECT_EQ(m.step(), 6);
    EXPECT_EQ(m.reg(M68K_D0) & 0xFFFF, 0x0015u);
}

// The trace handler counts in D7 and returns.
struct Trace : System {
    void SetUp() override {
        System::SetUp();
        m.poke32(9 * 4, 0x3000);
        E h(0x3000);
        h.addq(E::L, 1, E::d(7));
        h.rte();
        load(h);
    }
};

TEST_F(Trace, EachInstructionStartedWithT1IsFollowedByVector9) {
    E e(CODE);
    e.move_to_sr(0xA700);  // sets T1: not itself traced
    e.moveq(1, 0);         // traced
    e.trap(0);             // traced after the trap's own exception
    e.illegal();           // not traced
    load(e);
    boot();
    EXPECT_EQ(m.step(), 16);
    EXPECT_EQ(m.reg(M68K_PC), CODE + 4);
    EXPECT_EQ(m.step(), 4 + 34);
    EXPECT_EQ(m.reg(M68K_PC), 0x3000u);
    EXPECT_EQ(stacked_pc(), CODE + 6);
    EXPECT_EQ(stacked_sr(), 0xA700);
    EXPECT_EQ(m.step() + m.step(), 8 + 20);  // the handler, untraced; RTE restores T1
    EXPECT_EQ(m.reg(M68K_PC), CODE + 6);
    EXPECT_EQ(m.step(), 34 + 34);  // TRAP, then trace with the trap handler's address
    EXPECT_EQ(m.reg(M68K_PC), 0x3000u);
    EXPECT_EQ(stacked_pc(), HANDLER);
    EXPECT_EQ(stacked_sr(), 0x2700);  // T1 cleared by the trap's entry
    m.set(M68K_PC, CODE + 8);
    m.set(M68K_SR, 0xA700);
    uint32_t traced = m.reg(M68K_D0 + 7);
    EXPECT_EQ(m.step(), 34);  // ILLEGAL: vector 4 only
    EXPECT_EQ(m.reg(M68K_PC), HANDLER);
    EXPECT_EQ(stacked_pc(), CODE + 8);
    EXPECT_EQ(m.reg(M68K_D0 + 7), traced);
}

TEST_F(Trace, TracingThatStartsAndEndsInsideASliceKeepsItsCycles) {
    E e(CODE);
    e.move_to_sr(0xA700);  // 16
    e.moveq(1, 0);         // 4 + trace 34 + handler 28
    e.move_to_sr(0x2700);  // 16 + trace 34 + handler 28
    e.moveq(2, 1);         // 4, untraced
    e.moveq(3, 2);
    load(e);
    boot();
    m.set(M68K_D0 + 7, 0);
    m.set(M68K_D0 + 2, 0);
    EXPECT_EQ(m.run(164), 164);
    EXPECT_EQ(m.reg(M68K_D0 + 7), 2u);
    EXPECT_EQ(m.reg(M68K_D0 + 1), 2u);
    EXPECT_EQ(m.reg(M68K_D0 + 2), 0u);
    EXPECT_EQ(m.reg(M68K_PC), CODE + 12);
    EXPECT_EQ(m.reg(M68K_SR), 0x2700u);
}

// A traced instruction whose SR write lets a pending level through: trace
// comes before the interrupt, so the trace frame (the program's SR and next
// address) goes on first and the interrupt is taken before the trace
// routine's first instruction, stacking that routine's address. A traced
// STOP loads SR, is traced and never stops.
TEST_F(Trace, AnInterruptItsSrWriteAllowsIsTakenAfterTheTrace) {
    struct Case {
        const char* what;
        uint16_t op;
    } cases[] = {{"MOVE #,SR", 0x46FC}, {"STOP #", 0x4E72}};
    for (const Case& c : cases) {
        m.words(CODE, {0x46FC, 0xA700, c.op, 0xA000, 0x4E71});  // T1 on, then the mask lowered to 0
        boot();
        m.step();
        m68000_core_raise_level(3);  // pending under mask 7
        int cycles = m.step();
        EXPECT_EQ(cycles, (c.op == 0x4E72 ? 4 : 16) + 34 + 44) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), HANDLER) << c.what;  // autovector 27
        EXPECT_EQ(m.reg(M68K_SR), 0x2300u) << c.what;
        EXPECT_EQ(stacked_pc(), 0x3000u) << c.what;  // the trace routine, not yet run
        EXPECT_EQ(stacked_sr(), 0x2000) << c.what;
        EXPECT_EQ(m.peek32(sp() + 8), CODE + 8) << c.what;  // the trace frame below
        EXPECT_EQ(m.peek16(sp() + 6), 0xA000) << c.what;
        EXPECT_EQ(sp(), ISP - 12) << c.what;
        EXPECT_EQ(m68000_state.stop_flag, 0u) << c.what;
        m68000_core_clear_level();
    }
}

TEST_F(Trace, StopThatSetsT1StaysStoppedForTheWholeSlice) {
    m.words(CODE, {0x4E72, 0xA000, 0x4E71});  // STOP #$A000
    boot();
    m.set(M68K_D0 + 7, 0);
    EXPECT_EQ(m.run(500), 500);
    EXPECT_EQ(m68000_state.stop_flag, 1u);
    EXPECT_EQ(m.reg(M68K_PC), CODE + 4);
    EXPECT_EQ(m.reg(M68K_D0 + 7), 0u);
}

TEST_F(System, StopWaitsForALevelItsMaskAllows) {
    m.words(CODE, {0x4E72, 0x2200, 0x4E71});  // STOP #$2200
    boot();
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(m68000_state.stop_flag, 1u);
    EXPECT_EQ(m.reg(M68K_PC), CODE + 4);
    EXPECT_EQ(m.run(1000), 1000);  // stopped: the whole budget, nothing run
    EXPECT_EQ(m.reg(M68K_PC), CODE + 4);
    m68000_core_raise_level(2);  // masked
    EXPECT_EQ(m68000_state.stop_flag, 1u);
    m68000_core_raise_level(3);
    EXPECT_EQ(m68000_state.stop_flag, 0u);
    EXPECT_EQ(m.reg(M68K_PC), HANDLER);
    EXPECT_EQ(stacked_pc(), CODE + 4);
    EXPECT_EQ(stacked_sr(), 0x2200);
    EXPECT_EQ(m.reg(M68K_SR), 0x2300u);
}

TEST_F(System, StopWithAnAllowedPendingLevelTakesItAtOnce) {
    m.words(CODE, {0x4E72, 0x2000, 0x4E71});  // STOP #$2000
    boot();
    m68000_core_raise_level(4);               // pending under mask 7
    EXPECT_EQ(m.reg(M68K_PC), CODE);
    EXPECT_EQ(m.step(), 4 + 44);
    EXPECT_EQ(m68000_state.stop_flag, 0u);
    EXPECT_EQ(m.reg(M68K_PC), HANDLER);
    EXPECT_EQ(stacked_pc(), CODE + 4);  // the address after STOP
    EXPECT_EQ(stacked_sr(), 0x2000);
    EXPECT_EQ(m.reg(M68K_SR), 0x2400u);
    EXPECT_EQ(m.step(), 4);  // the routine runs: not stopped
}

TEST_F(System, DivisionByZeroTakesVector5AfterTheInstruction) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        int cycles;
        uint32_t next;
    } cases[] = {
        {"DIVU #0,D0", {0x80FC, 0x0000}, 38 + 4, CODE + 4},
        {"DIVS D1,D0", {0x81C1}, 38, CODE + 2},
        {"DIVU (A0),D0", {0x80D0}, 38 + 4, CODE + 2},
        {"DIVS abs.L,D0", {0x81F9, 0x0000, 0x5000}, 38 + 12, CODE + 6},
    };
    for (const Case& c : cases) {
        m.words(CODE, c.words);
        m.set(M68K_PC, CODE);
        m.set(M68K_ISP, ISP);
        m.set(M68K_SR, 0x2711);  // X and C set
        m.set(M68K_D0, 0x12345678);
        m.set(M68K_D0 + 1, 0xFFFF0000);  // a zero low word
        m.set(M68K_A0, 0x5000);
        m.poke16(0x5000, 0);
        EXPECT_EQ(m.step(), c.cycles) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), HANDLER) << c.what;
        EXPECT_EQ(stacked_pc(), c.next) << c.what;
        EXPECT_EQ(stacked_sr() & 0x11, 0x10) << c.what;  // C cleared, X kept
        EXPECT_EQ(m.reg(M68K_D0), 0x12345678u) << c.what;
    }
}

// The 68010 model stacks a format word, and RTE reads it back.
struct System010 : System {
    System010() : System(CPU_M68010) {}
};

TEST_F(System010, RtePopsFormat0AndTakesVector14OnAnyOtherFormat) {
    m.words(CODE, {0x4E73});
    m.poke32(14 * 4, 0x3000);
    boot();
    // Format 0: SR, PC and the format word are popped (8 bytes).
    m.set(M68K_ISP, ISP - 8);
    m.poke16(ISP - 8, 0x0004);  // user mode, Z
    m.poke32(ISP - 6, 0x1800);
    m.poke16(ISP - 2, 0x0000 | 24 * 4);
    m.set(M68K_USP, 0x4000);
    EXPECT_EQ(m.step(), 24);
    EXPECT_EQ(m.reg(M68K_PC), 0x1800u);
    EXPECT_EQ(m.reg(M68K_SR), 0x0004u);
    EXPECT_EQ(m.reg(M68K_A7), 0x4000u);
    EXPECT_EQ(m.reg(M68K_ISP), ISP);
    // Format 8 (a bus-error frame the core never stacks): format error,
    // with the RTE's own address stacked in a format-0 frame of its own.
    m.set(M68K_PC, CODE);
    m.set(M68K_SR, 0x2700);
    m.set(M68K_ISP, ISP - 8);
    m.poke16(ISP - 8, 0x0004);
    m.poke32(ISP - 6, 0x1800);
    m.poke16(ISP - 2, 0x8000 | 2 * 4);
    EXPECT_EQ(m.step(), 38);  // the 68010's total, the format word included
    EXPECT_EQ(m.reg(M68K_PC), 0x3000u);
    EXPECT_EQ(sp(), ISP - 16);
    EXPECT_EQ(stacked_sr(), 0x2700);
    EXPECT_EQ(stacked_pc(), CODE);
    EXPECT_EQ(m.peek16(sp() + 6), 14 * 4);
}

}  // namespace
