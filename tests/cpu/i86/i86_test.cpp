// The 8086 row's own behaviour beyond the single-step files: reset through
// the default 16-bit address mask, the undefined opcodes, the interrupt
// delays of STI and of segment-register loads, the level-triggered IRQ, the
// info texts and the instruction timings.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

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

// A load of any segment register by MOV or POP holds off interrupts, NMI
// included, until the next instruction has run.
TEST_F(I86Irq, SegmentRegisterLoadsDelayInterruptsByOneInstruction) {
    struct Case {
        const char* name;
        std::vector<uint8_t> load;
        bool nmi;
    };
    const Case cases[] = {
        {"POP ES", {0x07}, false},
        {"POP SS", {0x17}, false},
        {"POP DS", {0x1F}, false},
        {"MOV ES,CX", {0x8E, 0xC1}, false},
        {"MOV SS,CX", {0x8E, 0xD1}, false},
        {"MOV DS,CX", {0x8E, 0xD9}, false},
        {"POP DS, NMI", {0x1F}, true},
        {"MOV ES,CX, NMI", {0x8E, 0xC1}, true},
    };
    for (const Case& c : cases) {
        V30Machine m(CPU_I86);
        const uint32_t mask = 0xFFFFF;
        m.cpu->reset(&mask);
        m.set_vector(0x20, 0x3000, 0x0000);
        m.set_vector(2, 0x3000, 0x0000);
        m.poke(0x30000, {0x90, 0xCF});
        m.cpu->set_irq_callback(vector_20);
        m.load({});
        uint32_t at = 0x10100;
        for (uint8_t b : c.load) m.ram[at++] = b;
        m.poke(at, {0x40, 0x40});  // INC AX, INC AX
        m.set(I86_REG_FLAGS, 0x0200);
        m.set(I86_REG_CX, 0x2000);
        m.set_word(0x21000, 0x2000);  // the popped selector keeps the segments
        m.step();                     // the load
        if (c.nmi) m.cpu->set_nmi_line(1);
        else m.cpu->set_irq_line(0, 1);
        m.step();  // the INC runs first
        EXPECT_EQ(m.reg(I86_REG_CS), 0x1000u) << c.name;
        EXPECT_EQ(m.reg(I86_REG_AX), 1u) << c.name;
        m.step();  // now the interrupt
        EXPECT_EQ(m.reg(I86_REG_CS), 0x3000u) << c.name;
        EXPECT_EQ(m.word(0x20000 + m.reg(I86_REG_SP)), uint16_t(at + 1 - 0x10000)) << c.name;
    }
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

// Register access with the default 16-bit mask: the stack words stay below
// the mask (a read at mask - 1 still returns its word, a write there would
// reach past it and does nothing), and set-PC splits the linear address into
// CS and IP before any masking.
TEST(I86Row, StackWordsStayBelowTheMaskAndSetPcSplitsTheAddress) {
    V30Machine m(CPU_I86);
    m.set_segments(0x0000, 0x0000, 0x0000, 0x0000);
    m.set(I86_REG_SP, 0xFFFC);
    m.set_word(0xFFFC, 0xBEEF);
    m.set_word(0xFFFE, 0xCAFE);
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    EXPECT_EQ(m.reg(-3), 0xCAFEu) << "the word at mask - 1 is read";
    EXPECT_EQ(m.reg(-4), 0u) << "past the mask";
    EXPECT_EQ(m.reg(INT32_MIN), 0u);
    m.set(-2, 0x1111);
    EXPECT_EQ(m.word(0xFFFC), 0x1111);
    m.set(-3, 0x1234);
    m.set(INT32_MIN, 0x5678);
    EXPECT_EQ(m.word(0xFFFE), 0xCAFE) << "a write at mask - 1 does nothing";
    EXPECT_EQ(m.word(0x0000), 0x0000);

    m.set(I86_REG_SP, 0xFFFE);
    EXPECT_EQ(m.reg(-2), 0xCAFEu);
    m.set(-2, 0x1234);
    EXPECT_EQ(m.word(0xFFFE), 0xCAFE);

    m.cpu->set_pc(0x12345);
    EXPECT_EQ(m.reg(I86_REG_CS), 0x1234u);
    EXPECT_EQ(m.reg(I86_REG_IP), 5u);
    m.cpu->set_sp(0x23456);
    EXPECT_EQ(m.reg(I86_REG_SS), 0x2345u);
    EXPECT_EQ(m.reg(I86_REG_SP), 6u);
}

// AAM with a base of 0: the chip leaves the flags of a zero result before it
// takes the divide error, so the flags pushed on the stack show them.
TEST(I86Adjust, AamZeroPushesTheFlagsOfAZeroResult) {
    struct Case {
        uint16_t ax, flags_in, pushed;
    };
    const Case cases[] = {
        {0xC4C4, 0xFC43, 0xF446},  // CF, OF and DF set before
        {0x0080, 0x0895, 0xF046},  // SF, AF, PF, CF, OF before
        {0x0000, 0x0000, 0xF046},
    };
    for (const Case& c : cases) {
        V30Machine m(CPU_I86);
        const uint32_t mask = 0xFFFFF;
        m.cpu->reset(&mask);
        m.set_vector(0, 0x3000, 0x0000);
        m.load({0xD4, 0x00});
        m.set(I86_REG_AX, c.ax);
        m.set(I86_REG_FLAGS, c.flags_in);
        m.step();
        EXPECT_EQ(m.reg(I86_REG_CS), 0x3000u);
        EXPECT_EQ(m.reg(I86_REG_AX), c.ax) << "AX is unchanged";
        const uint32_t sp = 0x20000 + m.reg(I86_REG_SP);
        EXPECT_EQ(m.word(sp), 0x0102) << "return address after the instruction";
        EXPECT_EQ(m.word(sp + 4), c.pushed) << std::hex << c.ax;
    }
}

TEST(I86Info, TextsAndFlagsWord) {
    V30Machine m(CPU_I86);
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_NAME), "I86");
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_SOURCE), "cpu/i86/i86");
    m.set(I86_REG_AX, 0xBEEF);
    EXPECT_STREQ(i86_cpu_info(nullptr, I86_REG_AX), "AX:BEEF");
    m.set(I86_REG_FLAGS, 0x0ED5);
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_FLAGS), "....ODI.SZ.A.P.C");
    // A saved record is not written to, and shows its own flags, not those
    // of the CPU the core holds now.
    NecContext saved = m.context();
    saved.flags = 0x1234;
    m.set(I86_REG_FLAGS, 0x0002);
    EXPECT_STREQ(i86_cpu_info(&saved, CORE_TEXT_FLAGS), "....ODI.SZ.A.P.C");
    EXPECT_EQ(saved.flags, 0x1234);
    EXPECT_STREQ(i86_cpu_info(nullptr, CORE_TEXT_FLAGS), "................");
}

// Cycles of single instructions (the 8088's published timings; EA is the
// effective-address cost: 7 for [BX+SI], 5 for [BX], [SI] or [DI], 6 for
// [d16], 9 for [DI+d8], 11 for [BX+SI+d8], 12 for [BX+DI+d16]).
TEST(I86Cycles, InstructionTable) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        std::vector<std::pair<int32_t, uint32_t>> regs;
        int32_t cycles;
    };
    const Case cases[] = {
        {"ADD AX,BX", {0x01, 0xD8}, {}, 3},
        {"ADD [BX+SI],AX", {0x01, 0x00}, {}, 24 + 7},
        {"ADD AX,[BX+SI+d8]", {0x03, 0x40, 0x10}, {}, 13 + 11},
        {"CMP [BP+DI],AL", {0x38, 0x03}, {}, 9 + 7},
        {"ADD CX,imm16", {0x81, 0xC1, 0x34, 0x12}, {}, 4},
        {"ADD word [d16],imm16", {0x81, 0x06, 0x34, 0x12, 0x78, 0x56}, {}, 25 + 6},
        {"CMP word [BX],sx-imm8", {0x83, 0x3F, 0x05}, {}, 14 + 5},
        {"ADD byte [SI],imm8 (82)", {0x82, 0x04, 0x05}, {}, 17 + 5},
        {"INC DX", {0x42}, {}, 2},
        {"DEC word [DI]", {0xFF, 0x0D}, {}, 23 + 5},
        {"TEST CX,imm16", {0xF7, 0xC1, 0x01, 0x00}, {}, 5},
        {"TEST word [BX],imm16", {0xF7, 0x07, 0x01, 0x00}, {}, 15 + 5},
        {"INC CX (FF /0)", {0xFF, 0xC1}, {}, 3},
        {"MOV AX,[d16]", {0xA1, 0x34, 0x12}, {}, 14},
        {"MOV [d16],AX", {0xA3, 0x34, 0x12}, {}, 14},
        {"MOV byte [DI+d8],imm8", {0xC6, 0x45, 0x10, 0xAA}, {}, 10 + 9},
        {"MOV [BX+DI+d16],CX", {0x89, 0x89, 0x34, 0x12}, {}, 13 + 12},
        {"ES: MOV AL,[BX]", {0x26, 0x8A, 0x07}, {}, 2 + 8 + 5},
        {"SHL AX,1", {0xD1, 0xE0}, {}, 2},
        {"SHL AX,CL (CL 1)", {0xD3, 0xE0}, {{I86_REG_CX, 1}}, 8 + 4},
        {"SHL AX,CL (CL 0)", {0xD3, 0xE0}, {{I86_REG_CX, 0}}, 8},
        {"SHL byte [SI],1", {0xD0, 0x24}, {}, 15 + 5},
        {"SHR word [SI],CL (CL 3)", {0xD3, 0x2C}, {{I86_REG_CX, 3}}, 28 + 5 + 12},
        {"REP MOVSB x3", {0xF3, 0xA4}, {{I86_REG_CX, 3}}, 9 + 3 * 17},
        {"REP MOVSW x3", {0xF3, 0xA5}, {{I86_REG_CX, 3}}, 9 + 3 * 25},
        {"REP STOSW x4", {0xF3, 0xAB}, {{I86_REG_CX, 4}}, 9 + 4 * 14},
        {"REP LODSB x2", {0xF3, 0xAC}, {{I86_REG_CX, 2}}, 9 + 2 * 13},
        {"REPE CMPSW x2 (equal)", {0xF3, 0xA7}, {{I86_REG_CX, 2}}, 9 + 2 * 30},
        {"REPE CMPSB x0", {0xF3, 0xA6}, {{I86_REG_CX, 0}}, 9},
        {"SCASW", {0xAF}, {}, 19},
        {"JZ taken", {0x74, 0x02}, {{I86_REG_FLAGS, 0x0040}}, 16},
        {"JZ not taken", {0x74, 0x02}, {{I86_REG_FLAGS, 0x0000}}, 4},
        {"LOOP taken", {0xE2, 0xFE}, {{I86_REG_CX, 2}}, 17},
        {"LOOP not taken", {0xE2, 0xFE}, {{I86_REG_CX, 1}}, 5},
        {"CALL rel16", {0xE8, 0x00, 0x00}, {}, 23},
        {"RET", {0xC3}, {}, 20},
        {"CALL word [BX]", {0xFF, 0x17}, {}, 29 + 5},
        {"JMP word [BX]", {0xFF, 0x27}, {}, 22 + 5},
        {"JMP far [BX]", {0xFF, 0x2F}, {}, 32 + 5},
        {"PUSH AX", {0x50}, {}, 15},
        {"POP AX", {0x58}, {}, 12},
        {"PUSH CX (FF /6)", {0xFF, 0xF1}, {}, 15},
        {"MUL BL", {0xF6, 0xE3}, {}, 77},
        {"MUL word [BX]", {0xF7, 0x27}, {}, 139 + 5},
        {"IDIV CX", {0xF7, 0xF9}, {{I86_REG_AX, 100}, {I86_REG_CX, 3}}, 180},
        {"DIV BL by 0, then interrupt 0", {0xF6, 0xF3}, {}, 90 + 56},
        {"INT 21h", {0xCD, 0x21}, {}, 15 + 56},
        {"IRET", {0xCF}, {}, 44},
        {"AAM 10", {0xD4, 0x0A}, {}, 83},
        {"AAD 10", {0xD5, 0x0A}, {}, 60},
    };
    for (const Case& c : cases) {
        V30Machine m(CPU_I86);
        const uint32_t mask = 0xFFFFF;
        m.cpu->reset(&mask);
        m.load({});
        for (size_t i = 0; i < c.code.size(); i++) m.ram[0x10100 + i] = c.code[i];
        for (const auto& [reg, value] : c.regs) m.set(reg, value);
        EXPECT_EQ(m.step(), c.cycles) << c.name;
    }
}

// The V30 row keeps its own timings.
TEST(I86Cycles, V30RowUnchanged) {
    V30Machine m(CPU_V30);
    m.load({0xF3, 0xA5});  // REP MOVSW x3: 66 a word less 1
    m.set(NEC_REG_CW, 3);
    EXPECT_EQ(m.step(), 9 + 3 * 65);
}

}  // namespace
