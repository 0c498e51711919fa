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
        {"ASL.W #1,D0 / #2,D7 / LSL.W #1,D0", 0xE340, 0xE547, 0xE348},
        {"ROXR.L D1,D2 / D2,D3 / ROXR.L #1,D2", 0xE2B2, 0xE4B3, 0xE292},
        {"ASR.W (A0) / (A3) / ASL.W (A0)", 0xE0D0, 0xE0D3, 0xE1D0},
        {"ROR.B #8,D0 / #3,D1 / ROL.B #8,D0", 0xE018, 0xE619, 0xE118},
        {"BTST D0,D1 / D2,D3 / BTST #,D1", 0x0101, 0x0503, 0x0801},
        {"BSET #,(A0) / (A1) / BCLR #,(A0)", 0x08D0, 0x08D1, 0x0890},
        {"BCHG D1,abs.W / D7,abs.W / BTST D1,abs.W", 0x0378, 0x0F78, 0x0338},
        {"MOVEP.W d16(A0),D0 / (A1),D7 / MOVEP.L", 0x0108, 0x0F09, 0x0148},
        {"MOVEP.L D0,d16(A0) / D3,(A4) / MOVEP.L to D0", 0x01C8, 0x07CC, 0x0148},
        {"ABCD D0,D1 / D1,D2 / ABCD -(A0),-(A1)", 0xC300, 0xC501, 0xC308},
        {"SBCD -(A0),-(A1) / -(A2),-(A2) / ABCD", 0x8308, 0x850A, 0xC308},
        {"NBCD (A0) / (A1) / NBCD D0", 0x4810, 0x4811, 0x4800},
        {"MULU D0,D1 / D1,D2 / MULS D0,D1", 0xC2C0, 0xC4C1, 0xC3C0},
        {"DIVS (A0),D1 / (A1),D2 / DIVU (A0),D1", 0x83D0, 0x85D1, 0x82D0},
        {"MOVEM.L list,-(A7) / -(A0) / MOVEM.L (A7)+,list", 0x48E7, 0x48E0, 0x4CDF},
        {"MOVEM.W (A0)+,list / (A2)+ / MOVEM.L (A0)+", 0x4C98, 0x4C9A, 0x4CD8},
        {"CHK (A0),D1 / (A1),D2 / CHK D0,D1", 0x4390, 0x4591, 0x4380},
        {"TAS D0 / D7 / TST.B D0", 0x4AC0, 0x4AC7, 0x4A00},
        {"TRAP #0 / #15 / TRAPV", 0x4E40, 0x4E4F, 0x4E76},
        {"LINK A6 / A0 / UNLK A6", 0x4E56, 0x4E50, 0x4E5E},
        {"MOVE A0,USP / A7,USP / MOVE USP,A0", 0x4E60, 0x4E67, 0x4E68},
        {"MOVE D0,SR / D3,SR / MOVE D0,CCR", 0x46C0, 0x46C3, 0x44C0},
        {"MOVE SR,D0 / D1 / NEGX.L D0", 0x40C0, 0x40C1, 0x4080},
        {"ANDI #,CCR / same / ANDI #,SR", 0x023C, 0x023C, 0x027C},
        {"ORI #,SR / same / EORI #,SR", 0x007C, 0x007C, 0x0A7C},
        {"RTE / RTE / RTR", 0x4E73, 0x4E73, 0x4E77},
        {"STOP / STOP / RESET", 0x4E72, 0x4E72, 0x4E70},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(illegal(c.word)) << c.what;
        EXPECT_EQ(h(c.word), h(c.same)) << c.what;
        EXPECT_FALSE(illegal(c.other)) << c.what;
        EXPECT_NE(h(c.word), h(c.other)) << c.what;
        EXPECT_EQ(m68000_core_opcode_is_valid(c.word, 1), 1) << c.what;
    }
}

TEST_F(Table, InvalidCombinationsAndOtherModelsWordsStayIllegal) {
    const uint16_t invalid[] = {
        0x1040,  // MOVE.B to an address register
        0x1008,  // MOVE.B from an address register
        0x15C0,  // MOVE.B to d16(PC)
        0x39C0,  // MOVE.W to an immediate
        0x4248,  // CLR.W A0
        0x44C8,  // MOVE A0,CCR
        0x40FC,  // MOVE SR,#
        0x4AC8,  // TAS A0
        0x4AFC,  // ILLEGAL (TAS #)
        0xE0C0,  // a memory shift of a data register
        0xE0FA,  // a memory shift to d16(PC)
        0x017C,  // BCHG D0,#
        0x083C,  // BTST #,#
        0x0808,  // BTST #,A0
        0x4898,  // MOVEM to (A0)+
        0x4CA0,  // MOVEM from -(A0)
        0x48BA,  // MOVEM to d16(PC)
        0x81C8,  // DIVS A0
        0xC1C8,  // MULS A0
        0x4188,  // CHK A0
        0xD008,  // ADD.B A0,D0
        0x5208,  // ADDQ.B #1,A0
        0xB17A,  // EOR.W D0,d16(PC)
        0xD17A,  // ADD.W D0,d16(PC)
        0x41C0,  // LEA D0
        0x4ED8,  // JMP (A0)+
        0x4EA0,  // JSR -(A0)
        0x4858,  // PEA (A0)+
        0x067C,  // ADDI.W with an immediate destination
        0x7100,  // MOVEQ with bit 8 set
        0xC180,  // opmode 6 with a data register (no EXG form)
        0xE8D8,  // BFTST (A0)+
        0xEAFA,  // BFCHG d16(PC)
        0x0AFC,  // CAS2 with a byte size
        0x06D8,  // CALLM (A0)+
    };
    for (uint16_t op : invalid) {
        EXPECT_EQ(h(op), m68000_op_illegal) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 1), 0) << std::hex << op;
    }
    // The 68010's own words have handlers of their own, but the 68000 model
    // rejects them.
    for (uint16_t op : {0x4E7A, 0x4E7B, 0x4E74, 0x42C0, 0x4848, 0x0E10}) {
        EXPECT_NE(h(op), m68000_op_illegal) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 1), 0) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 2), 1) << std::hex << op;
    }
    // And the 020's own words the 68000 and 68010 models reject.
    for (uint16_t op : {0x4C00, 0x4C40, 0x49C0, 0x4808, 0x4100, 0x50FA, 0x50FB, 0x50FC, 0x4A48, 0x4A7C, 0x0C7A, 0x8148, 0x8188,
                        0xE8C0, 0xE9FA, 0x0CFC, 0x0EFC, 0x06D0, 0x06C8}) {
        EXPECT_NE(h(op), m68000_op_illegal) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 1), 0) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 2), 0) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 8), 1) << std::hex << op;
    }
    // 0x60FF: a byte displacement of -1 on the 68000 and 68010, the long
    // branch of the 020 models.
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 1), 0);
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 2), 0);
    EXPECT_EQ(m68000_core_opcode_is_valid(0x60FF, 8), 1);
    // Line A and line F have no instruction on the 68000 and 68010, though
    // their own handlers take the exception.
    for (uint32_t op : {0xA000u, 0xA5A5u, 0xAFFFu, 0xF000u, 0xF123u, 0xFFFFu}) {
        EXPECT_NE(h(op), m68000_op_illegal) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 1), 0) << std::hex << op;
        EXPECT_EQ(m68000_core_opcode_is_valid(op, 2), 0) << std::hex << op;
    }
    // Line E: every register form is a shift or rotate; of the memory
    // forms bit 11 clear with a memory-alterable mode, and the 020's bit
    // fields (bit 11 set) on Dn or a control mode, alterable for the
    // writing ones (BFCHG, BFCLR, BFSET, BFINS).
    for (uint32_t op = 0xE000; op < 0xF000; op++) {
        bool memory_form = ((op >> 6) & 3) == 3;
        uint32_t mode = (op >> 3) & 7, reg = op & 7;
        bool alterable = mode >= 2 && (mode < 7 || reg <= 1);
        bool control = mode == 2 || mode == 5 || mode == 6 || (mode == 7 && reg <= 3);
        uint32_t type = (op >> 8) & 7;
        bool writes = type == 2 || type == 4 || type == 6 || type == 7;
        bool field_mode = mode == 0 || (control && (!writes || mode < 7 || reg <= 1));
        bool valid = !memory_form || ((op & 0x800) ? field_mode : alterable);
        ASSERT_EQ(h(uint16_t(op)) != m68000_op_illegal, valid) << std::hex << op;
    }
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

TEST(Instructions, TasIsOneReadAndOneWriteAndMovemReadsOneWordPastItsList) {
    M68kMachine m;
    m.reads[1] = {0x200000, 0x2000FF, counting_r};
    m.writes[1] = {0x200000, 0x2000FF, counting_w};
    memory_system_init();
    switch_memory_context(0);
    using E = vt::M68kEmitter;
    E e(0x1000);
    e.tas(E::absl(0x200000));
    e.movem_load(E::W, 0x0103, E::absl(0x200010));  // D0, D1, A0
    m.load(0x1000, e.image());
    m.reset(0x8000, 0x1000);
    handler_reads = 0;
    handler_writes.clear();
    EXPECT_EQ(m.step(), 10 + 12);
    EXPECT_EQ(handler_reads, 1);
    ASSERT_EQ(handler_writes.size(), 1u);
    EXPECT_EQ((handler_writes[0] >> 8) & 0xFF, 0xD5u);  // the even byte read (0x55) with bit 7 set
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0u);       // N and Z of the byte read; V and C clear
    handler_reads = 0;
    EXPECT_EQ(m.step(), 20 + 3 * 4);
    EXPECT_EQ(handler_reads, 4);
    EXPECT_EQ(m.reg(M68K_A0), 0x5555u);  // words sign-extended into whole registers
    EXPECT_EQ(m.reg(M68K_D0 + 1), 0x5555u);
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
