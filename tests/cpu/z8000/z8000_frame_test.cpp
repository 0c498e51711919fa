// The Z8002 frame: reset, the line inputs and the FCW enables, the interrupt
// entry and its program status area, halt, IRET, describe and the context
// swap between two CPUs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/z8000/z8000.h"
#include "z8000_machine.h"

namespace {

using z8ktest::Z8000Machine;

int32_t ack_value[2];
int32_t ack(int32_t line) { return ack_value[line & 1]; }

// System mode at 0x0100 with a page of NOPs, PSAP 0x1000, system stack at
// 0x8000, normal stack at 0x9000. Handlers: NVI 0x2000, VI vector 5 0x2400,
// NMI 0x2800; their FCWs are system mode with both line enables clear.
struct Frame : ::testing::Test {
    Z8000Machine m;
    void SetUp() override {
        ack_value[0] = ack_value[1] = 0;
        for (uint16_t a = 0x0100; a < 0x0200; a += 2) m.poke16(a, 0x8D07);
        for (uint16_t a = 0x2000; a < 0x3000; a += 2) m.poke16(a, 0x8D07);
        m.words(0x1014, {0x4000, 0x2800});          // NMI
        m.words(0x1018, {0x4000, 0x2000});          // NVI
        m.words(0x101C, {0x4000});                  // VI FCW
        m.words(0x1028, {0x2400});                  // VI vector 5
        m.reset(0x4000, 0x0100);
        m.cpu->set_irq_callback(ack);
        z8000_state.psap = 0x1000;
        z8000_state.regs[15] = 0x8000;
        z8000_state.nsp = 0x9000;
    }
    void TearDown() override {
        m.cpu->set_irq_line(0, 0);
        m.cpu->set_irq_line(1, 0);
        m.cpu->set_nmi_line(0);
    }
    Z8000Context& s() { return z8000_state; }
};

TEST_F(Frame, ResetLoadsFcwAndPcFromTheLowWords) {
    m.poke16(2, 0x5800);
    m.poke16(4, 0x0456);
    z8000_state.irqr = 0x0800;
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(Z8000_FCW), 0x5800u);
    EXPECT_EQ(m.reg(Z8000_PC), 0x0456u);
    for (int32_t r : {Z8000_R15, Z8000_NSP, Z8000_PSAP, Z8000_IRQR, Z8000_IRQS, Z8000_IRQV}) EXPECT_EQ(m.reg(r), 0u) << r;
    EXPECT_EQ(z8000_state.irq_callback, nullptr);
}

TEST_F(Frame, NviEnableAndLineAreLevels) {
    m.cpu->set_irq_line(0, 1);  // bit 11 clear
    EXPECT_EQ(s().irqr, 0);
    z8000_set_fcw(0x4000 | Z8000_F_VIE);  // the other enable
    EXPECT_EQ(s().irqr, 0);
    z8000_set_fcw(0x4000 | Z8000_F_NVIE);
    EXPECT_EQ(s().irqr, Z8000_REQ_NVI);
    m.cpu->set_irq_line(0, 0);  // withdrawn with the enable set
    EXPECT_EQ(s().irqr, 0);
    m.cpu->set_irq_line(1, 1);  // VI disabled
    EXPECT_EQ(s().irqr, 0);
}

TEST_F(Frame, NviFromNormalModeSwapsStacksAndStacksTheStatus) {
    s().fcw = 0x0800;  // normal mode, NVI enabled; R15 is the normal stack
    s().regs[15] = 0x9000;
    s().nsp = 0x8000;
    m.cpu->set_irq_line(0, 1);
    m.step();
    EXPECT_EQ(s().regs[15], 0x8000 - 6);
    EXPECT_EQ(s().nsp, 0x9000);
    EXPECT_EQ(m.peek16(0x7FFE), 0x0100);  // PC
    EXPECT_EQ(m.peek16(0x7FFC), 0x0800);  // FCW
    EXPECT_EQ(m.peek16(0x7FFA), 0x0800);  // request word
    EXPECT_EQ(s().irqs, 0x0800);
    EXPECT_EQ(s().fcw, 0x4000);
    EXPECT_EQ(s().pc, 0x2002);  // one NOP of the routine ran
}

TEST_F(Frame, ViTakesItsFcwAtPsapPlus28AndPcByVector) {
    s().fcw = 0x4000 | Z8000_F_VIE;
    m.words(0x101C, {0x4010});
    ack_value[1] = 0x0405;
    m.cpu->set_irq_line(1, 1);
    m.step();
    EXPECT_EQ(m.peek16(0x7FFA), 0x0405);
    EXPECT_EQ(s().fcw, 0x4010);
    EXPECT_EQ(s().pc, 0x2402);
}

TEST_F(Frame, NmiLeavesAPendingNviForWhenItsEnableLetsItIn) {
    s().fcw = 0x4000 | Z8000_F_NVIE;
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_nmi_line(1);
    m.step();
    EXPECT_EQ(s().pc, 0x2802);  // in the NMI routine, NVI disabled by its FCW
    EXPECT_EQ(s().irqr & Z8000_REQ_NVI, Z8000_REQ_NVI);
    m.step();
    EXPECT_EQ(s().pc, 0x2804);
    m.poke16(0x2804, 0x7B00);  // IRET restores the enable
    m.step();
    EXPECT_EQ(s().pc, 0x0100);
    m.step();  // the NVI is taken before the next instruction
    EXPECT_EQ(s().pc, 0x2002);
    EXPECT_EQ(m.peek16(0x8000 - 2), 0x0100);
}

TEST_F(Frame, NmiIsAnEdge) {
    m.cpu->set_nmi_line(1);
    m.cpu->set_nmi_line(1);
    m.step();
    EXPECT_EQ(s().pc, 0x2802);
    EXPECT_EQ(s().irqr & Z8000_REQ_NMI, 0);
    m.step();
    EXPECT_EQ(s().pc, 0x2804);
    EXPECT_EQ(s().regs[15], 0x8000 - 6);
}

TEST_F(Frame, HaltedCoreRunsItsNviAndResumesAfterTheHalt) {
    s().fcw = 0x4000 | Z8000_F_NVIE;
    vt::Z8000Emitter main_program(0x0100);
    main_program.halt().nop();
    vt::Z8000Emitter psa(0x1018);  // the NVI entry, its routine a bare IRET
    psa.word(0x4000).address("nvi").word(0x4000).label("nvi").iret();
    ASSERT_TRUE(psa.complete());
    m.load(main_program);
    m.load(psa);
    EXPECT_EQ(m.run(100), 100);
    EXPECT_EQ(s().irqr, Z8000_REQ_HALT);
    EXPECT_EQ(m.run(50), 50);  // halted slices are spent whole
    EXPECT_EQ(s().pc, 0x0102);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);
    m.cpu->set_irq_line(0, 1);
    m.step();  // entry, then IRET
    EXPECT_EQ(m.peek16(0x101A), 0x101E);
    EXPECT_EQ(s().pc, 0x0102);
    EXPECT_EQ(s().irqr & Z8000_REQ_HALT, 0);
    m.cpu->set_irq_line(0, 0);
    m.step();
    EXPECT_EQ(s().pc, 0x0104);
    EXPECT_EQ(s().regs[15], 0x8000);
}

TEST_F(Frame, InstructionsRunWholeAndOddPcFetchesTheEvenWord) {
    s().pc = 0x0101;
    EXPECT_EQ(m.run(1), 7);  // NOP: 7 cycles for a budget of 1
    EXPECT_EQ(s().pc, 0x0103);
    m.poke16(0x0104, 0x0C00);  // no row: 4 cycles
    s().pc = 0x0104;
    EXPECT_EQ(m.step(), 4);
}

TEST_F(Frame, DescribeAndRegisterSlots) {
    s().fcw = 0x40C4;
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, CORE_TEXT_FLAGS)), ".n......CZ...H..");
    s().fcw = 0x1800;
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, CORE_TEXT_FLAGS)), "...21...........");
    s().psap = 0x1234;
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, Z8000_PSAP)), "NSP:1234");
    s().regs[10] = 0xBEEF;
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, Z8000_R0 + 10)), "R10:BEEF");
    EXPECT_EQ(std::string(m.cpu->describe(nullptr, CORE_TEXT_NAME)), "Z8002");
    s().nsp = 0x3000;
    m.poke16(0x3002, 0x5555);
    EXPECT_EQ(m.reg(-3), 0x5555u);
    s().nsp = 0xFFFF;
    EXPECT_EQ(m.reg(-2), 0u);
    char text[16];
    m.poke16(0x0100, 0x8D07);
    EXPECT_EQ(m.cpu->disassemble(text, 0x0100), 2);
    EXPECT_EQ(std::string(text), "$8D07");
}

TEST_F(Frame, TwoCpusKeepTheirStateApartThroughTheContextSwap) {
    std::vector<uint8_t> a(m.cpu->get_context(nullptr)), b(a.size());
    s().regs[3] = 0x1111;
    s().fcw = 0x4000 | Z8000_F_NVIE;
    m.cpu->set_irq_line(0, 1);
    m.cpu->get_context(a.data());
    m.reset(0x5000, 0x0180);
    s().regs[3] = 0x2222;
    m.cpu->get_context(b.data());

    m.cpu->set_context(a.data());
    EXPECT_EQ(s().regs[3], 0x1111);
    EXPECT_EQ(s().irq_state[0], 1);
    m.step();  // takes the NVI
    EXPECT_EQ(s().pc, 0x2002);
    m.cpu->get_context(a.data());

    m.cpu->set_context(b.data());
    EXPECT_EQ(s().regs[3], 0x2222);
    EXPECT_EQ(s().fcw, 0x5000);
    EXPECT_EQ(s().irq_state[0], 0);
    m.step();
    EXPECT_EQ(s().pc, 0x0182);
    m.cpu->get_context(b.data());

    m.cpu->set_context(a.data());
    EXPECT_EQ(s().pc, 0x2002);
    EXPECT_EQ(s().regs[3], 0x1111);
}

}  // namespace
