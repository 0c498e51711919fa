// The 8086 row's own behaviour beyond the single-step files: reset through
// the default 16-bit address mask, the undefined opcodes, STI's delay, the
// level-triggered IRQ and the info texts.
#include <gtest/gtest.h>

#include <string>

#include "cpu/i86/i86.h"
#include "cpu/nec/nec_machine.h"

namespace {

using nectest::V30Machine;

TEST(I86Reset, DefaultMaskFoldsEveryAddressIntoSixtyFourKiB) {
    V30Machine m(CPU_I86);  // reset without a parameter
    // MOV AX,[0xFFFF] with DS = 0x1000: both bytes fold into 0x0000-0xFFFF.
    m.poke(0xFFF0, {0xA1, 0xFF, 0xFF});
    m.poke(0xFFFF, {0x34});
    m.poke(0x0000, {0x12});
    NecContext c = m.context();
    c.sreg[NEC_DS] = 0x1000;
    m.cpu->set_context(&c);
    m.step();
    EXPECT_EQ(m.reg(I86_REG_AX), 0x1234u);
    EXPECT_EQ(m.cpu->get_pc(), 0xFFF3u);
    EXPECT_EQ(m.flags() & 0xF0D5, 0x0000) << "all flags clear after reset";
}

TEST(I86Reset, GivenMaskIsUsed) {
    V30Machine m(CPU_I86);
    const uint32_t mask = 0xFFFFF;
    m.cpu->reset(&mask);
    m.poke(0xFFFF0, {0xB8, 0x78, 0x56});  // MOV AX,0x5678 at the 20-bit reset address
    m.step();
    EXPECT_EQ(m.reg(I86_REG_AX), 0x5678u);
}

TEST(I86Undefined, OpcodesStepBackOntoThemselves) {
    for (uint8_t op : {0x0F, 0x63, 0x64, 0x65, 0x66, 0x67, 0xF1}) {
        V30Machine m(CPU_I86);
        const uint32_t mask = 0xFFFFF;
        m.cpu->reset(&mask);
        m.load({op, 0x90});
        EXPECT_EQ(m.step(), 10) << std::hex << int(op);
        EXPECT_EQ(m.reg(I86_REG_IP), 0x0100u) << std::hex << int(op);
    }
}

struct I86Irq : ::testing::Test {
    V30Machine m{CPU_I86};
    static int32_t vector_20(int32_t) { return 0x20; }
    void SetUp() override {
        const uint32_t mask = 0xFFFFF;
        m.cpu->reset(&mask);
        m.set_vector(0x20, 0x3000, 0x0000);
        m.poke(0x30000, {0x90, 0xCF});  // NOP, IRET
        m.cpu->set_irq_callback(vector_20);
    }
};

TEST_F(I86Irq, StiTakesEffectAfterTheNextInstruction) {
    m.load({0xFB, 0x40, 0x40});  // STI, INC AX, INC AX
    m.cpu->set_irq_line(0, 1);
    m.step();  // STI
    m.step();  // the first INC AX runs before the interrupt
    EXPECT_EQ(m.reg(I86_REG_CS), 0x1000u);
    EXPECT_EQ(m.reg(I86_REG_AX), 1u);
    m.step();  // the interrupt, then the handler's NOP
    EXPECT_EQ(m.reg(I86_REG_CS), 0x3000u);
    EXPECT_EQ(m.word(0x20000 + m.reg(I86_REG_SP)), 0x0102) << "pushed IP: after the first INC";
}

TEST_F(I86Irq, LevelStillAssertedAfterIretIsTakenAgain) {
    m.load({0xFB, 0x90, 0x90, 0x90});
    m.cpu->set_irq_line(0, 1);
    // STI and NOP (5), entry, NOP and IRET (56 + 3 + 44), then the second
    // entry and the handler's NOP start before 150 cycles are spent.
    m.run(150);
    EXPECT_EQ(m.reg(I86_REG_CS), 0x3000u) << "the line stays asserted: back in the handler";
    m.cpu->set_irq_line(0, 0);
    m.run(200);
    EXPECT_EQ(m.reg(I86_REG_CS), 0x1000u);
}

TEST(I86Info, TextsAndFlagsWord) {
    V30Machine m(CPU_I86);
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_NAME), "I86");
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_SOURCE), "cpu/i86/i86");
    m.set(I86_REG_AX, 0xBEEF);
    EXPECT_STREQ(i86_cpu_info(nullptr, I86_REG_AX), "AX:BEEF");
    m.set(I86_REG_FLAGS, 0x0ED5);
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_FLAGS), "....ODI.SZ.A.P.C");
    // A saved record is not written to.
    NecContext saved = m.context();
    saved.flags = 0x1234;
    i86_cpu_info(&saved, CORE_TEXT_FLAGS);
    EXPECT_EQ(saved.flags, 0x1234);
}

}  // namespace
