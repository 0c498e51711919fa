// The M6805 family core: instruction results with their flags, memory
// accesses and cycles; the frame (reset, stack, interrupt entry and its
// latching, registers, context, texts) and the execution loop (budgets,
// slice-ending branches, zero-cost runs, fetches in the 2 KB space).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cpu/m6805/m6805.h"
#include "cpu/m6805/m6805tables.h"
#include "m6805_machine.h"
#include "support/op_case.h"

using m6805test::Access;
using m6805test::M6805Machine;

namespace {

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

// Runs short machine-code fragments on an M6805Machine and compares registers, RAM and used cycles
// with fixed numbers. A typical test loads code at an address, sets registers, then calls step for
// a single instruction or run for a cycle budget, and reads the state back. Plain instruction
// results come from the op_cases table; the other tests set up lines, vectors and stack positions
// by hand. What the core does to the outside is collected in m6805test's shared records of
// accesses, acknowledges and stops. Register PC may hold more bits than get_pc shows, so the two
// are checked separately.
constexpr uint8_t C = M6805_CC_C, Z = M6805_CC_Z, N = M6805_CC_N, I = M6805_CC_I, H = M6805_CC_H;
constexpr uint8_t CC0 = 0xE0;  // bits 5-7 always read as 1

TEST(M6805Tables, CyclesAndUndefinedOpcodes) {
    using m6805tab::cycles;
    // Counted as well as sampled: the total fails if the predicate gains or loses an opcode that
    // the list below doesn't name.
    int undefined = 0;
    for (int op = 0; op < 256; op++) {
        if (!m6805tab::illegal(op)) continue;
        undefined++;
        // Undefined opcodes must cost 0, which is why the execution loop needs its own limit on
        // runs of them.
        EXPECT_EQ(cycles[op], 0) << op;
    }
    EXPECT_EQ(undefined, 49);
    for (int op : {0x31, 0x3B, 0x42, 0x5E, 0x82, 0x84, 0x96, 0x9E, 0xA7, 0xAC, 0xAF}) EXPECT_TRUE(m6805tab::illegal(op));
    // Pairs of opcode and cycles, picked across the instruction groups and addressing modes, such
    // as JMP extended... 0xBC at 3 and JSR ix2, 0xDD, at 9.
    const std::pair<int, int> published[] = {{0x00, 10}, {0x1F, 7}, {0x20, 4}, {0x21, 4}, {0x3F, 6}, {0x4C, 4},
                                             {0x6A, 7},  {0x7D, 6}, {0x80, 9}, {0x81, 6}, {0x83, 11}, {0x9C, 2},
                                             {0xAD, 8},  {0xB7, 5}, {0xBC, 3}, {0xCD, 8}, {0xD6, 6}, {0xDD, 9},
                                             {0xEF, 6},  {0xFC, 3}};
    for (auto [op, n] : published) EXPECT_EQ(cycles[op], n) << op;
}

// in and mem_in give the state before the code runs, out and mem_out the state expected after it.
// A case names just what it is about: NOP lists CC and PC.
struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    // Total for the whole case, not per instruction: EOR and ORA at 2 each give 4.
    int32_t cycles;
    // Has to be raised when the code holds more instructions that cost cycles. An undefined opcode
    // followed by a NOP still counts as one step.
    int steps = 1;
};

// Each case runs on an M68705 from 0x100, one slice of one cycle per step.
const OpCase op_cases[] = {
    // Read-modify-write group.
    {"NEGA of 0", {0x40}, {{M6805_A, 0x00}, {M6805_CC, CC0 | C}}, {}, {{M6805_A, 0x00}, {M6805_CC, CC0 | Z}}, {}, 4},
    {"NEGA of 0x80", {0x40}, {{M6805_A, 0x80}, {M6805_CC, CC0}}, {}, {{M6805_A, 0x80}, {M6805_CC, CC0 | N | C}}, {}, 4},
    {"COMX of 0xFF", {0x53}, {{M6805_X, 0xFF}, {M6805_CC, CC0}}, {}, {{M6805_X, 0x00}, {M6805_CC, CC0 | Z | C}}, {}, 4},
    {"LSRA of 0x81", {0x44}, {{M6805_A, 0x81}, {M6805_CC, CC0 | N}}, {}, {{M6805_A, 0x40}, {M6805_CC, CC0 | C}}, {}, 4},
    {"RORA of 0x01 with C: N is the old C", {0x46}, {{M6805_A, 0x01}, {M6805_CC, CC0 | C}}, {},
     {{M6805_A, 0x80}, {M6805_CC, CC0 | N | C}}, {}, 4},
    {"ASRA of 0x81 keeps bit 7", {0x47}, {{M6805_A, 0x81}, {M6805_CC, CC0}}, {},
     {{M6805_A, 0xC0}, {M6805_CC, CC0 | N | C}}, {}, 4},
    {"LSLA of 0x40: N is the old bit 6", {0x48}, {{M6805_A, 0x40}, {M6805_CC, CC0 | C}}, {},
     {{M6805_A, 0x80}, {M6805_CC, CC0 | N}}, {}, 4},
    {"ROLX of 0x80 with C", {0x59}, {{M6805_X, 0x80}, {M6805_CC, CC0 | C}}, {}, {{M6805_X, 0x01}, {M6805_CC, CC0 | C}},
     {}, 4},
    {"DECA of 0 keeps C", {0x4A}, {{M6805_A, 0x00}, {M6805_CC, CC0 | C | Z}}, {},
     {{M6805_A, 0xFF}, {M6805_CC, CC0 | N | C}}, {}, 4},
    {"INC direct of 0xFF", {0x3C, 0x40}, {{M6805_CC, CC0 | N}}, {{0x40, 0xFF}}, {{M6805_CC, CC0 | Z}}, {{0x40, 0x00}}, 6},
    {"TST ix of 0x80", {0x7D}, {{M6805_X, 0x40}, {M6805_CC, CC0 | Z | C}}, {{0x40, 0x80}}, {{M6805_CC, CC0 | N | C}},
     {{0x40, 0x80}}, 6},
    {"CLRA keeps C", {0x4F}, {{M6805_A, 0x80}, {M6805_CC, CC0 | N | C}}, {}, {{M6805_A, 0x00}, {M6805_CC, CC0 | Z | C}},
     {}, 4},
    {"CLR ix1 keeps a clear C", {0x6F, 0x01}, {{M6805_X, 0x40}, {M6805_CC, CC0 | N}}, {{0x41, 0x55}},
     {{M6805_CC, CC0 | Z}}, {{0x41, 0x00}}, 7},
    // Accumulator arithmetic and logic.
    {"ADD 0x08 + 0x08 sets H", {0xAB, 0x08}, {{M6805_A, 0x08}, {M6805_CC, CC0}}, {}, {{M6805_A, 0x10}, {M6805_CC, CC0 | H}},
     {}, 2},
    {"ADD 0xFF + 0x01", {0xAB, 0x01}, {{M6805_A, 0xFF}, {M6805_CC, CC0}}, {},
     {{M6805_A, 0x00}, {M6805_CC, CC0 | H | Z | C}}, {}, 2},
    {"ADC clears H and adds C", {0xA9, 0x10}, {{M6805_A, 0x6F}, {M6805_CC, CC0 | H | C}}, {},
     {{M6805_A, 0x80}, {M6805_CC, CC0 | H | N}}, {}, 2},
    {"ADD with no carries clears H and C", {0xBB, 0x40}, {{M6805_A, 0x01}, {M6805_CC, CC0 | H | C}}, {{0x40, 0x02}},
     {{M6805_A, 0x03}, {M6805_CC, CC0}}, {}, 4},
    {"SBC 0 - 0 - C", {0xA2, 0x00}, {{M6805_A, 0x00}, {M6805_CC, CC0 | C}}, {}, {{M6805_A, 0xFF}, {M6805_CC, CC0 | N | C}},
     {}, 2},
    {"SUB keeps H", {0xA0, 0x01}, {{M6805_A, 0x10}, {M6805_CC, CC0 | H}}, {}, {{M6805_A, 0x0F}, {M6805_CC, CC0 | H}}, {},
     2},
    {"CMP equal", {0xA1, 0x42}, {{M6805_A, 0x42}, {M6805_CC, CC0 | C | N}}, {}, {{M6805_A, 0x42}, {M6805_CC, CC0 | Z}},
     {}, 2},
    {"CPX borrows", {0xA3, 0x81}, {{M6805_X, 0x80}, {M6805_CC, CC0}}, {}, {{M6805_X, 0x80}, {M6805_CC, CC0 | N | C}}, {},
     2},
    {"AND keeps C", {0xA4, 0x0F}, {{M6805_A, 0xF0}, {M6805_CC, CC0 | C}}, {}, {{M6805_A, 0x00}, {M6805_CC, CC0 | Z | C}},
     {}, 2},
    {"BIT leaves A", {0xA5, 0x80}, {{M6805_A, 0xF0}, {M6805_CC, CC0}}, {}, {{M6805_A, 0xF0}, {M6805_CC, CC0 | N}}, {}, 2},
    {"EOR and ORA", {0xA8, 0xFF, 0xAA, 0x01}, {{M6805_A, 0x0F}, {M6805_CC, CC0}}, {},
     {{M6805_A, 0xF1}, {M6805_CC, CC0 | N}}, {}, 4, 2},
    {"LDX immediate 0", {0xAE, 0x00}, {{M6805_X, 0x12}, {M6805_CC, CC0 | N}}, {}, {{M6805_X, 0}, {M6805_CC, CC0 | Z}}, {},
     2},
    {"STA direct sets N", {0xB7, 0x40}, {{M6805_A, 0x90}, {M6805_CC, CC0 | Z}}, {}, {{M6805_CC, CC0 | N}}, {{0x40, 0x90}},
     5},
    {"STX ix2", {0xDF, 0x01, 0x00}, {{M6805_X, 0x20}, {M6805_CC, CC0}}, {}, {{M6805_CC, CC0}}, {{0x120, 0x20}}, 7},
    // Addressing.
    {"LDA ,X reads X", {0xF6}, {{M6805_X, 0x10}}, {{0x10, 0x77}}, {{M6805_A, 0x77}}, {}, 4},
    {"LDA extended 0x0812 reads 0x012", {0xC6, 0x08, 0x12}, {}, {{0x012, 0x5A}}, {{M6805_A, 0x5A}}, {}, 5},
    {"ix1 does not wrap to 8 bits", {0xE6, 0xFF}, {{M6805_X, 0xFF}}, {{0x1FE, 0x33}, {0x0FE, 0x44}}, {{M6805_A, 0x33}},
     {}, 5},
    {"ix2 adds X", {0xD6, 0x03, 0x00}, {{M6805_X, 0x80}}, {{0x380, 0x66}}, {{M6805_A, 0x66}}, {}, 6},
    // Transfers and control.
    {"TAX and TXA leave the flags", {0x97, 0x4C, 0x9F}, {{M6805_A, 0x80}, {M6805_X, 0x00}, {M6805_CC, CC0 | Z}}, {},
     {{M6805_A, 0x80}, {M6805_X, 0x80}, {M6805_CC, CC0 | N}}, {}, 8, 3},
    {"SEC CLC SEI CLI", {0x99, 0x9B, 0x98}, {{M6805_CC, CC0}}, {}, {{M6805_CC, CC0 | I}}, {}, 6, 3},
    {"RSP", {0x9C}, {{M6805_S, 0x65}}, {}, {{M6805_S, 0x7F}}, {}, 2},
    {"NOP", {0x9D}, {{M6805_CC, CC0 | C}}, {}, {{M6805_CC, CC0 | C}, {M6805_PC, 0x101}}, {}, 2},
    // An undefined opcode costs nothing, so the one-cycle slice goes on to the NOP.
    {"Undefined 0x42 only moves PC", {0x42, 0x9D}, {{M6805_A, 0x12}, {M6805_CC, CC0 | C}}, {},
     {{M6805_A, 0x12}, {M6805_CC, CC0 | C}, {M6805_PC, 0x102}}, {}, 2},
    {"Undefined 0x3B only moves PC", {0x3B, 0x9D}, {{M6805_X, 0x40}}, {{0x40, 0x12}}, {{M6805_PC, 0x102}},
     {{0x40, 0x12}}, 2},
    // Bit operations: BRSET and BRCLR copy the tested bit into C.
    {"BRSET3 with the bit set branches and sets C", {0x06, 0x40, 0x10}, {{M6805_CC, CC0}}, {{0x40, 0x08}},
     {{M6805_CC, CC0 | C}, {M6805_PC, 0x113}}, {}, 10},
    {"BRSET3 with the bit clear falls through and clears C", {0x06, 0x40, 0x10}, {{M6805_CC, CC0 | C}}, {{0x40, 0xF7}},
     {{M6805_CC, CC0}, {M6805_PC, 0x103}}, {}, 10},
    {"BRCLR7 with the bit clear branches back and clears C", {0x0F, 0x40, 0x80}, {{M6805_CC, CC0 | C}}, {{0x40, 0x7F}},
     {{M6805_CC, CC0}, {M6805_PC, 0x083}}, {}, 10},
    {"BRCLR0 with the bit set falls through and sets C", {0x01, 0x40, 0x05}, {{M6805_CC, CC0}}, {{0x40, 0x01}},
     {{M6805_CC, CC0 | C}, {M6805_PC, 0x103}}, {}, 10},
    {"BSET5 and BCLR0", {0x1A, 0x40, 0x11, 0x40}, {{M6805_CC, CC0 | Z}}, {{0x40, 0x01}}, {{M6805_CC, CC0 | Z}},
     {{0x40, 0x20}}, 14, 2},
    // Branches, jumps, subroutines.
    {"BRN charges 4 and never branches", {0x21, 0x10}, {}, {}, {{M6805_PC, 0x102}}, {}, 4},
    {"BRA backward", {0x20, 0x80}, {}, {}, {{M6805_PC, 0x082}}, {}, 4},
    {"JMP ix1", {0xEC, 0x10}, {{M6805_X, 0x20}}, {}, {{M6805_PC, 0x030}}, {}, 4},
    {"JSR direct pushes PC at 0x7F and 0x7E", {0xBD, 0x50}, {}, {}, {{M6805_PC, 0x050}, {M6805_S, 0x7D}},
     {{0x7F, 0x02}, {0x7E, 0x01}}, 7},
    {"BSR and RTS", {0xAD, 0x02, 0x9D, 0x9D, 0x81}, {}, {}, {{M6805_PC, 0x102}, {M6805_S, 0x7F}}, {}, 14, 2},
    {"RTS masks PC", {0x81}, {{M6805_S, 0x7D}}, {{0x7E, 0xF9}, {0x7F, 0x23}}, {{M6805_PC, 0x123}, {M6805_S, 0x7F}}, {}, 6},
    {"RTI pulls CC, A, X, PC and sets CC bits 5-7", {0x80}, {{M6805_S, 0x7A}},
     {{0x7B, 0x05}, {0x7C, 0x11}, {0x7D, 0x22}, {0x7E, 0xF9}, {0x7F, 0x23}},
     {{M6805_CC, CC0 | N | C}, {M6805_A, 0x11}, {M6805_X, 0x22}, {M6805_PC, 0x123}, {M6805_S, 0x7F}}, {}, 9},
};

TEST(M6805Ops, ResultsFlagsAndCycles) {
    for (const OpCase& t : op_cases) {
        SCOPED_TRACE(t.name);
        // A new machine for each case, so that no flag or RAM byte carries over from the one
        // before.
        M6805Machine m;
        vt::run_op_case(m, t, 0x100, t.cycles);
    }
}

TEST(M6805Ops, BranchConditions) {
    struct Case {
        uint8_t op;
        // Where possible this sets a flag the branch must ignore: 0x24 tests C, and is taken here
        // with Z set.
        uint8_t taken_with;  // CC that makes it branch
        uint8_t not_with;    // CC that makes it fall through
    };
    // 0x22 and 0x23 depend on both C and Z, so each has two rows, one per flag.
    const Case cases[] = {{0x22, 0, C},  {0x22, 0, Z},  {0x23, Z, 0},  {0x23, C, 0},  {0x24, Z, C},  {0x25, C, 0},
                          {0x26, C, Z},  {0x27, Z, C},  {0x28, C, H},  {0x29, H, 0},  {0x2A, Z, N},  {0x2B, N, 0},
                          {0x2C, 0, I},  {0x2D, I, 0}};
    for (const Case& t : cases) {
        for (bool take : {true, false}) {
            SCOPED_TRACE(testing::Message() << "opcode " << int(t.op) << (take ? " taken" : " not taken"));
            M6805Machine m;
            m.load(0x100, {t.op, 0x10});
            m.set(M6805_CC, take ? t.taken_with : t.not_with);
            // A branch costs 4 whether or not it is taken.
            EXPECT_EQ(m.step(), 4);
            // The displacement counts from the next instruction: 0x102 + 0x10 = 0x112.
            EXPECT_EQ(m.reg(M6805_PC), take ? 0x112u : 0x102u);
        }
    }
}

TEST(M6805Ops, BilAndBihFollowTheInterruptLine) {
    // M68705: IRQ line 0. HD63705: the NMI line, not IRQ1.
    for (uint32_t type : {CPU_M68705, CPU_HD63705}) {
        SCOPED_TRACE(type);
        M6805Machine m(type);
        auto bil_taken = [&] {
            m.load(0x100, {0x2E, 0x10});
            m.set(M6805_CC, I);
            m.step();
            return m.reg(M6805_PC) == 0x112;
        };
        auto bih_taken = [&] {
            m.load(0x100, {0x2F, 0x10});
            m.step();
            return m.reg(M6805_PC) == 0x112;
        };
        EXPECT_FALSE(bil_taken());
        EXPECT_TRUE(bih_taken());
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(bil_taken(), type == CPU_M68705);
        m.cpu->set_irq_line(0, 0);
        M6805Context c = m.context();
        c.nmi_state = 1;  // the line's state without a latched request
        c.pending = 0;
        m.cpu->set_context(&c);
        EXPECT_EQ(bil_taken(), type == CPU_HD63705);
        EXPECT_EQ(bih_taken(), type != CPU_HD63705);
    }
}

TEST(M6805Ops, MemoryAccessesOfEachKind) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        // Address, direction and value of each data access, in order. Opcode and operand fetches
        // don't appear in it.
        std::vector<Access> expected;
    };
    const Case cases[] = {
        {"read-modify-write reads once and writes once", {0x3C, 0x08}, {{0x08, 'r', 0x41}, {0x08, 'w', 0x42}}},
        {"TST only reads", {0x3D, 0x08}, {{0x08, 'r', 0x41}}},
        {"CLR only writes", {0x3F, 0x08}, {{0x08, 'w', 0x00}}},
        {"STA only writes", {0xB7, 0x08}, {{0x08, 'w', 0x00}}},
        {"BSET reads and writes", {0x1E, 0x08}, {{0x08, 'r', 0x41}, {0x08, 'w', 0xC1}}},
        {"BRSET reads", {0x0E, 0x08, 0x00}, {{0x08, 'r', 0x41}}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        M6805Machine m;
        // Chosen so that each write differs from the read: INC gives 0x42, and BSET7 (0x1E) gives
        // 0x41 | 0x80 = 0xC1.
        m.ram[0x08] = 0x41;
        m.load(0x100, {});
        for (size_t i = 0; i < t.code.size(); i++) m.ram[0x100 + i] = t.code[i];
        // STA stores A, so the written value has to be known: 0x00.
        m.set(M6805_A, 0);
        // The record is shared between machines, so it is emptied after the setup and just before
        // the one step under test.
        m6805test::accesses.clear();
        m.step();
        EXPECT_EQ(m6805test::accesses, t.expected);
    }
}

TEST(M6805Ops, SwiStacksTheFrameWithoutAcknowledge) {
    M6805Machine m;
    m.cpu->set_irq_callback(m6805test::record_ack);
    m.poke(0x7FC, {0x02, 0x00});
    // An address with different high and low bytes, so that swapped halves of the stacked PC would
    // show.
    m.load(0x123, {0x83});
    m.set(M6805_A, 0x11), m.set(M6805_X, 0x22), m.set(M6805_CC, C);
    EXPECT_EQ(m.step(), 11);
    EXPECT_EQ(m.reg(M6805_PC), 0x200u);
    // Five bytes were pushed: 0x7F - 5 = 0x7A.
    EXPECT_EQ(m.reg(M6805_S), 0x7Au);
    EXPECT_EQ(m.reg(M6805_CC), uint32_t(CC0 | I | C));
    const uint8_t frame[] = {uint8_t(CC0 | C), 0x11, 0x22, 0x01, 0x24};
    for (int i = 0; i < 5; i++) EXPECT_EQ(m.ram[0x7B + i], frame[i]) << i;
    // A software interrupt answers no line, so the installed callback must not be called.
    EXPECT_TRUE(m6805test::acknowledged.empty());
    // A frame that wraps: PC low at 0x62 down to CC at 0x7E.
    m.load(0x123, {0x83});
    m.set(M6805_S, 0x62);
    m.step();
    const std::pair<uint16_t, uint8_t> wrapped[] = {{0x62, 0x24}, {0x61, 0x01}, {0x60, 0x22}, {0x7F, 0x11}, {0x7E, 0xE9}};
    for (auto [a, v] : wrapped) EXPECT_EQ(m.ram[a], v) << a;
    EXPECT_EQ(m.reg(M6805_S), 0x7Du);
    // RTI pulls it back across the wrap.
    m.load(0x200, {0x80});
    m.step();
    EXPECT_EQ(m.reg(M6805_PC), 0x124u);
    EXPECT_EQ(m.reg(M6805_S), 0x62u);
    EXPECT_EQ(m.reg(M6805_A), 0x11u);
    EXPECT_EQ(m.reg(M6805_X), 0x22u);
}

// ---------------------------------------------------------------------------
// Frame.

TEST(M6805Frame, ResetReadsTheVectorInTheSpace) {
    M6805Machine m(CPU_M6805);
    m.cpu->set_irq_callback(m6805test::record_ack);
    // A value other than 0, so that the check below shows that reset clears A.
    m.set(M6805_A, 5);
    m.poke(0x7FE, {0x12, 0x34});
    m.cpu->reset(nullptr);
    // The register keeps all 16 bits of the vector, while get_pc gives the address in the 2 KB
    // space: 0x1234 & 0x7FF = 0x234.
    EXPECT_EQ(m.reg(M6805_PC), 0x1234u);
    EXPECT_EQ(m.cpu->get_pc(), 0x234u);
    EXPECT_EQ(m.reg(M6805_S), 0x7Fu);
    // The three fixed bits and I, so interrupts start out masked.
    EXPECT_EQ(m.reg(M6805_CC), 0xE8u);
    EXPECT_EQ(m.reg(M6805_A), 0u);
    EXPECT_EQ(m.reg(M6805_X), 0u);
    // Reset drops the acknowledge callback; it has to be installed again afterwards.
    EXPECT_EQ(m.context().ack_callback, nullptr);
}

TEST(M6805Frame, ResetVectorReads) {
    {
        M6805Machine m(CPU_M68705, true);
        m.cpu->reset(nullptr);
        // Exactly two reads, high byte first. Comparing the whole list catches a missing, repeated
        // or reordered read.
        EXPECT_EQ(m6805test::accesses, (std::vector<Access>{{0x7FE, 'r', 0x01}, {0x7FF, 'r', 0x00}}));
    }
    {
        M6805Machine m(CPU_HD63705, true, 0x1234);
        m.cpu->reset(nullptr);
        // This type reads the pair at 0x7FE and then the pair at 0x1FFE, each with its high byte
        // first.
        EXPECT_EQ(m6805test::accesses, (std::vector<Access>{{0x7FE, 'r', 0x12},
                                                             {0x7FF, 'r', 0x34},
                                                             {0x1FFE, 'r', 0x12},
                                                             {0x1FFF, 'r', 0x34}}));
        EXPECT_EQ(m.reg(M6805_PC), 0x1234u);
        EXPECT_EQ(m.reg(M6805_S), 0x17Fu);
    }
}

TEST(M6805Frame, StackStoresThenDecrementsAndWraps) {
    // BSR at S = 0x61: PC low at 0x61, PC high at 0x60, then S wraps to 0x7F.
    M6805Machine m;
    // The two-byte BSR at 0x123 returns to 0x125, which gives the 0x25 and 0x01 expected on the
    // stack.
    m.load(0x123, {0xAD, 0x10});
    m.set(M6805_S, 0x61);
    m.step();
    EXPECT_EQ(m.ram[0x61], 0x25);
    EXPECT_EQ(m.ram[0x60], 0x01);
    EXPECT_EQ(m.reg(M6805_S), 0x7Fu);
    // RTS at S = 0x7E pulls 0x7F, then wraps to 0x60.
    m.poke(0x7F, {0x02});
    m.poke(0x60, {0x34});
    m.load(0x135, {0x81});
    m.set(M6805_S, 0x7E);
    m.step();
    // PC high is the 0x02 at 0x7F and PC low the 0x34 at 0x60, on the other side of the wrap.
    EXPECT_EQ(m.reg(M6805_PC), 0x234u);
    EXPECT_EQ(m.reg(M6805_S), 0x60u);
}

TEST(M6805Frame, HD63705StackRange) {
    M6805Machine m(CPU_HD63705);
    m.load(0x1000, {0xAD, 0x10});
    // One byte above the bottom of this chip's stack, so the second push of the return address
    // 0x1002 lands at 0x100 and S wraps to 0x17F.
    m.set(M6805_S, 0x101);
    m.step();
    EXPECT_EQ(m.ram[0x101], 0x02);
    EXPECT_EQ(m.ram[0x100], 0x10);
    EXPECT_EQ(m.reg(M6805_S), 0x17Fu);
    m.load(0x1000, {0x9C});
    m.set(M6805_S, 0x120);
    m.step();
    EXPECT_EQ(m.reg(M6805_S), 0x17Fu);
}

TEST(M6805Frame, InterruptEntryOfTheM6805) {
    M6805Machine m(CPU_M6805);
    m.cpu->set_irq_callback(m6805test::record_ack);
    m.poke(0x7FA, {0x03, 0x00});
    m.load(0x123, {});
    m.poke(0x300, {0x9D});
    // CC of 0 clears I; without that the request would only stay latched.
    m.set(M6805_A, 0x11), m.set(M6805_X, 0x22), m.set(M6805_CC, 0);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 11 + 2);  // the entry, then the NOP at the vector
    // Interrupt entry stacks PC with bits 11-15 set: 0x123 | 0xF800 = 0xF923. SWI stacks it
    // without them. RTI masks the address, so the return still lands at 0x123.
    const uint8_t frame[] = {CC0, 0x11, 0x22, 0xF9, 0x23};
    for (int i = 0; i < 5; i++) EXPECT_EQ(m.ram[0x7B + i], frame[i]) << i;
    EXPECT_EQ(m.reg(M6805_S), 0x7Au);
    EXPECT_EQ(m.reg(M6805_PC), 0x301u);
    EXPECT_EQ(m.reg(M6805_CC), uint32_t(CC0 | I));
    // One call, with the number of the line that was taken.
    EXPECT_EQ(m6805test::acknowledged, std::vector<int32_t>{0});
    // RTI comes back to 0x123 with I clear.
    m.load(0x301, {0x80});
    m.step();
    EXPECT_EQ(m.reg(M6805_PC), 0x123u);
    EXPECT_EQ(m.reg(M6805_CC), CC0);
}

TEST(M6805Frame, RequestsLatchUntilTaken) {
    M6805Machine m;
    m.poke(0x7FA, {0x03, 0x00});
    m.poke(0x300, {0x9D, 0x9D});
    // Masked: nothing happens and nothing is charged.
    m.load(0x100, {0x9D, 0x9A, 0x9D});
    m.set(M6805_CC, I);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 1);  // the same state again: no second request
    m.cpu->set_irq_line(0, 0);  // clearing keeps the request
    // Just the NOP's 2 cycles: a masked request adds no cost.
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.reg(M6805_PC), 0x101u);
    // CLI, then the request is taken before the next instruction.
    EXPECT_EQ(m.step(), 2);
    // One step covers the entry and the first instruction of the handler, because the entry alone
    // doesn't complete a step.
    EXPECT_EQ(m.step(), 11 + 2);
    EXPECT_EQ(m.reg(M6805_PC), 0x301u);
    // Taken once: with I clear again, nothing more comes.
    m.set(M6805_CC, 0);
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.reg(M6805_PC), 0x302u);
}

TEST(M6805Frame, HD63705PriorityAndNmi) {
    struct Case {
        // The first line listed is raised first and must lose; the second must win. So the order
        // of the calls cannot be what decides.
        std::vector<int32_t> lines;
        // Vector of the winning line. Only this one is filled in, so PC shows which request was
        // taken.
        uint16_t vector;
    };
    const Case cases[] = {{{HD63705_INT_TIMER1, HD63705_INT_IRQ2}, 0x1FEC},
                          {{HD63705_INT_TIMER1, HD63705_INT_ADCONV}, 0x1FEA},
                          {{HD63705_INT_SCI, HD63705_INT_IRQ1}, 0x1FF8},
                          {{HD63705_INT_SCI, HD63705_INT_PCI}, 0x1FF0}};
    for (const Case& t : cases) {
        M6805Machine m(CPU_HD63705);
        m.poke(t.vector, {0x40, 0x00});
        m.load(0x1000, {0x9D});
        m.set(M6805_CC, 0);
        for (int32_t line : t.lines) m.cpu->set_irq_line(line, 1);
        m.poke(0x4000, {0x9D});
        m.step();
        EXPECT_EQ(m.reg(M6805_PC), 0x4001u) << t.vector;
        // pending has one bit per line number, and taking a request clears its own bit only.
        EXPECT_EQ(m.context().pending, 1u << t.lines[0]) << "the other request stays latched";
        // The frame holds PC without bits 11-15 added.
        EXPECT_EQ(m.ram[0x17E], 0x10);
    }
    // The NMI is taken with I set; the maskable request stays pending.
    M6805Machine m(CPU_HD63705);
    m.cpu->set_irq_callback(m6805test::record_ack);
    m.poke(0x1FFC, {0x50, 0x00});
    m.poke(0x5000, {0x9D});
    m.load(0x1000, {0x9D});
    m.set(M6805_CC, I);
    // Raised before the NMI and masked by I, so it must still be pending after the NMI has been
    // taken.
    m.cpu->set_irq_line(HD63705_INT_IRQ2, 1);
    m.cpu->set_nmi_line(1);
    // Entry of 11 and the NOP's 2, the same as for a maskable interrupt.
    EXPECT_EQ(m.step(), 13);
    EXPECT_EQ(m.reg(M6805_PC), 0x5001u);
    EXPECT_EQ(m.context().pending, 1u << HD63705_INT_IRQ2);
    // The NMI calls the acknowledge callback with 0.
    EXPECT_EQ(m6805test::acknowledged, std::vector<int32_t>{0});
    m.cpu->set_nmi_line(1);  // no change: no new request
    m.cpu->set_irq_line(9, 1);  // no such line
    EXPECT_EQ(m.context().pending, 1u << HD63705_INT_IRQ2);
}

TEST(M6805Frame, NmiOfTheM6805DoesNothing) {
    M6805Machine m(CPU_M6805);
    m.load(0x100, {0x9D});
    m.set(M6805_CC, 0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.context().pending, 0u);
    EXPECT_EQ(m.context().nmi_state, 0);
    // 2 cycles are the NOP alone; an interrupt entry would have added 11.
    EXPECT_EQ(m.step(), 2);
}

TEST(M6805Frame, RegistersAndContext) {
    M6805Machine m(CPU_M6805);
    // S is forced into 0x60-0x7F: 0x1FF becomes 0x7F and 0x05 becomes 0x65.
    m.cpu->set_sp(0x1FF);
    EXPECT_EQ(m.cpu->get_sp(), 0x7Fu);
    m.cpu->set_sp(0x05);
    EXPECT_EQ(m.reg(M6805_S), 0x65u);
    // set_pc masks to the 2 KB space, unlike reset, which keeps the vector's upper bits in the
    // register.
    m.cpu->set_pc(0x1234);
    EXPECT_EQ(m.reg(M6805_PC), 0x234u);
    m.set(M6805_CC, 0x0A);
    EXPECT_EQ(m.reg(M6805_CC), 0xEAu);
    for (int32_t n : {0, -1, -2, 7, 100}) EXPECT_EQ(m.reg(n), 0u) << n;
    // Stack words start at S + 1 (register -3 is the second word).
    m.set(M6805_S, 0x78);
    m.poke(0x79, {0x12, 0x34, 0x56, 0x78});
    // With S at 0x78 the first word is at 0x79 and the second at 0x7B, high byte at the lower
    // address.
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(-3, 0xABCD);
    EXPECT_EQ(m.ram[0x7B], 0xAB);
    EXPECT_EQ(m.ram[0x7C], 0xCD);
    // Now the second word would start at 0x7D + 3 = 0x80, beyond the last stack byte at 0x7F.
    m.set(M6805_S, 0x7D);
    EXPECT_EQ(m.reg(-3), 0u) << "past the top of the stack";
    // Register 6 drives IRQ line 0.
    m.set(M6805_IRQ_STATE, 1);
    EXPECT_EQ(m.context().pending, 1u);
    EXPECT_EQ(m.reg(M6805_IRQ_STATE), 1u);

    M6805Context c = m.context();
    // Out of range on purpose: set_context has to bring S into the stack area (0x12 becomes 0x72)
    // and set the fixed bits of CC.
    c.s = 0x12;
    c.cc = 0;
    m.cpu->set_context(&c);
    EXPECT_EQ(m.reg(M6805_S), 0x72u);
    EXPECT_EQ(m.reg(M6805_CC), CC0);
    m.cpu->set_context(nullptr);  // nothing
    EXPECT_EQ(m.reg(M6805_S), 0x72u);
    // With no buffer the call still returns the size of the context.
    EXPECT_EQ(m.cpu->get_context(nullptr), sizeof(M6805Context));
}

TEST(M6805Frame, InformationTexts) {
    M6805Machine m(CPU_HD63705);
    m.set(M6805_CC, 0x0A);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "???.I.Z.");
    EXPECT_STREQ(m.cpu->describe(nullptr, 2), "S:17F");
    m.cpu->set_irq_line(HD63705_INT_ADCONV, 1);
    EXPECT_STREQ(m.cpu->describe(nullptr, 9), "ADCONV:1");
    // The same text number names a different line by type: the NMI here, the IRQ on the M6805
    // below. A number that a type has no line for gives an empty text.
    EXPECT_STREQ(m.cpu->describe(nullptr, 6), "NMI:0");
    EXPECT_STREQ(cpu_type_table[CPU_M6805]->describe(nullptr, 6), "IRQ:0");
    EXPECT_STREQ(cpu_type_table[CPU_M6805]->describe(nullptr, 7), "");
    const uint32_t types[] = {CPU_M6805, CPU_M68705, CPU_HD63705};
    const char* names[] = {"M6805", "M68705", "HD63705"};
    for (int i = 0; i < 3; i++) {
        const CpuCoreOps* ops = cpu_type_table[types[i]];
        EXPECT_EQ(ops->cpu_type, types[i]);
        EXPECT_STREQ(ops->describe(nullptr, CORE_TEXT_NAME), names[i]);
        EXPECT_STREQ(ops->describe(nullptr, CORE_TEXT_SOURCE), "cpu/m6805/m6805");
        EXPECT_STREQ(ops->describe(nullptr, CORE_TEXT_FAMILY), "Motorola 6805");
        // The three types count down one shared variable, so only the CPU that is running can own
        // it.
        EXPECT_EQ(ops->icount, &m6805_cycles_left);
    }
    // A text stays valid for eight further queries.
    const char* first = m.cpu->describe(nullptr, 1);
    // A copy of the characters, since first only points at the core's text. If a later query
    // reused that buffer, the two would differ.
    std::string kept = first;
    for (int i = 0; i < 7; i++) m.cpu->describe(nullptr, 3);
    EXPECT_EQ(kept, first);
    char buffer[16];
    m.ram[0x100] = 0xA6;
    m.set_pc(0x100);
    // Returns the length, one byte, and writes that byte as hex text.
    EXPECT_EQ(m.cpu->disassemble(buffer, 0x100), 1);
    EXPECT_STREQ(buffer, "$A6");
}

// ---------------------------------------------------------------------------
// Execution loop.

TEST(M6805Loop, BudgetsAndOverrun) {
    M6805Machine m;
    // LDA ix2 at 6 cycles, then two NOPs at 2 each.
    m.load(0x100, {0xD6, 0x00, 0x00, 0x9D, 0x9D});
    EXPECT_EQ(m.run(0), 6) << "a budget of 0 still runs one instruction";
    // After the first NOP 1 cycle of 3 is left, so the second NOP still runs and the slice ends at
    // 4.
    EXPECT_EQ(m.run(3), 4) << "the last instruction may overrun";
    EXPECT_EQ(m.reg(M6805_PC), 0x105u);
}

TEST(M6805Loop, BranchesToThemselvesEndTheSlice) {
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t memory;      // the byte at 0x40
        int32_t budget;
        // A taken branch to itself uses up the whole budget and adds its own cost: 1000 + 4 for
        // BRA, 1000 + 10 for BRSET.
        int32_t used;
        uint16_t pc;
    };
    // The BNE row has a budget of 12 and uses exactly 12, three passes of 4; ending the slice
    // early would give 16. The last BRCLR0 row jumps over one NOP: 10 + 2 = 12.
    const Case cases[] = {
        {"BRA to itself", {0x20, 0xFE}, 0, 1000, 1004, 0x100},
        {"BRSET0 to itself with the bit set", {0x00, 0x40, 0xFD}, 0x01, 1000, 1010, 0x100},
        {"BRCLR0 to itself with the bit clear", {0x01, 0x40, 0xFD}, 0x00, 1000, 1010, 0x100},
        // Falling through goes on: BRSET (10), NOP, NOP.
        {"BRSET0 to itself with the bit clear", {0x00, 0x40, 0xFD, 0x9D, 0x9D}, 0x00, 14, 14, 0x105},
        {"BRCLR0 forward with the bit set", {0x01, 0x40, 0x02, 0x9D, 0x9D}, 0x01, 14, 14, 0x105},
        {"BRCLR0 forward with the bit clear", {0x01, 0x40, 0x01, 0x9D, 0x9D}, 0x00, 12, 12, 0x105},
        {"BNE to itself is only a loop", {0x26, 0xFE}, 0, 12, 12, 0x100},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        M6805Machine m;
        m.ram[0x40] = t.memory;
        m.load(0x100, {});
        for (size_t i = 0; i < t.code.size(); i++) m.ram[0x100 + i] = t.code[i];
        // Clears Z, without which the BNE row would fall through.
        m.set(M6805_CC, 0);
        EXPECT_EQ(m.run(t.budget), t.used);
        EXPECT_EQ(m.cpu->get_pc(), t.pc);
        // A second slice from the same place must cost the same, so the first may leave nothing
        // behind that changes it.
        if (t.pc == 0x100) {
            EXPECT_EQ(m.run(t.budget), t.used) << "every slice";
        }
    }
}

TEST(M6805Loop, FetchesStayInTheTwoKilobyteSpace) {
    M6805Machine m;
    // JMP 0x0812 runs the code at 0x012.
    m.poke(0x012, {0xA6, 0x5A});
    m.load(0x100, {0xCC, 0x08, 0x12});
    m.step();
    // The jump keeps the full operand in the register; only the address used for the fetch is cut
    // to 0x012.
    EXPECT_EQ(m.reg(M6805_PC), 0x812u);
    EXPECT_EQ(m.cpu->get_pc(), 0x012u);
    m.step();
    EXPECT_EQ(m.reg(M6805_A), 0x5Au);
    // An instruction at 0x7FF takes its operand from 0x000.
    m.poke(0x000, {0x77});
    m.load(0x7FF, {0xA6});
    EXPECT_EQ(m.step(), 2);
    EXPECT_EQ(m.reg(M6805_A), 0x77u);
    // PC has gone past the end of the space to 0x801, which get_pc reports as 0x001.
    EXPECT_EQ(m.cpu->get_pc(), 0x001u);
}

TEST(M6805Loop, RunsOfUndefinedOpcodesEndTheSlice) {
    M6805Machine m;
    // Fills well beyond both start points, so that the limit and not some other byte ends the run.
    // The vectors from 0x7F0 up are left alone.
    for (uint32_t a = 0x80; a < 0x7F0; a++) m.ram[a] = 0x42;
    m.load(0x100, {});
    // These opcodes never lower the counter, so without the limit the loop would not end. Reaching
    // it reports the budget as fully used.
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.cpu->get_pc(), 0x100u + M6805_ZERO_COST_LIMIT);
    // A defined instruction in the run starts a new count.
    m.ram[0x300] = 0x9D;
    m.set_pc(0x2F0);
    EXPECT_EQ(m.run(1000), 1000);
    // The 16 undefined opcodes from 0x2F0 don't count towards the limit once the NOP at 0x300 has
    // run; the new count starts at 0x301.
    EXPECT_EQ(m.cpu->get_pc(), 0x301u + M6805_ZERO_COST_LIMIT);
}

TEST(M6805Loop, ACounterZeroedByAHandlerEndsTheSlice) {
    M6805Machine m;
    m.load(0x100, {0xB7, m6805test::STOP, 0x9D, 0x9D});
    // The store's 5 cycles are charged after the handler has zeroed the counter, so they come on
    // top of the budget.
    EXPECT_EQ(m.run(1000), 1005);
    EXPECT_EQ(m6805test::stops, 1);
    // The handler still saw the full 1000, which shows that the cost is taken off after the access
    // and not before it.
    EXPECT_EQ(m6805test::left_at_stop, 1000);
    // PC is just past the STA: neither NOP ran.
    EXPECT_EQ(m.reg(M6805_PC), 0x102u);
}

}  // namespace
