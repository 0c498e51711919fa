// The 68000 instruction table: decodes against the manual's encodings, the
// words that stay on the illegal-instruction handler, and what the staged
// single-step files cannot show (a read handler seeing CLR's read, a branch
// leaving the 24-bit space).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/m68000/m68000.h"
#include "m68000_machine.h"
#include "support/m68000_emitter.h"

using m68ktest::M68kMachine;

namespace {

struct Table : ::testing::Test {
    M68kMachine m;
    void SetUp() override { m.reset(0x8000, 0x1000); }
    M68000Handler h(uint16_t op) const { return m68000_opcode_table[op]; }
    bool illegal(uint16_t op) const {
        return h(op) == m68000_op_illegal || h(op) == m68000_op_line_a || h(op) == m68000_op_line_f;
    }
};

TEST_F(Table, DecodesFollowTheManualsEncodings) {
    // Each row: two words of one instruction, size and addressing that differ
    // only in their registers (one handler), and a word of a neighbouring
    // encoding that must decode to another handler.
    struct Case {
        const char* what;
        uint16_t word, same, other;
    } cases[] = {
        {"MOVE.W D1,D2 / D7,D0 / MOVE.L", 0x3401, 0x3007, 0x2401},
        {"MOVE.B (A0)+,-(A1) / (A5)+,-(A6) / MOVE.B (A0)+,(A1)+", 0x1318, 0x1D1D, 0x12D8},
        {"MOVEA.L d16(PC),A3 / A0 / MOVEA.W", 0x267A, 0x207A, 0x367A},
        {"MOVEQ #1,D0 / #-1,D7 / MOVE.L", 0x7001, 0x7EFF, 0x2001},
        {"LEA (A0),A1 / (A6),A7 / LEA d16(A0)", 0x43D0, 0x4FD6, 0x43E8},
        {"PEA abs.L / abs.L / JSR abs.L", 0x4879, 0x4879, 0x4EB9},
        {"SWAP D0 / D7 / EXT.W D0", 0x4840, 0x4847, 0x4880},
        {"EXT.L D1 / D2 / EXT.W D1", 0x48C1, 0x48C2, 0x4881},
        {"EXG D0,D1 / D6,D7 / EXG A0,A1", 0xC141, 0xCD47, 0xC149},
        {"EXG D0,A1 / D7,A0 / EXG A0,A1", 0xC189, 0xCF88, 0xC149},
        {"CLR.L -(A2) / -(A0) / NEG.L -(A2)", 0x42A2, 0x42A0, 0x44A2},
        {"NEGX.B D3 / D4 / NOT.B D3", 0x4003, 0x4004, 0x4603},
        {"TST.W abs.W / abs.W / TST.L abs.W", 0x4A78, 0x4A78, 0x4AB8},
        {"ADD.W D1,D2 / D3,D4 / ADD.W D2,D1 (to memory form differs)", 0xD441, 0xD843, 0xD551},
        {"ADD.L (A1),D0 / (A2),D5 / SUB.L (A1),D0", 0xD091, 0xDA92, 0x9091},
        {"ADDA.W D0,A1 / D1,A2 / ADDA.L D0,A1", 0xD2C0, 0xD4C1, 0xD3C0},
        {"ADDI.B #,D0 / D7 / SUBI.B #,D0", 0x0600, 0x0607, 0x0400},
        {"ADDQ.L #8,A0 / #1,A7 / ADDQ.L #8,D0", 0x5088, 0x528F, 0x5080},
        {"SUBQ.W #1,(A0) / #2,(A3) / ADDQ.W #1,(A0)", 0x5350, 0x5553, 0x5250},
        {"ADDX.L D0,D1 / D2,D3 / ADDX.L -(A0),-(A1)", 0xD380, 0xD782, 0xD388},
        {"SUBX.W -(A0),-(A1) / -(A2),-(A3) / ADDX.W", 0x9348, 0x974A, 0xD348},
        {"CMP.B D0,D1 / D2,D3 / CMPA.W D0,A1", 0xB200, 0xB602, 0xB2C0},
        {"CMPM.W (A0)+,(A1)+ / (A2)+,(A3)+ / EOR.W D1,(A0)", 0xB348, 0xB74A, 0xB350},
        {"CMPI.L #,(A0) / (A1) / CMPI.W #,(A0)", 0x0C90, 0x0C91, 0x0C50},
        {"AND.W d8(A0,Xn),D1 / (A2),D3 / OR.W", 0xC270, 0xC672, 0x8270},
        {"OR.B D1,(A0) / D2,(A1) / OR.B (A0),D1", 0x8310, 0x8511, 0x8210},
        {"ANDI.W #,abs.L / abs.L / EORI.W #,abs.L", 0x0279, 0x0279, 0x0A79},
        {"ORI.L #,D0 / D5 / ORI.W #,D0", 0x0080, 0x0085, 0x0040},
        {"EOR.L D0,D1 / D2,D3 / EOR.L D0,(A1)", 0xB181, 0xB583, 0xB191},
        {"BNE / BNE / BEQ", 0x6602, 0x66FE, 0x6702},
        {"BRA.W / BRA.S / BSR.W", 0x6000, 0x6010, 0x6100},
        {"DBF D0 / D7 / DBT D0", 0x51C8, 0x51CF, 0x50C8},
        {"SNE D0 / D3 / SEQ D0", 0x56C0, 0x56C3, 0x57C0},
        {"SCS (A0) / (A1) / SCS D0", 0x55D0, 0x55D1, 0x55C0},
        {"JMP (A0) / (A5) / JSR (A0)", 0x4ED0, 0x4ED5, 0x4E90},
        {"JSR d8(PC,Xn) / same / JMP d8(PC,Xn)", 0x4EBB, 0x4EBB, 0x4EFB},
        {"RTS / RTS / NOP", 0x4E75, 0x4E75, 0x4E71},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(illegal(c.word)) << c.what;
        EXPECT_EQ(h(c.word), h(c.same)) << c.what;
        EXPECT_FALSE(illegal(c.other)) << c.what;
        EXPECT_NE(h(c.word), h(c.other)) << c.what;
        EXPECT_EQ(m68000_core_opcode_is_valid(c.word, 1), 1) << c.what;
    }
}

TEST_F(Table, InvalidCombinationsAndTheRestOfTheSetStayIllegal) {
    const uint16_t invalid[] = {
        0x1040,  // MOVE.B to an address register
        0x1008,  // MOVE.B from an address register
        0x15C0,  // MOVE.B to d16(PC)
        0x39C0,  // MOVE.W to an immediate
        0x4248,  // CLR.W A0
        0x44FC,  // NEG with size 3 and an immediate
        0xD008,  // ADD.B A0,D0
        0x5208,  // ADDQ.B #1,A0
        0xB17A,  // EOR.W D0,d16(PC)
        0xD17A,  // ADD.W D0,d16(PC)
        0x41C0,  // LEA D0
        0x4ED8,  // JMP (A0)+
        0x4EA0,  // JSR -(A0)
        0x4858,  // PEA (A0)+
        0x4A48,  // TST.W A0
        0x4A7C,  // TST.W #
        0x0C7A,  // CMPI.W #,d16(PC)
        0x067C,  // ADDI.W with an immediate destination
        0x50FC,  // Scc with an immediate operand
        0x7100,  // MOVEQ with bit 8 set
        0xC180,  // opmode 6 with a data register (no EXG form)
        0x4E7A,  // MOVEC (68010)
        0x42C0,  // MOVE from CCR (68010)
    };
    for (uint16_t op : invalid) {
        EXPECT_EQ(h(op), m68000_op_illegal) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 1), 0) << std::hex << op;
    }
    // Instructions of the rest of the set: shifts and rotates, bit
    // operations, BCD, multiply and divide, MOVEM, MOVEP, CHK, TAS, the traps,
    // LINK, UNLK and the system instructions.
    const uint16_t later[] = {0xE148, 0xE2D0, 0xE058, 0x0100, 0x0800, 0x08D0, 0xC100, 0x8100, 0x4800, 0xC0C0,
                              0x81C0, 0x80C0, 0x48E7, 0x4CDF, 0x0108, 0x4180, 0x4AC0, 0x4AFC, 0x4E40, 0x4E76,
                              0x4E50, 0x4E58, 0x4E60, 0x4E68, 0x4E70, 0x4E72, 0x4E73, 0x4E77, 0x40C0, 0x44C0,
                              0x46C0, 0x003C, 0x007C, 0x023C, 0x027C, 0x0A3C, 0x0A7C};
    for (uint16_t op : later) EXPECT_EQ(h(op), m68000_op_illegal) << std::hex << op;
    // 0x60FF: a byte displacement of -1 on the 68000 and 68010, the long
    // branch of the 020 models.
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 1), 0);
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 2), 0);
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 8), 1);
    for (uint32_t op = 0xE000; op < 0xF000; op++) ASSERT_EQ(h(uint16_t(op)), m68000_op_illegal) << std::hex << op;
    for (uint32_t op = 0xA000; op < 0xB000; op++) ASSERT_EQ(h(uint16_t(op)), m68000_op_line_a) << std::hex << op;
    for (uint32_t op = 0xF000; op < 0x10000; op++) ASSERT_EQ(h(uint16_t(op)), m68000_op_line_f) << std::hex << op;
}

// A read handler over a word of the space: counts the reads it serves.
int handler_reads = 0;
uint32_t counting_r(uint32_t) {
    handler_reads++;
    return 0x5555;
}
std::vector<uint32_t> handler_writes;
void counting_w(uint32_t, uint32_t data) { handler_writes.push_back(data); }

TEST(Instructions, ClrReadsItsOperandBeforeWritingIt) {
    M68kMachine m;
    // A device word at 0x200000 after the RAM.
    m.reads[1] = {0x200000, 0x200001, counting_r};
    m.writes[1] = {0x200000, 0x200001, counting_w};
    memory_system_init();
    switch_memory_context(0);
    using E = vt::M68kEmitter;
    E e(0x1000);
    e.clr(E::W, E::absl(0x200000));
    m.load(0x1000, e.image());
    m.reset(0x8000, 0x1000);
    handler_reads = 0;
    handler_writes.clear();
    EXPECT_EQ(m.step(), 8 + 12);  // CLR.W abs.L
    EXPECT_EQ(handler_reads, 1);
    EXPECT_EQ(handler_writes, (std::vector<uint32_t>{0}));
}

TEST(Instructions, BranchesComputeThePcInThirtyTwoBits) {
    M68kMachine m;
    // BSR from 0xC00 back by 0x8000: the PC leaves the 24-bit space whole,
    // the stacked return address is 0xC04, and the word fetched next comes
    // from the low 24 bits (0xFF8C02).
    m.words(0xC00, {0x6100, 0x8000});
    m.reset(0x8000, 0xC00);
    EXPECT_EQ(m.step(), 18);
    M68000Context c{};
    m.cpu->get_context(&c);
    EXPECT_EQ(c.pc, 0xFFFF8C02u);
    EXPECT_EQ(m.reg(M68K_PC), 0xFF8C02u);
    EXPECT_EQ(m.peek32(0x8000 - 4), 0xC04u);
}

}  // namespace
