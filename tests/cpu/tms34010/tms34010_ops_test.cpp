// The general instructions one at a time: each case loads A0-A2 and the
// status, runs one instruction (a slice of one cycle) and checks the
// registers, the flags, PC and the cycles.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tms34010_machine.h"

namespace tms34010_ops_test {

using namespace tmstest;

namespace {

// Rs,Rd forms and Rd forms on the A file.
constexpr uint16_t rr(uint16_t op, int s, int d) { return uint16_t(op | (s << 5) | d); }
// It lies far outside the word offsets used in the tables, which go no lower than -2048, so it
// cannot be confused with a real jump target.
constexpr int32_t END = 1 << 20;  // PC after: past the code
// The constant goes into five bits, so 32 would be stored as 0. What the field means depends on
// the instruction: the tables give the raw field, not the amount it stands for.
constexpr uint16_t kd(uint16_t op, int k, int d) { return uint16_t(op | ((k & 31) << 5) | d); }

// One row of a table. The code is copied to ORIGIN and followed by a loop on itself, so a row
// needs no ending of its own.
struct Case {
    const char* name;
    std::vector<uint16_t> code;
    uint32_t in[3];      // A0, A1, A2
    // The whole status register, not just the flags: bits 0-4 are field size 0, bit 5 its sign
    // extension, bits 6-10 field size 1 and bit 11 its extension. A size of 0 means 32 bits, so a
    // plain 0 here selects two 32-bit fields.
    uint32_t st_in;
    uint32_t out[3];
    // The status is masked before it is compared, so st_want may not hold a bit that st_mask
    // lacks. Both are 0 in rows where the status is of no interest, and the check then passes
    // trivially.
    uint32_t st_mask, st_want;
    int32_t cycles;
    int32_t pc_words;    // PC after, in words from the instruction, or END
};

struct Ops : ::testing::Test {
    TmsMachine m;
    void SetUp() override {
        // The machine's constructor returns early when it cannot be created, and RAM is then null.
        // Stopping here keeps the fill below from writing through that pointer.
        ASSERT_NE(m.ram, nullptr);
        // All of RAM is filled with jumps to themselves, so a jump to a wrong place in it stays
        // there and shows up in PC. The loop counts bytes, while put() takes bit addresses, hence
        // b * 8.
        for (uint32_t b = 0; b < RAM_BYTES; b += 2) m.put(b * 8, SELF_LOOP);
    }
    // The rows share one machine: A0-A2, the status and PC are set anew for each, but SP and the
    // rest of memory carry over from the row before.
    void run_cases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            for (int i = 0; i < 3; i++) m.set_a(i, c.in[i]);
            tms34010_set_st(c.st_in);
            uint32_t a = ORIGIN;
            for (uint16_t w : c.code) {
                m.put(a, w);
                a += 16;
            }
            m.put(a, SELF_LOOP);
            m.cpu->set_pc(ORIGIN);
            // A budget of one cycle is used up by the first instruction, whatever it costs, so
            // exactly one runs and the value returned is its full price.
            const int32_t cycles = m.run(1);
            for (int i = 0; i < 3; i++) EXPECT_EQ(m.a(i), c.out[i]) << "A" << i;
            EXPECT_EQ(m.st() & c.st_mask, c.st_want) << std::hex << m.st();
            EXPECT_EQ(cycles, c.cycles);
            // After the copy loop a is the address just past the code, which is what END stands
            // for. Other targets count 16-bit words from ORIGIN, and unsigned wrapping makes
            // negative ones work: -2 gives 0x8000 - 32 = 0x7FE0.
            const uint32_t pc = c.pc_words == END ? a : ORIGIN + 16 * uint32_t(c.pc_words);
            EXPECT_EQ(m.reg(TMS34010_PC), pc);
            // The loop goes up to and including a, so the closing jump is covered too. Nothing of
            // a long row is left behind a shorter one that follows.
            for (uint32_t w = ORIGIN; w <= a; w += 16) m.put(w, SELF_LOOP);
        }
    }
};

TEST_F(Ops, MovesAndFieldSizes) {
    const uint32_t F = ST_FLAGS;
    // EXGF swaps the low six bits of the register with one field's size and extension. For field
    // 1, status 0x8D0 holds 0x23 at bit 6. It goes to A0, and 0x25 goes in as 0x940, which makes
    // 0x950 with the untouched 0x10. SETF 3,0,1 likewise stores 3 << 6 = 0xC0 beside 0x10.
    run_cases({
        {"MOVK 0 loads 32", {kd(0x1800, 0, 0)}, {7, 0, 0}, ST_Z, {32, 0, 0}, F, ST_Z, 1, END},
        {"MOVI IW 0x8000", {0x09C0, 0x8000}, {0, 0, 0}, ST_V, {0xFFFF8000, 0, 0}, F, ST_N, 2, END},
        {"MOVI IL", {0x09E0, 0x5678, 0x1234}, {0, 0, 0}, ST_C, {0x12345678, 0, 0}, F, ST_C, 3, END},
        {"MOVE A1,A0 of 0", {rr(0x4C00, 1, 0)}, {5, 0, 0}, ST_V | ST_C, {0, 0, 0}, F, ST_Z | ST_C, 1, END},
        {"EXGF A0,0", {0xD500}, {0x12345, 0, 0}, 0x30, {0x30, 0, 0}, 0x3F, 5, 1, END},
        {"EXGF A0,1", {0xD700}, {0x25, 0, 0}, 0x8C0 | 0x10, {0x23, 0, 0}, 0xFFF, 0x950, 1, END},
        {"SETF 20,1,0", {0x0574}, {0, 0, 0}, 0x10, {0, 0, 0}, 0xFFF, 0x34, 1, END},
        {"SETF 3,0,1", {0x0743}, {0, 0, 0}, 0x10, {0, 0, 0}, 0xFFF, 0xD0, 2, END},
        {"SEXT A0,0 size 8", {0x0500}, {0x1280, 0, 0}, 0x08, {0xFFFFFF80, 0, 0}, F, ST_N, 3, END},
        {"SEXT A0,0 size 0 keeps", {0x0500}, {0x80000000, 0, 0}, ST_V, {0x80000000, 0, 0}, F, ST_N | ST_V, 3, END},
        {"ZEXT A0,1 size 4", {0x0720}, {0xFFF0, 0, 0}, 0x100 | ST_N, {0, 0, 0}, F, ST_N | ST_Z, 1, END},
    });
}

TEST_F(Ops, Arithmetic) {
    const uint32_t F = ST_FLAGS;
    // After a subtraction C means borrow. The rows with a carry in need more than 32 bits: SUBB of
    // 0xFFFFFFFF with C set from 0 subtracts 2^32 in all, so the result is 0 and yet it borrows.
    // SUBI and CMPI hold the complement of their operand, so 0xFFFE subtracts 1. ABS takes N from
    // the negated value, which is why 5 sets it and -5 does not.
    run_cases({
        {"ADD carry out", {rr(0x4000, 1, 0)}, {0xFFFFFFFF, 1, 0}, 0, {0, 1, 0}, F, ST_Z | ST_C, 1, END},
        {"ADD overflow", {rr(0x4000, 1, 0)}, {0x7FFFFFFF, 1, 0}, 0, {0x80000000, 1, 0}, F, ST_N | ST_V, 1, END},
        {"ADDC carry through", {rr(0x4200, 1, 0)}, {1, 0xFFFFFFFF, 0}, ST_C, {1, 0xFFFFFFFF, 0}, F, ST_C, 1, END},
        {"ADDC plain", {rr(0x4200, 1, 0)}, {1, 2, 0}, ST_C, {4, 2, 0}, F, 0, 1, END},
        {"ADDK field 0 adds 32", {kd(0x1000, 0, 0)}, {1, 0, 0}, 0, {33, 0, 0}, F, 0, 1, END},
        {"ADDI IW", {0x0B00, 0xFFFF}, {5, 0, 0}, 0, {4, 0, 0}, F, ST_C, 2, END},
        {"ADDI IL", {0x0B20, 0x0000, 0x0001}, {5, 0, 0}, 0, {0x10005, 0, 0}, F, 0, 3, END},
        {"SUB borrow", {rr(0x4400, 1, 0)}, {3, 5, 0}, 0, {0xFFFFFFFE, 5, 0}, F, ST_N | ST_C, 1, END},
        {"SUBB borrow through", {rr(0x4600, 1, 0)}, {0, 0xFFFFFFFF, 0}, ST_C, {0, 0xFFFFFFFF, 0}, F, ST_Z | ST_C, 1, END},
        {"SUBK 1 of 0x80000000", {kd(0x1400, 1, 0)}, {0x80000000, 0, 0}, ST_C, {0x7FFFFFFF, 0, 0}, F, ST_V, 1, END},
        {"SUBK field 0 subtracts 32", {kd(0x1400, 0, 0)}, {40, 0, 0}, 0, {8, 0, 0}, F, 0, 1, END},
        {"SUBI IW 0xFFFE subtracts 1", {0x0BE0, 0xFFFE}, {5, 0, 0}, ST_C, {4, 0, 0}, F, 0, 2, END},
        {"SUBI IL", {0x0D00, 0xFFFE, 0xFFFF}, {5, 0, 0}, 0, {4, 0, 0}, F, 0, 3, END},
        {"CMP 3,5", {rr(0x4800, 1, 0)}, {3, 5, 0}, ST_Z | ST_V, {3, 5, 0}, F, ST_N | ST_C, 1, END},
        {"CMPI IW", {0x0B40, uint16_t(~3)}, {3, 0, 0}, 0, {3, 0, 0}, F, ST_Z, 2, END},
        {"CMPI IL", {0x0B60, uint16_t(~4), 0xFFFF}, {3, 0, 0}, 0, {3, 0, 0}, F, ST_N | ST_C, 3, END},
        {"NEG 0", {0x03A0}, {0, 0, 0}, ST_C, {0, 0, 0}, F, ST_Z, 1, END},
        {"NEG 0x80000000", {0x03A0}, {0x80000000, 0, 0}, 0, {0x80000000, 0, 0}, F, ST_N | ST_V | ST_C, 1, END},
        {"NEGB with C", {0x03C0}, {5, 0, 0}, ST_C, {0xFFFFFFFA, 0, 0}, F, ST_N | ST_C, 1, END},
        {"NEGB 0x7FFFFFFF with C fits", {0x03C0}, {0x7FFFFFFF, 0, 0}, ST_C, {0x80000000, 0, 0}, F, ST_N | ST_C, 1, END},
        {"NEGB 0xFFFFFFFF with C borrows", {0x03C0}, {0xFFFFFFFF, 0, 0}, ST_C, {0, 0, 0}, F, ST_Z | ST_C, 1, END},
        {"ABS -5", {0x0380}, {0xFFFFFFFB, 0, 0}, ST_N | ST_C, {5, 0, 0}, F, ST_C, 1, END},
        {"ABS 5 sets N", {0x0380}, {5, 0, 0}, 0, {5, 0, 0}, F, ST_N, 1, END},
        {"ABS 0x80000000", {0x0380}, {0x80000000, 0, 0}, 0, {0x80000000, 0, 0}, F, ST_N | ST_V, 1, END},
    });
}

TEST_F(Ops, LogicBitsAndShifts) {
    const uint32_t F = ST_FLAGS;
    // Several fields are stored in another form. BTST K holds the complement of the bit number,
    // and SRA and SRL hold the negated count, so field 31 shifts by 1. Counts from a register use
    // the low five bits: 36 tests bit 4. SLA sets V when the sign changes on the way: 0xE0000000
    // shifted by 2 loses only ones and keeps V clear, while 0x40000000 shifted by 1 sets it.
    run_cases({
        {"AND to 0", {rr(0x5000, 1, 0)}, {0xF0, 0x0F, 0}, ST_N | ST_C | ST_V, {0, 0x0F, 0}, F, ST_N | ST_C | ST_V | ST_Z, 1, END},
        {"ANDN", {rr(0x5200, 1, 0)}, {0xFF, 0x0F, 0}, 0, {0xF0, 0x0F, 0}, F, 0, 1, END},
        {"OR", {rr(0x5400, 1, 0)}, {0xF0, 0x0F, 0}, ST_Z, {0xFF, 0x0F, 0}, F, 0, 1, END},
        {"XOR", {rr(0x5600, 1, 0)}, {0xFF, 0xFF, 0}, 0, {0, 0xFF, 0}, F, ST_Z, 1, END},
        {"ANDI holds the complement", {0x0B80, 0x00FF, 0x0000}, {0x1234, 0, 0}, 0, {0x1200, 0, 0}, F, 0, 3, END},
        {"ORI", {0x0BA0, 0x0000, 0x8000}, {1, 0, 0}, 0, {0x80000001, 0, 0}, F, 0, 3, END},
        {"XORI", {0x0BC0, 0x0001, 0x0000}, {1, 0, 0}, 0, {0, 0, 0}, F, ST_Z, 3, END},
        {"NOT", {0x03E0}, {0xFFFFFFFF, 0, 0}, 0, {0, 0, 0}, F, ST_Z, 1, END},
        {"BTST K field 31 tests bit 0", {kd(0x1C00, 31, 0)}, {1, 0, 0}, ST_Z, {1, 0, 0}, ST_Z, 0, 1, END},
        {"BTST K field 0 tests bit 31", {kd(0x1C00, 0, 0)}, {1, 0, 0}, 0, {1, 0, 0}, ST_Z, ST_Z, 1, END},
        {"BTST Rs", {rr(0x4A00, 1, 0)}, {0x10, 36, 0}, ST_Z, {0x10, 36, 0}, ST_Z, 0, 2, END},
        {"LMO 0x00010000", {rr(0x6A00, 1, 0)}, {9, 0x00010000, 0}, ST_Z, {15, 0x00010000, 0}, ST_Z, 0, 1, END},
        {"LMO 1", {rr(0x6A00, 1, 0)}, {9, 1, 0}, 0, {31, 1, 0}, ST_Z, 0, 1, END},
        {"LMO 0", {rr(0x6A00, 1, 0)}, {9, 0, 0}, 0, {0, 0, 0}, ST_Z, ST_Z, 1, END},
        {"SLA 1 of 0x40000000", {kd(0x2000, 1, 0)}, {0x40000000, 0, 0}, 0, {0x80000000, 0, 0}, F, ST_N | ST_V, 3, END},
        {"SLA 0 clears V and C", {kd(0x2000, 0, 0)}, {0x40000000, 0, 0}, ST_V | ST_C, {0x40000000, 0, 0}, F, 0, 3, END},
        {"SLA 31 of 1", {kd(0x2000, 31, 0)}, {1, 0, 0}, 0, {0x80000000, 0, 0}, F, ST_N | ST_V, 3, END},
        {"SLA 2 of 0xE0000000 keeps the sign", {kd(0x2000, 2, 0)}, {0xE0000000, 0, 0}, 0, {0x80000000, 0, 0}, F, ST_N | ST_C, 3, END},
        {"SLL 1 carries", {kd(0x2400, 1, 0)}, {0x80000000, 0, 0}, ST_N, {0, 0, 0}, F, ST_N | ST_Z | ST_C, 1, END},
        {"SLL Rs 31", {rr(0x6200, 1, 0)}, {3, 63, 0}, 0, {0x80000000, 63, 0}, ST_C | ST_Z, ST_C, 1, END},
        {"SRA field 31 shifts by 1", {kd(0x2800, 31, 0)}, {0x80000001, 0, 0}, 0, {0xC0000000, 0, 0}, F, ST_N | ST_C, 1, END},
        {"SRA field 1 shifts by 31", {kd(0x2800, 1, 0)}, {0x40000000, 0, 0}, 0, {0, 0, 0}, F, ST_Z | ST_C, 1, END},
        {"SRA field 0 leaves", {kd(0x2800, 0, 0)}, {0x80000000, 0, 0}, ST_C, {0x80000000, 0, 0}, F, ST_N, 1, END},
        // SRL changes only C and Z: N and V keep what they were.
        {"SRL 0x80000001 field 31", {kd(0x2C00, 31, 0)}, {0x80000001, 0, 0}, ST_N, {0x40000000, 0, 0}, F, ST_N | ST_C, 1, END},
        {"SRL Rs -4", {rr(0x6600, 1, 0)}, {0xF0, 0xFFFFFFFC, 0}, 0, {0x0F, 0xFFFFFFFC, 0}, F, 0, 1, END},
        {"SRL field 0 keeps N and V", {kd(0x2C00, 0, 0)}, {0, 0, 0}, ST_N | ST_V | ST_C, {0, 0, 0}, F, ST_N | ST_V | ST_Z, 1, END},
        {"SRL Rs -31 to 0", {rr(0x6600, 1, 0)}, {0x40000000, 0xFFFFFFE1, 0}, ST_N, {0, 0xFFFFFFE1, 0}, F, ST_N | ST_Z | ST_C, 1, END},
        {"SRA Rs -1", {rr(0x6400, 1, 0)}, {0xFFFFFFFF, 0xFFFFFFFF, 0}, 0, {0xFFFFFFFF, 0xFFFFFFFF, 0}, F, ST_N | ST_C, 1, END},
        {"RL 1", {kd(0x3000, 1, 0)}, {0x80000001, 0, 0}, 0, {3, 0, 0}, ST_C | ST_Z, ST_C, 1, END},
        {"RL Rs 0", {rr(0x6800, 1, 0)}, {0x80000001, 32, 0}, ST_C, {0x80000001, 32, 0}, ST_C | ST_Z, 0, 1, END},
        {"SLA Rs 1", {rr(0x6000, 1, 0)}, {0x40000000, 33, 0}, 0, {0x80000000, 33, 0}, F, ST_N | ST_V, 3, END},
    });
}

TEST_F(Ops, MultiplyDivideModulo) {
    const uint32_t F = ST_FLAGS;
    // An odd Rd works in 32 bits and an even one uses the pair, high half first. DIVS even on -7
    // by 2 leaves quotient -3 in A0 and remainder -1 in A1. The multiplier is cut to field size 1:
    // with size 8, 0x1FF counts as 0xFF and twice that is 0x1FE. Division by 0 or a quotient that
    // does not fit sets V and leaves the registers as they were, and the rows dividing by -1 reach
    // that limit.
    run_cases({
        // Odd Rd (A1) with Rs A2; even Rd (A0) with A1 as the low half.
        {"MPYS odd", {rr(0x5C00, 2, 1)}, {0, 0xFFFFFFFD, 7}, 0x10, {0, 0xFFFFFFEB, 7}, ST_N | ST_Z, ST_N, 20, END},
        {"MPYS even 64-bit", {rr(0x5C00, 2, 0)}, {0x80000000, 0, 2}, 0x10, {0xFFFFFFFF, 0, 2}, ST_N | ST_Z, ST_N, 20, END},
        {"MPYS FS1 4 sign-extends", {rr(0x5C00, 2, 1)}, {0, 3, 0xF}, 0x100, {0, 0xFFFFFFFD, 0xF}, ST_N | ST_Z, ST_N, 20, END},
        {"MPYU FS1 8 of 0x1FF", {rr(0x5E00, 2, 1)}, {0, 2, 0x1FF}, 0x200, {0, 0x1FE, 0x1FF}, ST_Z, 0, 21, END},
        {"MPYU even", {rr(0x5E00, 2, 0)}, {0xFFFFFFFF, 0, 0xFFFFFFFF}, 0, {0xFFFFFFFE, 1, 0xFFFFFFFF}, ST_Z, 0, 21, END},
        {"DIVS -7 by 2 odd", {rr(0x5800, 2, 1)}, {0, 0xFFFFFFF9, 2}, ST_V, {0, 0xFFFFFFFD, 2}, F & ~ST_C, ST_N, 39, END},
        {"DIVS even", {rr(0x5800, 2, 0)}, {0xFFFFFFFF, 0xFFFFFFF9, 2}, 0, {0xFFFFFFFD, 0xFFFFFFFF, 2}, F & ~ST_C, ST_N, 40, END},
        {"DIVS even overflow", {rr(0x5800, 2, 0)}, {1, 0, 1}, 0, {1, 0, 1}, ST_V, ST_V, 40, END},
        {"DIVS odd 0x80000000 by -1", {rr(0x5800, 2, 1)}, {0, 0x80000000, 0xFFFFFFFF}, 0, {0, 0x80000000, 0xFFFFFFFF}, ST_V, ST_V, 39, END},
        {"DIVS even 2^63 by -1", {rr(0x5800, 2, 0)}, {0x80000000, 0, 0xFFFFFFFF}, 0, {0x80000000, 0, 0xFFFFFFFF}, ST_V, ST_V, 40, END},
        {"DIVS by 0", {rr(0x5800, 2, 0)}, {5, 6, 0}, 0, {5, 6, 0}, ST_V, ST_V, 40, END},
        {"DIVU even 0x80000000 by 2", {rr(0x5A00, 2, 0)}, {0, 0x80000000, 2}, 0, {0x40000000, 0, 2}, ST_V | ST_Z, 0, 37, END},
        {"DIVU odd", {rr(0x5A00, 2, 1)}, {0, 7, 2}, 0, {0, 3, 2}, ST_V | ST_Z, 0, 37, END},
        {"DIVU even overflow", {rr(0x5A00, 2, 0)}, {2, 0, 2}, 0, {2, 0, 2}, ST_V, ST_V, 37, END},
        {"DIVU by 0", {rr(0x5A00, 2, 1)}, {0, 7, 0}, 0, {0, 7, 0}, ST_V, ST_V, 37, END},
        {"MODS -7 by 2", {rr(0x6C00, 2, 1)}, {0, 0xFFFFFFF9, 2}, ST_N, {0, 0xFFFFFFFF, 2}, ST_V | ST_Z | ST_N, ST_N, 40, END},
        {"MODS 0x80000000 by -1", {rr(0x6C00, 2, 1)}, {0, 0x80000000, 0xFFFFFFFF}, 0, {0, 0x80000000, 0xFFFFFFFF}, ST_V, ST_V, 40, END},
        {"MODU", {rr(0x6E00, 2, 1)}, {0, 7, 7}, 0, {0, 0, 7}, ST_V | ST_Z, ST_Z, 35, END},
        {"MODU by 0", {rr(0x6E00, 2, 1)}, {0, 7, 0}, 0, {0, 7, 0}, ST_V, ST_V, 35, END},
    });
}

TEST_F(Ops, ProgramControl) {
    const uint32_t sp = 0x7000 * 8;
    // Relative jumps count words from the end of the instruction with its operand: a long jump by
    // 16 lands at 2 + 16, and short field 0xFD, which is -3, lands at 1 - 3 = -2. DSJ decrements
    // before it tests, so 1 falls through while 0 wraps to 0xFFFFFFFF and jumps. DSJEQ and DSJNE
    // leave the counter alone when their condition fails.
    run_cases({
        {"JRNE long not taken skips one word", {0xCB00, 0x0010}, {0, 0, 0}, ST_Z, {0, 0, 0}, 0, 0, 2, END},
        {"JRNE long taken", {0xCB00, 0x0010}, {0, 0, 0}, 0, {0, 0, 0}, 0, 0, 3, 2 + 16},
        {"JREQ short back", {0xCAFD}, {0, 0, 0}, ST_Z, {0, 0, 0}, 0, 0, 2, -2},
        {"JRC short not taken", {0xC805}, {0, 0, 0}, 0, {0, 0, 0}, 0, 0, 1, END},
        {"JANE not taken skips two words", {0xCB80, 0x0000, 0x0001}, {0, 0, 0}, ST_Z, {0, 0, 0}, 0, 0, 4, END},
        {"JAUC", {0xC080, uint16_t(ORIGIN + 0x400), 0}, {0, 0, 0}, 0, {0, 0, 0}, 0, 0, 3, 0x40},
        {"JRGT with N = V", {0xC703}, {0, 0, 0}, ST_N | ST_V, {0, 0, 0}, 0, 0, 2, 4},
        {"JRLE with Z", {0xC603}, {0, 0, 0}, ST_Z, {0, 0, 0}, 0, 0, 2, 4},
        {"JRHI with C", {0xC303}, {0, 0, 0}, ST_C, {0, 0, 0}, 0, 0, 1, END},
        {"DSJ A0 of 1 falls through", {0x0D80, 0xFFF0}, {1, 0, 0}, 0, {0, 0, 0}, 0, 0, 2, END},
        {"DSJ A0 of 0 jumps", {0x0D80, 0xFFF0}, {0, 0, 0}, 0, {0xFFFFFFFF, 0, 0}, 0, 0, 3, 2 - 16},
        {"DSJEQ with Z clear", {0x0DA0, 0x0004}, {5, 0, 0}, 0, {5, 0, 0}, 0, 0, 2, END},
        {"DSJEQ with Z set", {0x0DA0, 0x0004}, {5, 0, 0}, ST_Z, {4, 0, 0}, 0, 0, 3, 6},
        {"DSJNE with Z set", {0x0DC0, 0x0004}, {5, 0, 0}, ST_Z, {5, 0, 0}, 0, 0, 2, END},
        {"DSJS back 2", {uint16_t(0x3800 | 0x0400 | (2 << 5))}, {3, 0, 0}, 0, {2, 0, 0}, 0, 0, 2, -1},
        {"DSJS forward 3", {uint16_t(0x3800 | (3 << 5))}, {3, 0, 0}, 0, {2, 0, 0}, 0, 0, 2, 4},
        {"DSJS to 0", {uint16_t(0x3800 | (3 << 5))}, {1, 0, 0}, 0, {0, 0, 0}, 0, 0, 3, END},
        {"JUMP A1", {0x0161}, {0, ORIGIN + 0x200, 0}, 0, {0, ORIGIN + 0x200, 0}, 0, 0, 2, 0x20},
        {"EXGPC A0 to 0", {0x0120}, {0, 0, 0}, 0, {ORIGIN + 16, 0, 0}, 0, 0, 2, -int32_t(ORIGIN / 16)},
        {"GETPC", {0x0140}, {0, 0, 0}, 0, {ORIGIN + 16, 0, 0}, 0, 0, 1, END},
        {"REV", {0x0020}, {0, 0, 0}, 0, {8, 0, 0}, 0, 0, 1, END},
        {"GETST", {0x0180}, {0, 0, 0}, ST_C | 0x25, {ST_C | 0x25, 0, 0}, 0, 0, 1, END},
        {"PUTST", {0x01A1}, {0, ST_N | 0x7FF, 0}, 0, {0, ST_N | 0x7FF, 0}, 0xFFFFFFFF, ST_N | 0x7FF, 3, END},
        {"SETC", {0x0DE0}, {0, 0, 0}, 0, {0, 0, 0}, ST_FLAGS, ST_C, 1, END},
        {"CLRC", {0x0320}, {0, 0, 0}, ST_FLAGS, {0, 0, 0}, ST_FLAGS, ST_N | ST_Z | ST_V, 1, END},
        {"NOP", {0x0300}, {0, 0, 0}, 0, {0, 0, 0}, 0, 0, 1, END},
        {"EMU", {0x0100}, {0, 0, 0}, 0, {0, 0, 0}, 0, 0, 6, END},
        {"DINT", {0x0360}, {0, 0, 0}, ST_IE, {0, 0, 0}, ST_IE, 0, 3, END},
    });
    // None of the rows above pushes or pops, so SP must still be where the machine's constructor
    // put it.
    EXPECT_EQ(m.reg(TMS34010_SP), sp);
}

TEST_F(Ops, CallsReturnsAndTraps) {
    const uint32_t sp = 0x7000 * 8;
    // CALL SP jumps to where the return address went.
    m.set(TMS34010_SP, sp);
    m.put(0xC0E0, 0x092F);
    // This part sets PC by hand because exec() would place the instruction at ORIGIN. The one-word
    // CALL at 0xC0E0 makes 0xC0F0 the return address.
    m.cpu->set_pc(0xC0E0);
    EXPECT_EQ(m.run(1), 3);
    EXPECT_EQ(m.reg(TMS34010_SP), sp - 32);
    EXPECT_EQ(m.long_at(sp - 32), 0xC0F0u);
    // The target is read from SP after the push has lowered it by 32, so the call lands on its own
    // return address.
    EXPECT_EQ(m.reg(TMS34010_PC), sp - 32);

    // CALLR and CALLA push the address after their operands.
    m.set(TMS34010_SP, sp);
    EXPECT_EQ(m.exec({0x0D3F, 0x0010}), 3);
    // The offset of 0x10 words is 0x100 bits and counts from the end of the two-word instruction,
    // at ORIGIN + 32.
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN + 32 + 0x100);
    EXPECT_EQ(m.long_at(sp - 32), ORIGIN + 32);
    m.set(TMS34010_SP, sp);
    EXPECT_EQ(m.exec({0x0D5F, 0x9000, 0x0000}), 4);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    // CALLA is three words long, opcode and a 32-bit address, so the return address is ORIGIN +
    // 48.
    EXPECT_EQ(m.long_at(sp - 32), ORIGIN + 48);

    // RETS 2 leaves SP 64 higher.
    m.set(TMS34010_SP, sp);
    m.put_long(sp, 0xA000);
    EXPECT_EQ(m.exec({0x0962}), 7);
    EXPECT_EQ(m.reg(TMS34010_PC), 0xA000u);
    // 32 bits for the return address and 2 * 16 for the two words the operand discards.
    EXPECT_EQ(m.reg(TMS34010_SP), sp + 64);

    // RETI pops the status, then PC.
    m.set(TMS34010_SP, sp);
    m.put_long(sp, ST_C | 0x08);
    // The status lies at the lower address with PC above it, the same layout that TRAP leaves
    // behind further down.
    m.put_long(sp + 32, 0xA000);
    EXPECT_EQ(m.exec({0x0940}), 11);
    EXPECT_EQ(m.reg(TMS34010_PC), 0xA000u);
    EXPECT_EQ(m.st(), ST_C | 0x08);
    EXPECT_EQ(m.reg(TMS34010_SP), sp + 64);

    // PUSHST and POPST.
    m.set(TMS34010_SP, sp);
    tms34010_set_st(ST_N | 0x41);
    EXPECT_EQ(m.exec({0x01E0}), 2);
    EXPECT_EQ(m.long_at(sp - 32), ST_N | 0x41);
    // The saved status is replaced in memory, so POPST can only pass by reading the stack and not
    // by leaving the status unchanged. SP is still where PUSHST put it.
    m.put_long(sp - 32, ST_Z | 0x3);
    EXPECT_EQ(m.exec({0x01C0}), 8);
    EXPECT_EQ(m.st(), ST_Z | 0x3);
    EXPECT_EQ(m.reg(TMS34010_SP), sp);

    // TRAP 0 pushes nothing; TRAP 5 pushes PC and ST and resets the status.
    m.vector(TMS34010_VECTOR_RESET, 0x9000);
    // Vectors go downward from the reset vector, 32 bits for each trap number, so trap 5 is 160
    // bits below it.
    m.vector(TMS34010_VECTOR_RESET - 5 * 32, 0x9400);
    m.set(TMS34010_SP, sp);
    tms34010_set_st(ST_C | ST_IE);
    EXPECT_EQ(m.exec({0x0900}), 16);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9000u);
    EXPECT_EQ(m.reg(TMS34010_SP), sp);
    // The reset value 0x10 has the flags and IE clear and field 0 at 16 bits.
    EXPECT_EQ(m.st(), 0x10u);
    tms34010_set_st(ST_C | 0x20);
    EXPECT_EQ(m.exec({0x0905}), 16);
    EXPECT_EQ(m.reg(TMS34010_PC), 0x9400u);
    EXPECT_EQ(m.reg(TMS34010_SP), sp - 64);
    // PC is pushed first and the status second, so the status ends at the lower address, where
    // RETI looks for it.
    EXPECT_EQ(m.long_at(sp - 32), ORIGIN + 16);
    EXPECT_EQ(m.long_at(sp - 64), ST_C | 0x20);
    EXPECT_EQ(m.st(), 0x10u);
}

// MMTM at an SP 5 bits past a word keeps the bits around each long;
// MMFM brings the registers back from there.
TEST_F(Ops, MultipleMovesOnAnUnalignedStack) {
    const uint32_t base = 0x38000;
    // The area starts as ones, and A0 is stored as 0, so both a bit wrongly written and a bit
    // wrongly kept can be seen in the words below.
    for (uint32_t a = base - 128; a < base + 32; a += 16) m.put(a, 0xFFFF);
    m.set(TMS34010_SP, base + 5);
    m.set_a(0, 0);
    m.set_a(1, 0x12345678);
    // In the MMTM list the highest bit stands for A0 and the next for A1, hence 0xC000. MMFM
    // numbers them the other way round, so its list for the same two registers is 0x0003.
    EXPECT_EQ(m.exec({0x098F, 0xC000}), 2 + 2 * 4);  // MMTM SP,A0,A1
    EXPECT_EQ(m.reg(TMS34010_SP), base + 5 - 64);
    EXPECT_EQ(m.st() & ST_N, ST_N) << "N: the complement of the sign of SP";
    // A0 (0) at base + 5 - 32, A1 at base + 5 - 64; bits 0-4 of the lowest
    // word and everything from base + 5 up keep their ones.
    EXPECT_EQ(m.word(base - 64), uint16_t(0x001F | (0x5678 << 5)));
    // A1 begins at bit 5 of the word before, which holds only 11 bits of 0x5678. The remaining
    // five open this word, followed by the low 11 bits of 0x1234, and the last five of those spill
    // into the next word.
    EXPECT_EQ(m.word(base - 48), uint16_t((0x1234 << 5) | (0x5678 >> 11)));
    EXPECT_EQ(m.word(base - 32), uint16_t(0x1234 >> 11));
    EXPECT_EQ(m.word(base - 16), 0x0000);
    // The top five bits of A0 are zeros that reach into this word. The ones from bit 5 up were
    // above the old SP and must survive.
    EXPECT_EQ(m.word(base), 0xFFE0);
    EXPECT_EQ(m.word(base + 16), 0xFFFF);
    // Both registers are overwritten first, so the values found after MMFM must have come from
    // memory.
    m.set_a(0, 7);
    m.set_a(1, 7);
    EXPECT_EQ(m.exec({0x09AF, 0x0003}), 3 + 2 * 4);  // MMFM SP,A1,A0
    EXPECT_EQ(m.a(0), 0u);
    EXPECT_EQ(m.a(1), 0x12345678u);
    EXPECT_EQ(m.reg(TMS34010_SP), base + 5);
}

TEST_F(Ops, ByteAndFieldEdges) {
    // MOVB *A1,A0 of 0x80 at bit 0x20004 (spanning two bytes).
    m.put(0x20000, 0x0800);
    // The byte starts four bits into the word 0x0800, so bit 11 of the word is bit 7 of the byte.
    // It reads as 0x80 and is sign-extended.
    m.set_a(1, 0x20004);
    EXPECT_EQ(m.exec({rr(0x8E00, 1, 0)}), 3);
    EXPECT_EQ(m.a(0), 0xFFFFFF80u);
    EXPECT_EQ(m.st() & ST_FLAGS, ST_N);
    // MOVB A0,@0x20008: three words, three states; the byte lands alone.
    m.put(0x20000, 0x1111);
    m.set_a(0, 0xABCD);
    EXPECT_EQ(m.exec({0x05E0, 0x0008, 0x0002}), 3);
    // The low byte 0xCD goes to bits 8-15, and the 0x11 below it stays.
    EXPECT_EQ(m.word(0x20000), 0xCD11);
    // FS0 = 0: 32 bits moved, 32 added.
    tms34010_set_st(0x00);
    m.set_a(0, 0xCAFEF00D);
    m.set_a(1, 0x20003);
    EXPECT_EQ(m.exec({rr(0x9000, 0, 1)}), 1);  // MOVE A0,*A1+,0
    EXPECT_EQ(m.a(1), 0x20023u);
    // Three bits past a word boundary, the 32-bit value touches three words. Reading it back at
    // the same bit address shows that all the pieces landed.
    EXPECT_EQ(tms34010_read_long(0x20003), 0xCAFEF00Du);
    // MMTM SP with SP itself in the list stores the decremented SP.
    const uint32_t sp = 0x38000;
    m.set(TMS34010_SP, sp);
    EXPECT_EQ(m.exec({0x098F, 0x0001}), 6);
    // SP is lowered before the registers are stored, so the value written is sp - 32 and not the
    // one SP held when the instruction began.
    EXPECT_EQ(m.long_at(sp - 32), sp - 32);
    // MOVE A1,-*A1 writes the decremented address.
    tms34010_set_st(0x10);
    m.set_a(1, 0x20040);
    EXPECT_EQ(m.exec({rr(0xA000, 1, 1)}), 2);
    // The same register is both source and pointer. It drops by 16 to 0x20030 first, and the low
    // 16 bits of that new value, 0x0030, are what is stored.
    EXPECT_EQ(m.word(0x20030), 0x0030);
    // MOVE *A1+,A1 ends with the value read.
    m.put(0x20030, 0x1234);
    // A1 still points to 0x20030 from the step before. The load is written after the increment, so
    // the increment is lost and A1 ends with the data.
    EXPECT_EQ(m.exec({rr(0x9400, 1, 1)}), 3);
    EXPECT_EQ(m.a(1), 0x1234u);
}

TEST_F(Ops, JrucShortFFLoopsOnItself) {
    m.put(ORIGIN, 0xC0FF);
    m.cpu->set_pc(ORIGIN);
    // The offset 0xFF is -1, counted from the following word, so the target is the jump itself, at
    // two cycles a pass.
    EXPECT_EQ(m.run(1), 2);
    // A slice ends only between instructions: after two passes 4 of the 5 cycles are gone, so a
    // third one runs and the total is 6.
    EXPECT_EQ(m.run(5), 6);
    EXPECT_EQ(m.reg(TMS34010_PC), ORIGIN);
}

}  // namespace

}  // namespace tms34010_ops_test
