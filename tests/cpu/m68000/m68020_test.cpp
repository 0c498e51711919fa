// The 020's own instructions on row 34: the long multiply and divide forms,
// EXTB.L, LINK.L and the long branch, ...; the cache-case timing tables.
#include <gtest/gtest.h>

#include "cpu/m68000/m68000.h"
#include "m68000_machine.h"

using m68ktest::M68kMachine;

namespace {

constexpr int32_t D0 = M68K_D0;

struct M68020 : ::testing::Test {
    M68kMachine m{CPU_M68020};
    void code(std::initializer_list<uint16_t> ws) {
        for (uint32_t v = 2; v < 256; v++) m.poke32(v * 4, 0x4000 + 4 * v);
        m.words(0x1000, ws);
        m.reset(0x8000, 0x1000);
    }
};

TEST_F(M68020, LongMultiplyAndDivideForms) {
    // <op> D1,ext with D2 as Dl/Dq and D3 as Dh/Dr; flags XNZVC after.
    struct Case {
        const char* what;
        uint16_t op, ext;
        uint32_t d1, d2, d3;
        uint32_t out2, out3, ccr;
    };
    const Case cases[] = {
        {"MULU.L 32", 0x4C01, 0x2000, 0x10000, 0x10000, 7, 0, 7, 0x06},         // overflow: V, low long zero
        {"MULU.L 64", 0x4C01, 0x2403, 0xFFFFFFFF, 0xFFFFFFFF, 0, 1, 0xFFFFFFFE, 0x08},
        {"MULS.L 64", 0x4C01, 0x2C03, 0xFFFFFFFF, 2, 0, 0xFFFFFFFE, 0xFFFFFFFF, 0x08},
        {"MULS.L 32 fits", 0x4C01, 0x2800, 0xFFFFFFFD, 3, 9, 0xFFFFFFF7, 9, 0x08},
        {"DIVU.L 32", 0x4C41, 0x2002, 7, 100, 5, 14, 5, 0x00},                  // Dr = Dq: quotient only
        {"DIVUL.L", 0x4C41, 0x2003, 7, 100, 5, 14, 2, 0x00},
        {"DIVU.L 64", 0x4C41, 0x2403, 0x10, 0x00000001, 0x1, 0x10000000, 1, 0x00},
        {"DIVU.L 64 overflow", 0x4C41, 0x2403, 1, 0x55, 0x1, 0x55, 1, 0x02},    // registers left
        {"DIVS.L remainder sign", 0x4C41, 0x2803, 0xFFFFFFFD, 0xFFFFFFF9, 0, 2, 0xFFFFFFFF, 0x00},
        {"DIVSL.L 64", 0x4C41, 0x2C03, 2, 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0x08},
    };
    for (const Case& c : cases) {
        code({c.op, c.ext});
        m.set(D0 + 1, c.d1);
        m.set(D0 + 2, c.d2);
        m.set(D0 + 3, c.d3);
        m.set(M68K_SR, 0x2700);
        m.step();
        EXPECT_EQ(m.reg(D0 + 2), c.out2) << c.what;
        EXPECT_EQ(m.reg(D0 + 3), c.out3) << c.what;
        EXPECT_EQ(m.reg(M68K_SR) & 0x0F, c.ccr) << c.what;
    }
    // Division by zero: vector 5.
    code({0x4C41, 0x2003});
    m.set(D0 + 1, 0);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 20);
}

TEST_F(M68020, ExtbLinkLAndTheLongBranch) {
    code({0x49C0, 0x480E, 0xFFFF, 0xFFF0, 0x60FF, 0x0001, 0x0000});
    m.set(D0, 0x12345680);
    m.set(M68K_A0 + 6, 0xABCD);
    m.step();
    EXPECT_EQ(m.reg(D0), 0xFFFFFF80u);
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x08u);
    m.step();  // LINK.L A6,#-16
    EXPECT_EQ(m.reg(M68K_A0 + 6), 0x8000u - 4);
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u - 4 - 16);
    EXPECT_EQ(m.peek32(0x8000 - 4), 0xABCDu);
    m.step();  // BRA.L +0x10000 from the word after the opcode
    EXPECT_EQ(m.reg(M68K_PC), 0x100Au + 0x10000);
}

TEST_F(M68020, PackAndUnpk) {
    // PACK D0,D1,#$0000; UNPK D1,D2,#$3030; PACK -(A0),-(A1),#$FFD0 (ASCII "42" less $3030);
    // UNPK -(A2),-(A3),#$3030
    code({0x8340, 0x0000, 0x8581, 0x3030, 0x8348, 0xCFD0, 0x878A, 0x3030});
    m.set(D0, 0xFFFF0F07);
    m.set(D0 + 1, 0x12345678);
    m.set(D0 + 2, 0xAAAAAAAA);
    m.set(M68K_SR, 0x271F);
    m.step();
    EXPECT_EQ(m.reg(D0 + 1), 0x123456F7u);
    m.step();
    EXPECT_EQ(m.reg(D0 + 2), 0xAAAA3F37u);
    EXPECT_EQ(m.reg(M68K_SR) & 0x1F, 0x1Fu);  // flags unchanged
    m.set(M68K_A0, 0x6002);
    m.set(M68K_A0 + 1, 0x6011);
    m.poke8(0x6000, '4');
    m.poke8(0x6001, '2');
    m.step();
    EXPECT_EQ(m.peek8(0x6010), 0x42);
    EXPECT_EQ(m.reg(M68K_A0), 0x6000u);
    EXPECT_EQ(m.reg(M68K_A0 + 1), 0x6010u);
    m.set(M68K_A0 + 2, 0x6011);
    m.set(M68K_A0 + 3, 0x6022);
    m.step();
    EXPECT_EQ(m.peek16(0x6020), 0x3432);
    EXPECT_EQ(m.reg(M68K_A0 + 3), 0x6020u);
}

TEST_F(M68020, TstOfAnPcAndImmediateAndCmpiPcRelative) {
    // TST.W A0; TST.L #0; TST.B 4(PC); CMPI.W #$4E71,2(PC)
    code({0x4A48, 0x4ABC, 0x0000, 0x0000, 0x4A3A, 0x0002, 0x0C7A, 0x4E71, 0x0002, 0x4E71, 0x8000});
    m.set(M68K_A0, 0x00018000);
    m.step();
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x08u);
    m.step();
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x04u);
    m.step();  // the byte at 0x100A + 2: 0x0C
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x00u);
    m.step();  // compares with the word at 0x1010 + 2
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x04u);
    EXPECT_EQ(m.reg(M68K_PC), 0x1012u);
}

TEST_F(M68020, Cmp2AndChk2WithSignedAndUnsignedBounds) {
    struct Case {
        const char* what;
        uint16_t op, ext;
        uint32_t bounds, rn;
        bool z, c;
    };
    // CMP2.<size> (A0),Rn; bounds at 0x6000.
    const Case cases[] = {
        {"unsigned inside", 0x00D0, 0x1000, 0x1020, 0x15, false, false},
        {"unsigned on the upper bound", 0x00D0, 0x1000, 0x1020, 0x20, true, false},
        {"unsigned above", 0x00D0, 0x1000, 0x1020, 0x21, false, true},
        {"unsigned below", 0x00D0, 0x1000, 0x1020, 0x0F, false, true},
        {"signed inside", 0x00D0, 0x1000, 0xF010, 0xFF, false, false},   // -16..16, -1
        {"signed below", 0x00D0, 0x1000, 0xF010, 0xE0, false, true},
        {"only the low byte of Dn", 0x00D0, 0x1000, 0x1020, 0x7715, false, false},
        {"address register: 32 bits", 0x00D0, 0x9000, 0xF010, 0xFFFFFFFF, false, false},
        {"address register above", 0x00D0, 0x9000, 0xF010, 0x000000FF, false, true},
    };
    for (const Case& c : cases) {
        code({c.op, c.ext});
        m.poke16(0x6000, uint16_t(c.bounds));
        m.set(M68K_A0, 0x6000);
        m.set(D0 + 1, c.rn);
        m.set(M68K_A0 + 1, c.rn);
        m.set(M68K_SR, 0x2700);
        m.step();
        EXPECT_EQ((m.reg(M68K_SR) >> 2) & 1, uint32_t(c.z)) << c.what;
        EXPECT_EQ(m.reg(M68K_SR) & 1, uint32_t(c.c)) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), 0x1004u) << c.what;
    }
    // CHK2.W (A0),D1 out of bounds: vector 6, format 2.
    code({0x02D0, 0x1800});
    m.poke32(0x6000, 0x00100020);
    m.set(M68K_A0, 0x6000);
    m.set(D0 + 1, 0x21);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 24);
    EXPECT_EQ(m.peek16(m.reg(M68K_A7) + 6), 0x2000 + 24);
}

TEST_F(M68020, MovecHasTheCacheAndStackCodes) {
    // MOVEC D1,Rc; MOVEC Rc,D2 for CACR, CAAR, MSP and ISP. CACR keeps only
    // its enable and freeze bits: the two clear bits and the rest read 0.
    struct Case {
        uint16_t code;
        uint32_t written, read;
    };
    const Case cases[] = {
        {0x002, 0xFFFFFFFF, 0x3},
        {0x002, 0x0000000E, 0x2},
        {0x802, 0x00ABC000, 0x00ABC000},
        {0x803, 0x00ABC000, 0x00ABC000},
        {0x804, 0x00ABC000, 0x00ABC000},
    };
    for (const Case& c : cases) {
        code({0x4E7B, uint16_t(0x1000 | c.code), 0x4E7A, uint16_t(0x2000 | c.code)});
        m.set(D0 + 1, c.written);
        m.step();
        m.step();
        EXPECT_EQ(m.reg(D0 + 2), c.read) << std::hex << c.code << " " << c.written;
    }
    EXPECT_EQ(m.reg(M68K_A7), 0x00ABC000u);  // ISP is the active stack
}

// MOVEM to -(An) with An in the list: the 020 stores An less one operand
// size, the 68000 and 68010 An as it was before the instruction.
TEST(M68020Models, MovemPredecrementStoresItsOwnRegister) {
    struct Case {
        const char* what;
        uint32_t type;
        uint16_t op;
        uint32_t stored;  // the long at 0x600C (MOVEM.L) or the word at 0x600E (MOVEM.W)
    };
    const Case cases[] = {
        {"020 MOVEM.L D0/A0-A1,-(A1)", CPU_M68020, 0x48E1, 0x600C},
        {"020 MOVEM.W D0/A0-A1,-(A1)", CPU_M68020, 0x48A1, 0x600E},
        {"68000 MOVEM.L", CPU_M68000, 0x48E1, 0x6010},
        {"68010 MOVEM.W", CPU_M68010, 0x48A1, 0x6010},
    };
    for (const Case& c : cases) {
        M68kMachine m(c.type);
        m.words(0x1000, {c.op, 0x80C0});
        m.reset(0x8000, 0x1000);
        m.set(D0, 0x11111111);
        m.set(M68K_A0, 0x22222222);
        m.set(M68K_A0 + 1, 0x6010);
        m.step();
        bool is_long = c.op & 0x40;
        EXPECT_EQ(is_long ? m.peek32(0x600C) : m.peek16(0x600E), c.stored) << c.what;
        EXPECT_EQ(m.reg(M68K_A0 + 1), is_long ? 0x6004u : 0x600Au) << c.what;
        EXPECT_EQ(is_long ? m.peek32(0x6008) : m.peek16(0x600C), is_long ? 0x22222222u : 0x2222u) << c.what;
    }
}

TEST_F(M68020, CasWritesOnEqualAndLoadsOtherwise) {
    // CAS.W D0,D1,(A0) twice: the first compares equal, the second not.
    code({0x0CD0, 0x0040, 0x0CD0, 0x0040});
    m.set(M68K_A0, 0x6000);
    m.poke16(0x6000, 0x1234);
    m.set(D0, 0xFFFF1234);
    m.set(D0 + 1, 0xAAAA5678);
    m.step();
    EXPECT_EQ(m.peek16(0x6000), 0x5678);
    EXPECT_EQ(m.reg(M68K_SR) & 0x04, 0x04u);
    m.step();
    EXPECT_EQ(m.reg(D0), 0xFFFF5678u);  // the operand loaded into Dc's low word
    EXPECT_EQ(m.peek16(0x6000), 0x5678);
    EXPECT_EQ(m.reg(M68K_SR) & 0x0F, 0x00u);  // the flags of <ea> - Dc: 0x5678 - 0x1234
}

// A format-2 frame: SR, PC, 0x2000 | vector offset, the instruction's address.
TEST_F(M68020, TrapsStackFormat2FramesThatRtePops) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        uint32_t d0, vector, next_pc;
    };
    const Case cases[] = {
        {"CHK.L above the bound", {0x4101, 0x4E71}, 5, 6, 0x1002},  // CHK.L D1,D0: D0 above D1 = 0
        {"CHK.L negative", {0x4101, 0x4E71}, 0xFFFFFFFF, 6, 0x1002},
        {"TRAPT", {0x50FC, 0x4E71}, 0, 7, 0x1002},
        {"TRAPT.W", {0x50FA, 0x1234, 0x4E71}, 0, 7, 0x1004},
        {"TRAPT.L", {0x50FB, 0x1234, 0x5678, 0x4E71}, 0, 7, 0x1006},
        {"DIVU.L by zero", {0x4C41, 0x2003, 0x4E71}, 0, 5, 0x1004},
    };
    for (const Case& c : cases) {
        code(c.words);
        m.set(D0, c.d0);
        m.set(D0 + 1, 0);
        m.set(M68K_SR, 0x2700);
        m.step();
        uint32_t sp = m.reg(M68K_A7);
        EXPECT_EQ(sp, 0x8000u - 12) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), 0x4000 + 4 * c.vector) << c.what;
        EXPECT_EQ(m.peek32(sp + 2), c.next_pc) << c.what;
        EXPECT_EQ(m.peek16(sp + 6), 0x2000 + 4 * c.vector) << c.what;
        EXPECT_EQ(m.peek32(sp + 8), 0x1000u) << c.what;
        // RTE pops the 12 bytes.
        m.words(0x4000 + 4 * c.vector, {0x4E73});
        m.step();
        EXPECT_EQ(m.reg(M68K_PC), c.next_pc) << c.what;
        EXPECT_EQ(m.reg(M68K_A7), 0x8000u) << c.what;
    }
    // The conditions false: no trap.
    code({0x51FC, 0x51FA, 0x0000, 0x4101});
    m.set(D0, 0);
    m.set(D0 + 1, 0);
    m.step();
    m.step();
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x1008u);
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u);
}

TEST_F(M68020, TraceStacksAFormat2Frame) {
    code({0x4E71, 0x4E71});
    m.set(M68K_SR, 0xA700);
    m.step();
    uint32_t sp = m.reg(M68K_A7);
    EXPECT_EQ(sp, 0x8000u - 12);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 36);
    EXPECT_EQ(m.peek16(sp + 6), 0x2000 + 36);
    EXPECT_EQ(m.peek32(sp + 8), 0x1000u);
    EXPECT_EQ(m.peek32(sp + 2), 0x1002u);
}

TEST(M68020Models, TheLongFormsAreIllegalOnThe68010) {
    M68kMachine m(CPU_M68010);
    for (uint16_t op : {0x49C0, 0x4C01, 0x4C41, 0x480E, 0x4101, 0x50FC, 0x4A48, 0x0C7A, 0x8340, 0x00D0, 0x0CD0}) {
        for (uint32_t v = 2; v < 256; v++) m.poke32(v * 4, 0x4000 + 4 * v);
        m.words(0x1000, {op, 0x2000, 0});
        m.reset(0x8000, 0x1000);
        m.step();
        EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 16) << std::hex << op;
    }
    // 0x60FF is a branch by -1 on the 68010.
    m.words(0x1000, {0x60FF});
    m.reset(0x8000, 0x1000);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x1001u);
}

}  // namespace

namespace {

// Every word on models 1, 2 and 8: a word the validity test rejects takes
// the illegal-instruction exception (line A and line F words vectors 10 and
// 11) with its own address stacked; a word it accepts runs (BKPT's run is
// vector 4). Bcc with displacement 0xFF is a branch by -1 on the 68000 and
// 68010 though the test rejects it.
TEST(Validity, EveryWordAgreesWithWhatTheModelRuns) {
    struct Row {
        uint32_t type, model;
    };
    for (Row row : {Row{CPU_M68000, 1}, Row{CPU_M68010, 2}, Row{CPU_M68020, 8}}) {
        M68kMachine m(row.type);
        int disagreements = 0;
        for (uint32_t op = 0; op < 0x10000 && disagreements < 10; op++) {
            if (row.model != 8 && (op & 0xF0FF) == 0x60FF) continue;
            for (uint32_t v : {4u, 10u, 11u}) m.poke32(v * 4, 0x4000 + 4 * v);
            m.words(0x1000, {uint16_t(op), 0x0000, 0x0000, 0x0000, 0x0000});
            m.reset(0x8000, 0x1000);
            for (int r = 0; r < 8; r++) {
                m.set(M68K_D0 + r, 0x100 + r);
                m.set(M68K_A0 + r, 0x6000 + 0x100 * r);
            }
            m.set(M68K_A7, 0x8000);
            m.step();
            uint32_t pc = m.reg(M68K_PC);
            uint32_t sp = m.reg(M68K_A7);
            bool stacked_self = sp >= 0x7F00 && sp < 0x8000 && m.peek32(sp + 2) == 0x1000;
            uint32_t vector = (op >> 12) == 0xA ? 10 : (op >> 12) == 0xF ? 11 : 4;
            bool took = stacked_self && pc == 0x4000 + 4 * vector;
            bool bkpt = (op & 0xFFF8) == 0x4848 && row.model != 1;
            bool valid = m68000_core_opcode_is_valid(op, row.model);
            if (valid == (took && !bkpt) || (bkpt && !took)) {
                ADD_FAILURE() << "model " << row.model << " word " << std::hex << op << " valid " << valid;
                disagreements++;
            }
        }
    }
}

}  // namespace

namespace {

// The bit fields over memory bytes 12 34 56 78 9A BC at 0x6000 or on D3.
TEST_F(M68020, BitFieldsAtTheirCorners) {
    struct Case {
        const char* what;
        uint16_t op, ext;
        uint32_t a0, d2, d3;
        uint32_t out1, out3, ccr;  // D1, D3, NZVC
    };
    const uint32_t keep = 0x5A5A5A5A;  // D1 before, where it stays
    const Case cases[] = {
        {"BFEXTU (A0){4:8}", 0xE9D0, 0x1108, 0x6000, 0, 0, 0x23, 0, 0x0},
        {"BFEXTU negative offset {D2:8}, D2 = -4", 0xE9D0, 0x1888, 0x6001, 0xFFFFFFFC, 0, 0x23, 0, 0x0},
        {"BFEXTU (A0){4:0} spans five bytes", 0xE9D0, 0x1100, 0x6000, 0, 0, 0x23456789, 0, 0x0},
        {"BFEXTS (A0){0:4} of 9", 0xEBD0, 0x1004, 0x6004, 0, 0, 0xFFFFFFF9, 0, 0x8},
        {"BFFFO negative offset {D2:16}", 0xEDD0, 0x1890, 0x6001, 0xFFFFFFFC, 0, 0xFFFFFFFE, 0, 0x0},
        {"BFFFO of a zero field", 0xEDC3, 0x1208, 0, 0, 0xFF00FFFF, 16, 0xFF00FFFF, 0x4},
        {"BFEXTU D3{28:8} wraps", 0xE9C3, 0x1708, 0, 0, 0xA000000B, 0xBA, 0xA000000B, 0x8},
        {"BFINS D1,D3{28:8} wraps", 0xEFC3, 0x1708, 0, 0, 0xA000000B, keep, 0xA0000005, 0x0},
        {"BFINS D1,D1{0:4}: the flags of the value inserted", 0xEFC1, 0x1004, 0, 0, 0, 0xAA5A5A5A, 0, 0x8},
        {"BFCLR D3{0:0} (width 32)", 0xECC3, 0x0000, 0, 0, 0x80000000, keep, 0, 0x8},
        {"BFSET D3{D2:4}, D2 = 33", 0xEEC3, 0x0884, 0, 33, 0, keep, 0x78000000, 0x4},
        {"BFTST (A0){0:D2}, width 40 is 8", 0xE8D0, 0x0022, 0x6000, 40, 0, keep, 0, 0x0},
    };
    for (const Case& c : cases) {
        code({c.op, c.ext});
        m.words(0x6000, {0x1234, 0x5678, 0x9ABC});
        m.set(M68K_A0, c.a0);
        m.set(D0 + 1, keep);
        m.set(D0 + 2, c.d2);
        m.set(D0 + 3, c.d3);
        m.set(M68K_SR, 0x2713);  // X, V and C set
        m.step();
        EXPECT_EQ(m.reg(D0 + 1), c.out1) << c.what;
        EXPECT_EQ(m.reg(D0 + 3), c.out3) << c.what;
        EXPECT_EQ(m.reg(M68K_SR) & 0x1F, 0x10 | c.ccr) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), 0x1004u) << c.what;
    }
    // BFCHG (A0){4:0} over five bytes: only the 32 bits from bit 4 change.
    code({0xEAD0, 0x0100});
    m.words(0x6000, {0x1234, 0x5678, 0x9ABC});
    m.set(M68K_A0, 0x6000);
    m.step();
    EXPECT_EQ(m.peek32(0x6000), 0x1DCBA987u);
    EXPECT_EQ(m.peek16(0x6004), 0x6ABC);
    // BFINS D1,-1(A0){7:2}: the field across a byte boundary below A0.
    code({0xEFE8, 0x11C2, 0xFFFF});
    m.words(0x6000, {0x0000});
    m.set(M68K_A0, 0x6001);
    m.set(D0 + 1, 3);
    m.step();
    EXPECT_EQ(m.peek16(0x6000), 0x0180);
}

TEST_F(M68020, Cas2UpdatesBothOrNeither) {
    struct Case {
        const char* what;
        uint32_t d0, d1;
        bool written;
        uint32_t ccr;
    };
    // CAS2.L D0:D1,D2:D3,(A0):(A1) over 0x11111111 and 0x22222222.
    const Case cases[] = {
        {"both equal", 0x11111111, 0x22222222, true, 0x4},
        {"the second differs", 0x11111111, 0x22222223, false, 0x9},
        {"the first differs", 0x11111112, 0x22222222, false, 0x9},
    };
    for (const Case& c : cases) {
        code({0x0EFC, 0x8080, 0x90C1});
        m.poke32(0x6000, 0x11111111);
        m.poke32(0x6010, 0x22222222);
        m.set(M68K_A0, 0x6000);
        m.set(M68K_A0 + 1, 0x6010);
        m.set(D0, c.d0);
        m.set(D0 + 1, c.d1);
        m.set(D0 + 2, 0xAAAA);
        m.set(D0 + 3, 0xBBBB);
        m.step();
        EXPECT_EQ(m.peek32(0x6000), c.written ? 0xAAAAu : 0x11111111u) << c.what;
        EXPECT_EQ(m.peek32(0x6010), c.written ? 0xBBBBu : 0x22222222u) << c.what;
        EXPECT_EQ(m.reg(D0), c.written ? c.d0 : 0x11111111u) << c.what;
        EXPECT_EQ(m.reg(D0 + 1), c.written ? c.d1 : 0x22222222u) << c.what;
        EXPECT_EQ(m.reg(M68K_SR) & 0x0F, c.ccr) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), 0x1006u) << c.what;
    }
    // CAS2.W D0:D0,D2:D3,(A0):(A1) failing: one compare register for both
    // receives operand 1.
    code({0x0CFC, 0x8080, 0x90C0});
    m.poke16(0x6000, 0x1111);
    m.poke16(0x6010, 0x2222);
    m.set(M68K_A0, 0x6000);
    m.set(M68K_A0 + 1, 0x6010);
    m.set(D0, 0xAAAA0000);
    m.step();
    EXPECT_EQ(m.reg(D0), 0xAAAA1111u);
}

// Each form of the extension word through LEA <ea>,A2: A0 = 0x6000,
// D1 = 0x10, the long at 0x6100 is 0x7000.
TEST_F(M68020, EveryExtensionWordForm) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        uint32_t address;
    };
    const Case cases[] = {
        {"brief, scale 4", {0x45F0, 0x1404}, 0x6044},
        {"full, word base displacement, D1.L*2", {0x45F0, 0x1B20, 0x0100}, 0x6120},
        {"full, base suppressed, long displacement", {0x45F0, 0x11B0, 0x0001, 0x2345}, 0x12355},
        {"full, index suppressed", {0x45F0, 0x0160, 0x0008}, 0x6008},
        {"full, no displacement", {0x45F0, 0x1110}, 0x6010},
        {"pre-indexed, null outer", {0x45F0, 0x1121, 0x00F0}, 0x7000},
        {"pre-indexed, word outer", {0x45F0, 0x1122, 0x00F0, 0xFFFC}, 0x6FFC},
        {"post-indexed, long outer", {0x45F0, 0x1127, 0x0100, 0x0000, 0x0100}, 0x7110},
        {"memory indirect, index suppressed", {0x45F0, 0x0161, 0x0100}, 0x7000},
        {"PC, full", {0x45FB, 0x1120, 0x0010}, 0x1022},
        {"PC suppressed", {0x45FB, 0x11A0, 0x0010}, 0x0020},
        {"PC, post-indexed", {0x45FB, 0x1125, 0x50FE}, 0x7010},
    };
    for (const Case& c : cases) {
        code(c.words);
        m.poke32(0x6100, 0x7000);
        m.set(M68K_A0, 0x6000);
        m.set(D0 + 1, 0x10);
        m.step();
        EXPECT_EQ(m.reg(M68K_A0 + 2), c.address) << c.what;
        EXPECT_EQ(m.reg(M68K_PC), 0x1000u + 2 * uint32_t(c.words.size())) << c.what;
    }
    // A word read through a post-indexed operand: MOVE.W ([A0],D1.W*1),D2.
    code({0x3430, 0x1115});
    m.poke32(0x6000, 0x6200);
    m.poke16(0x6210, 0xBEEF);
    m.set(M68K_A0, 0x6000);
    m.set(D0 + 1, 0x10);
    m.step();
    EXPECT_EQ(m.reg(D0 + 2) & 0xFFFF, 0xBEEFu);
    // The 68010 ignores the scale and bit 8.
    M68kMachine m1(CPU_M68010);
    m1.words(0x1000, {0x45F0, 0x1404, 0x45F0, 0x1110});
    m1.reset(0x8000, 0x1000);
    m1.set(M68K_A0, 0x6000);
    m1.set(D0 + 1, 0x10);
    m1.step();
    EXPECT_EQ(m1.reg(M68K_A0 + 2), 0x6014u);
    m1.step();
    EXPECT_EQ(m1.reg(M68K_A0 + 2), 0x6020u);
}

// CALLM through a type-0 descriptor at 0x6200 (entry 0x3000, data area
// 0xABCDEF, the entry word naming A2), four bytes of arguments, and RTM A2.
TEST_F(M68020, CallmAndRtmThroughATypeZeroDescriptor) {
    code({0x06D0, 0x0004, 0x4E71});
    m.poke32(0x6200, 0);
    m.poke32(0x6204, 0x3000);
    m.poke32(0x6208, 0xABCDEF);
    m.words(0x3000, {0xA000, 0x06CA});  // entry word (A2), RTM A2
    m.set(M68K_A0, 0x6200);
    m.set(M68K_A0 + 2, 0x1111);
    m.set(M68K_A7, 0x7FFC);
    m.set(M68K_SR, 0x2715);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x3002u);
    EXPECT_EQ(m.reg(M68K_A0 + 2), 0xABCDEFu);
    uint32_t f = m.reg(M68K_A7);
    EXPECT_EQ(f, 0x7FFCu - 24);
    EXPECT_EQ(m.peek16(f + 2), 4);
    EXPECT_EQ(m.peek16(f + 4), 0x15);
    EXPECT_EQ(m.peek32(f + 8), 0x1004u);
    EXPECT_EQ(m.peek32(f + 12), 0x6200u);
    EXPECT_EQ(m.peek32(f + 16), 0x1111u);
    EXPECT_EQ(m.peek32(f + 20), 0x7FFCu);
    m.set(M68K_SR, 0x2700);
    m.step();  // RTM A2
    EXPECT_EQ(m.reg(M68K_PC), 0x1004u);
    EXPECT_EQ(m.reg(M68K_A0 + 2), 0x1111u);
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u);  // the frame and the arguments popped
    EXPECT_EQ(m.reg(M68K_SR) & 0x1F, 0x15u);
    // A type-1 descriptor and options 1: the format error, nothing stacked
    // but its frame.
    for (uint32_t head : {0x01000000u, 0x20000000u}) {
        code({0x06D0, 0x0000});
        m.poke32(0x6200, head);
        m.set(M68K_A0, 0x6200);
        m.step();
        EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 14) << std::hex << head;
        EXPECT_EQ(m.reg(M68K_A7), 0x8000u - 8) << std::hex << head;
        EXPECT_EQ(m.peek32(0x8000 - 6), 0x1000u) << std::hex << head;
    }
}

// T0 alone traces only the instructions that change the flow or load SR.
TEST_F(M68020, T0TracesChangesOfFlow) {
    // NOP; BNE (not taken); BRA.S +2; NOP (skipped); ORI #0,SR
    code({0x4E71, 0x6602, 0x6002, 0x4E71, 0x007C, 0x0000});
    m.set(M68K_SR, 0x6704);  // T0, S, Z set
    m.step();
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x1004u);  // neither traced
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u);
    m.step();
    uint32_t sp = m.reg(M68K_A7);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 36);
    EXPECT_EQ(sp, 0x8000u - 12);
    EXPECT_EQ(m.peek32(sp + 2), 0x1008u);       // the branch target
    EXPECT_EQ(m.peek16(sp + 6), 0x2000 + 36);   // format 2
    EXPECT_EQ(m.peek32(sp + 8), 0x1004u);       // the branch's address
    EXPECT_EQ(m.peek16(sp), 0x6704);
    EXPECT_EQ(m.reg(M68K_SR) & 0xC000, 0u);
    // The SR write is traced too.
    code({0x007C, 0x0000});
    m.set(M68K_SR, 0x6700);
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 36);
    // The 68010 has no T0: the bit reads back clear and nothing is traced.
    M68kMachine m1(CPU_M68010);
    m1.words(0x1000, {0x6002, 0x4E71, 0x4E71});
    m1.reset(0x8000, 0x1000);
    m1.set(M68K_SR, 0x6700);
    EXPECT_EQ(m1.reg(M68K_SR), 0x2700u);
    m1.step();
    EXPECT_EQ(m1.reg(M68K_PC), 0x1004u);
}

// An interrupt taken with M set: format 0 on the master stack, the format-1
// throwaway frame on the interrupt stack; RTE returns through both. Another
// format is the format error.
TEST_F(M68020, Format1ThrowawayFrameAndItsRte) {
    code({0x4E71, 0x4E71});
    m.words(0x4000 + 4 * 26, {0x4E73});
    m68000_core_set_msp(0x7000);
    m.set(M68K_SR, 0x3000);  // S, M, mask 0
    EXPECT_EQ(m.reg(M68K_A7), 0x7000u);
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(2, 0);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 26);
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u - 8);
    EXPECT_EQ(m68000_core_get_msp(), 0x7000u - 8);
    EXPECT_EQ(m.peek16(0x8000 - 2), 0x1000 + 26 * 4);
    EXPECT_EQ(m.peek32(0x7000 - 6), 0x1000u);
    // Both frames hold the SR from before the interrupt (mask 0).
    EXPECT_EQ(m.peek16(0x7000 - 8), 0x3000);
    EXPECT_EQ(m.peek16(0x8000 - 8), 0x3000);
    m.step();  // RTE
    EXPECT_EQ(m.reg(M68K_PC), 0x1000u);
    EXPECT_EQ(m.reg(M68K_SR), 0x3000u);
    EXPECT_EQ(m.reg(M68K_A7), 0x7000u);
    EXPECT_EQ(m.reg(M68K_ISP), 0x8000u);
    // From user mode with M set and T1 set: the throwaway frame's SR is the
    // same with S set. A level the interrupt's mask held back is taken when
    // RTE lowers the mask again.
    code({0x4E71, 0x4E71});
    m.words(0x4000 + 4 * 26, {0x4E73});
    m68000_core_set_msp(0x7000);
    m.set(M68K_SR, 0x9000);
    m.set(M68K_A7, 0x5000);
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(2, 0);
    EXPECT_EQ(m.reg(M68K_SR), 0x2200u);
    EXPECT_EQ(m.peek16(0x7000 - 8), 0x9000);
    EXPECT_EQ(m.peek16(0x8000 - 8), 0xB000);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 26);
    m.step();  // RTE, then level 1 at once: its frames on the master and the interrupt stacks again
    m.cpu->set_irq_line(1, 0);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 25);
    EXPECT_EQ(m.reg(M68K_SR), 0x2100u);
    EXPECT_EQ(m.reg(M68K_USP), 0x5000u);
    EXPECT_EQ(m.peek16(0x7000 - 8), 0x9000);
    EXPECT_EQ(m.peek32(0x7000 - 6), 0x1000u);
    EXPECT_EQ(m.peek16(0x8000 - 8), 0xB000);
    EXPECT_EQ(m.reg(M68K_A7), 0x8000u - 8);
    // Format 3 (not a 020 format): vector 14.
    code({0x4E73});
    m.set(M68K_A7, 0x7000);
    m.words(0x7000, {0x2700, 0x0000, 0x2000, 0x3000});
    m.step();
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 14);
    EXPECT_EQ(m.peek32(m.reg(M68K_A7) + 2), 0x1000u);
}

}  // namespace

namespace {

// A few cache-case figures of each of the 020's tables: the operation plus
// the fetch (or calculation) of its effective address, the extension word's
// full forms, the branches, the exceptions and the 020's own instructions.
TEST(M68020Timing, CacheCaseFiguresOfEachTable) {
    struct Case {
        const char* what;
        std::initializer_list<uint16_t> words;
        int cycles;
    };
    const Case cases[] = {
        // Effective-address fetch (through TST: 2 + fetch).
        {"TST.W (A0)", {0x4A50}, 6},
        {"TST.L d16(A0)", {0x4AA8, 0x0010}, 7},
        {"TST.W d8(A0,D0)", {0x4A70, 0x0002}, 9},
        {"TST.W (bd.W,A0,D0)", {0x4A70, 0x0120, 0x0010}, 11},
        {"TST.W ([bd.W,A0,D2])", {0x4A70, 0x2121, 0x0010}, 17},
        {"TST.L (xxx).L", {0x4AB9, 0x0000, 0x6000}, 6},
        // MOVE.
        {"MOVE.W D0,D1", {0x3200}, 2},
        {"MOVE.L (A0),(A1)", {0x2290}, 8},
        {"MOVE.W -(A0),d16(A1)", {0x3360, 0x0010}, 10},
        {"MOVE.L #,D1", {0x223C, 0x1234, 0x5678}, 6},
        // Arithmetic and logic.
        {"ADD.L D0,D1", {0xD280}, 2},
        {"ADD.W D1,(A0)", {0xD350}, 8},
        {"CMP.L (A0),D1", {0xB290}, 6},
        {"MULU D0,D1", {0xC2C0}, 27},
        {"MULS D0,D1", {0xC3C0}, 27},
        {"DIVU D0,D1", {0x82C0}, 44},
        {"DIVS D0,D1", {0x83C0}, 56},
        // Immediate.
        {"ADDI.L #,D1", {0x0681, 0x0000, 0x0001}, 6},
        {"CMPI.L #,D1", {0x0C81, 0x0000, 0x0001}, 6},
        {"ADDI.W #,(A0)", {0x0650, 0x0001}, 10},
        {"ADDQ.L #1,D1", {0x5281}, 2},
        {"ADDQ.W #1,A1", {0x5249}, 2},
        {"MOVEQ #1,D1", {0x7201}, 2},
        // Single operand.
        {"CLR.L D1", {0x4281}, 2},
        {"CLR.W (A0)", {0x4250}, 6},
        {"NEG.W (A0)", {0x4450}, 8},
        {"ST D1", {0x50C1}, 4},
        {"SF D1", {0x51C1}, 4},
        // Shift and rotate: no cost per bit.
        {"LSL.L #4,D1", {0xE989}, 4},
        {"ASR.W D0,D1", {0xE061}, 6},
        {"ASL.L #1,D1", {0xE381}, 8},
        {"ROXR.W D0,D1", {0xE071}, 12},
        {"ROL.W (A0)", {0xE7D0}, 9},
        // Bit manipulation.
        {"BTST D0,D1", {0x0101}, 2},
        {"BCHG #3,D1", {0x0841, 0x0003}, 6},
        {"BSET #3,(A0)", {0x08D0, 0x0003}, 10},
        // Conditional.
        {"BRA.B", {0x6002}, 6},
        {"BEQ.B not taken", {0x6702}, 4},
        {"BSR.B", {0x6102}, 7},
        {"DBRA D2, count expired", {0x51CA, 0x0002}, 10},
        // Control.
        {"JMP (A0)", {0x4ED0}, 6},
        {"JSR (xxx).L", {0x4EB9, 0x0000, 0x2000}, 11},
        {"LEA d16(A0),A2", {0x45E8, 0x0010}, 2},
        {"PEA (A0)", {0x4850}, 7},
        {"LINK A6,#-8", {0x4E56, 0xFFF8}, 5},
        {"NOP", {0x4E71}, 2},
        // Multi-precision and BCD.
        {"ADDX.L D0,D1", {0xD380}, 2},
        {"ABCD -(A0),-(A1)", {0xC308}, 16},
        {"CMPM.W (A0)+,(A1)+", {0xB348}, 9},
        // Exceptions, entry included.
        {"TRAP #0", {0x4E40}, 20},
        {"ILLEGAL", {0x4AFC}, 20},
        {"line A", {0xA000}, 20},
        {"line F", {0xF000}, 20},
        {"TRAPT", {0x50FC}, 25},
        // The 020's own.
        {"MULU.L D0,D1", {0x4C00, 0x1000}, 43},
        {"BFEXTU D1{0:8},D2", {0xE9C1, 0x2008}, 8},
        {"BFTST (A0){0:8}", {0xE8D0, 0x0008}, 17},
    };
    for (const Case& c : cases) EXPECT_EQ(m68ktest::one_instruction_cycles(CPU_M68020, c.words), c.cycles) << c.what;
}

// An interrupt's entry: 24, charged with the handler's first instruction.
TEST_F(M68020, AnInterruptEntryCosts24) {
    code({0x4E71, 0x4E71});
    m.poke16(0x4000 + 4 * 26, 0x4E71);
    m.cpu->set_reg(M68K_SR, 0x2000);
    m.cpu->set_irq_line(2, 1);
    m.cpu->set_irq_line(2, 0);
    EXPECT_EQ(m.step(), 24 + 2);
    EXPECT_EQ(m.reg(M68K_PC), 0x4000u + 4 * 26 + 2);
}

}  // namespace
