// The Z8002 instructions: register operations as tables of cases, memory,
// stack, I/O, control, system and block instructions as grouped cases, with
// the values the chip's manual gives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cpu/z8000/z8000.h"
#include "z8000_machine.h"

namespace z8000_instr_test {

namespace {

using z8ktest::Z8000Machine;

// Short aliases for the core's flag masks, so that a table row fits on one line. These are FCW bit
// positions, so the masks can be ORed straight into an FCW value.
constexpr uint16_t C = Z8000_F_C, Z = Z8000_F_Z, Sg = Z8000_F_S, V = Z8000_F_V, DA = Z8000_F_DA, H = Z8000_F_H;
// The four arithmetic flags as one mask. As a compare mask it pins all four, so a row with CZSV
// and 0 demands that they end up clear.
constexpr uint16_t CZSV = C | Z | Sg | V;
// An FCW with only the system bit: both interrupt enables, EPA and the flags are clear. An exact
// compare with SYS therefore also proves that nothing else was set.
constexpr uint16_t SYS = Z8000_F_SYSTEM;

// System mode at 0x0100, system stack 0xF000, normal stack 0xE000, PSAP
// 0x1000 whose entries send every trap and interrupt to 0x0800 + offset x 16
// with a system-mode FCW.
struct Z8k : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so the machine's constructor also empties the
    // global port logs before each one.
    Z8000Machine m;
    void SetUp() override {
        // An entry is two words, the new FCW and then the new PC. Offset 12 gives 0x0800 + 12 x 16
        // = 0x08C0, so the PC after a trap tells which entry was used.
        for (uint16_t off = 4; off <= 24; off += 4) m.words(uint16_t(0x1000 + off), {SYS, uint16_t(0x0800 + off * 16)});
        // Fills the range holding the entry targets, 0x0840 to 0x0980, with NOPs. A step taken
        // after a trap then moves the PC by exactly 2 and changes nothing else.
        for (uint16_t a = 0x0800; a < 0x0A00; a += 2) m.poke16(a, 0x8D07);
        // The reset has to come first: it clears registers, so PSAP and the stack pointers are set
        // after it. Tests that reset again must repeat the ones they need.
        m.reset(SYS, 0x0100);
        s().psap = 0x1000;
        s().regs[15] = 0xF000;
        // nsp holds the stack pointer of the mode that is not running. In system mode that is the
        // normal stack, and a mode change exchanges it with R15.
        s().nsp = 0xE000;
    }
    // Returns the core's global context by reference, so tests both preset and inspect the live
    // state through it.
    Z8000Context& s() { return z8000_state; }
    uint16_t& r(int n) { return z8000_state.regs[n]; }
    // Loads the words at 0x0100 and runs `steps` instructions; returns the
    // cycles of the last.
    int32_t exec(std::initializer_list<uint16_t> code, int steps = 1) {
        // Only the given words are written, and only the PC is set. Registers, flags, pending
        // requests and the rest of memory carry over from the previous call, so a sub-case that
        // needs a fresh start calls m.reset first.
        m.words(0x0100, code);
        m.cpu->set_pc(0x0100);
        int32_t c = 0;
        // The cycles are overwritten, not summed. Tests that check a total over several steps add
        // up m.step() themselves.
        for (int i = 0; i < steps; i++) c = m.step();
        return c;
    }
};

// ---------------------------------------------------------------------------
// Register operations as tables.

struct RegCase {
    const char* name;
    // Poked at 0x0100. The number of words also fixes the expected PC, so operand words belong
    // here and a following instruction does not.
    std::vector<uint16_t> code;
    std::vector<std::pair<int, uint16_t>> in;  // register, value
    uint16_t fcw_in;                           // flag bits
    // Registers not listed here are not checked. To prove that one stays unchanged, list it with
    // its input value, as the cp row does.
    std::vector<std::pair<int, uint16_t>> out;
    // Only bits in flags_mask are compared, and flags_out must be a subset of them or the row can
    // never pass. A pair of zeros checks no flags.
    uint16_t flags_mask, flags_out;
};

// Runs each row from its own reset, so rows do not depend on their order. The inputs go in after
// the reset, one instruction is stepped, then registers, masked flags and PC are compared.
void run_reg_cases(Z8k& t, const std::vector<RegCase>& cases) {
    for (const RegCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.m.reset(SYS, 0x0100);
        // Poked word by word because Z8000Machine::words takes an initializer_list, not a vector.
        for (size_t i = 0; i < c.code.size(); i++) t.m.poke16(uint16_t(0x0100 + 2 * i), c.code[i]);
        for (auto [n, v] : c.in) t.r(n) = v;
        // Replaces the whole FCW while keeping the system bit, so the instruction runs in system
        // mode and sees exactly the row's flags.
        t.s().fcw = uint16_t(SYS | c.fcw_in);
        t.m.step();
        for (auto [n, v] : c.out) EXPECT_EQ(t.r(n), v) << "R" << n;
        EXPECT_EQ(t.s().fcw & c.flags_mask, c.flags_out);
        // The PC must stand just past the row's words: 0x0102 for one word, 0x0104 for two. This
        // catches an immediate or count word that was not consumed.
        EXPECT_EQ(t.s().pc, uint16_t(0x0100 + 2 * c.code.size()));
    }
}

TEST_F(Z8k, RegisterArithmeticLogicAndLoads) {
    // RHn is the high byte of Rn and RLn the low one, so a byte result must leave the other half
    // alone: 0x12FF becomes 0x13FF. Byte logic puts parity in V (03 has two ones, V set; 07 has
    // three, V clear), while word logic keeps V. INC stores its amount less one, so a field of 15
    // adds 16. DIV leaves the remainder in the high register and the quotient in the low one: 100
    // = 14 x 7 + 2.
    run_reg_cases(*this, {
        {"addb rh0,#1", {0x0000, 0x0001}, {{0, 0x12FF}}, 0, {{0, 0x13FF}}, CZSV, 0},
        {"orb 01|02 even parity", {0x8498}, {{0, 0x0001}, {1, 0x0002}}, 0, {{0, 0x0003}}, Z | Sg | V, V},
        {"orb 03|04 odd parity", {0x8498}, {{0, 0x0003}, {1, 0x0004}}, 0, {{0, 0x0007}}, Z | Sg | V, 0},
        {"and word keeps c v", {0x8710}, {{0, 0x8F00}, {1, 0xF000}}, C | V, {{0, 0x8000}}, CZSV, C | V | Sg},
        {"cp leaves regs", {0x8B10}, {{0, 5}, {1, 7}}, 0, {{0, 5}, {1, 7}}, CZSV, C | Sg},
        {"tset 8000", {0x8D26}, {{2, 0x8000}}, 0, {{2, 0xFFFF}}, Sg, Sg},
        {"tsetb 00", {0x8C26}, {{2, 0x0000}}, Sg, {{2, 0xFF00}}, Sg, 0},
        {"com", {0x8D20}, {{2, 0x00FF}}, 0, {{2, 0xFF00}}, Z | Sg, Sg},
        {"negb rl2", {0x8CA2}, {{2, 0x0001}}, 0, {{2, 0x00FF}}, CZSV, C | Sg},
        {"clr keeps flags", {0x8D28}, {{2, 0x1234}}, CZSV, {{2, 0}}, CZSV, CZSV},
        {"bit r5,15", {0xA75F}, {{5, 0x7FFF}}, 0, {}, Z, Z},
        {"bitb rl5,9 always z", {0xA6D9}, {{5, 0xFFFF}}, 0, {}, Z, Z},
        {"resb rl5,9 leaves", {0xA2D9}, {{5, 0xFFFF}}, 0, {{5, 0xFFFF}}, 0, 0},
        {"set r5,15", {0xA55F}, {{5, 0}}, 0, {{5, 0x8000}}, 0, 0},
        {"inc r1,16", {0xA91F}, {{1, 5}}, 0, {{1, 21}}, CZSV, 0},
        {"incb 7f keeps c", {0xA810}, {{1, 0x7F00}}, C, {{1, 0x8000}}, CZSV, C | Sg | V},
        {"dec to zero", {0xAB10}, {{1, 1}}, 0, {{1, 0}}, Z, Z},
        {"exb", {0xAC98}, {{0, 0x1234}, {1, 0x5678}}, 0, {{0, 0x1278}, {1, 0x5634}}, 0, 0},
        {"ex", {0xAD10}, {{0, 1}, {1, 2}}, 0, {{0, 2}, {1, 1}}, 0, 0},
        {"ldk r3,15", {0xBD3F}, {}, 0, {{3, 15}}, 0, 0},
        {"ldb rl3,#0x9a", {0xCB9A}, {{3, 0x1100}}, 0, {{3, 0x119A}}, 0, 0},
        {"ldl rr2,rr4", {0x9442}, {{4, 0xAAAA}, {5, 0xBBBB}}, 0, {{2, 0xAAAA}, {3, 0xBBBB}}, 0, 0},
        {"addl carry", {0x9642}, {{2, 0xFFFF}, {3, 0xFFFF}, {4, 0}, {5, 1}}, 0, {{2, 0}, {3, 0}}, CZSV, C | Z},
        {"testl sign", {0x9C48}, {{4, 0x8000}, {5, 0}}, C, {}, CZSV, C | Sg},
        {"mult", {0x9920}, {{0, 0}, {1, 0xFFFF}, {2, 3}}, 0, {{0, 0xFFFF}, {1, 0xFFFD}}, CZSV, Sg},
        {"div 100/7", {0x9B20}, {{0, 0}, {1, 100}, {2, 7}}, 0, {{0, 2}, {1, 14}}, CZSV, 0},
        {"tcc 0 clears bit 0", {0xAF20}, {{2, 0xFFFF}}, CZSV, {{2, 0xFFFE}}, 0, 0},
        {"tcc 8 sets bit 0", {0xAF28}, {{2, 0}}, 0, {{2, 1}}, 0, 0},
        {"tccb rl2 z", {0xAEA6}, {{2, 0x0100}}, Z, {{2, 0x0101}}, 0, 0},
        {"ld r3,#w", {0x2103, 0xBEEF}, {}, 0, {{3, 0xBEEF}}, 0, 0},
    });
}

TEST_F(Z8k, ShiftsAndRotates) {
    // The second word of a static shift is a signed count, left when positive: 0xFFFF is right by
    // 1, 0xFFE0 right by 32. A dynamic shift names a register there, 0x0300 for R3, and uses its
    // low byte as a signed count, so 0x00FF means -1 and 0x0100 means 0. A zero count clears C. V
    // accumulates over a rotate: 80 goes to 01 and then 02, and the sign change in the first place
    // still shows.
    run_reg_cases(*this, {
        {"rlb 1 of 80", {0xB220}, {{2, 0x8000}}, 0, {{2, 0x0100}}, CZSV, C | V},
        {"rlb 2 of 80", {0xB222}, {{2, 0x8000}}, 0, {{2, 0x0200}}, CZSV, V},
        {"rrb 1 of 01", {0xB224}, {{2, 0x0100}}, 0, {{2, 0x8000}}, CZSV, C | Sg | V},
        {"rlcb 2 of 40 c", {0xB22A}, {{2, 0x4000}}, C, {{2, 0x0200}}, C, C},
        {"rrc 1 of 0001", {0xB32C}, {{2, 0x0001}}, 0, {{2, 0x0000}}, CZSV, C | Z},
        {"rl 2 of 4000", {0xB322}, {{2, 0x4000}}, 0, {{2, 0x0001}}, C, C},
        {"sllb 0 keeps v", {0xB221, 0x0000}, {{2, 0x8100}}, C | V, {{2, 0x8100}}, CZSV, Sg | V},
        {"srlb 81 by 1", {0xB221, 0xFFFF}, {{2, 0x8100}}, V, {{2, 0x4000}}, CZSV, C | V},
        {"sla 4000 by 1", {0xB329, 0x0001}, {{2, 0x4000}}, 0, {{2, 0x8000}}, CZSV, Sg | V},
        {"sra 8001 by 1", {0xB329, 0xFFFF}, {{2, 0x8001}}, V, {{2, 0xC000}}, CZSV, C | Sg},
        {"slll 1 by 31", {0xB325, 31}, {{2, 0}, {3, 1}}, 0, {{2, 0x8000}, {3, 0}}, C | Sg, Sg},
        // A long may move all 32 places, a byte all 8: the last bit out is C.
        {"slll 1 by 32", {0xB325, 32}, {{2, 0}, {3, 1}}, 0, {{2, 0}, {3, 0}}, C | Z, C | Z},
        {"slal 1 by 32", {0xB32D, 32}, {{2, 0}, {3, 1}}, 0, {{2, 0}, {3, 0}}, CZSV, C | Z | V},
        {"srll 80000000 by 32", {0xB325, 0xFFE0}, {{2, 0x8000}, {3, 0}}, 0, {{2, 0}, {3, 0}}, CZSV, C | Z},
        {"sral 80000000 by 32", {0xB32D, 0xFFE0}, {{2, 0x8000}, {3, 0}}, 0, {{2, 0xFFFF}, {3, 0xFFFF}}, CZSV,
         C | Sg},
        {"slab 01 by 8", {0xB2A9, 8}, {{2, 0x0001}}, 0, {{2, 0}}, CZSV, C | Z | V},
        {"srl word by 16", {0xB321, 0xFFF0}, {{2, 0xFFFF}}, 0, {{2, 0}}, C | Z, C | Z},
        {"sral sign fill", {0xB32D, 0xFFFC}, {{2, 0x8000}, {3, 0}}, 0, {{2, 0xF800}, {3, 0}}, CZSV, Sg},
        {"sda k=-1", {0xB32B, 0x0300}, {{2, 0x8002}, {3, 0x00FF}}, 0, {{2, 0xC001}, {3, 0x00FF}}, CZSV, Sg},
        {"sda k=0", {0xB32B, 0x0300}, {{2, 0x8002}, {3, 0x0100}}, C, {{2, 0x8002}}, C, 0},
        {"sdl 8000 by 1", {0xB323, 0x0300}, {{2, 0x8000}, {3, 1}}, 0, {{2, 0}}, CZSV, C | Z | V},
        {"sdlb by 9", {0xB223, 0x0300}, {{2, 0xFF00}, {3, 9}}, 0, {{2, 0}}, C | Z, Z},
        {"sdal right 40", {0xB32F, 0x0000}, {{0, 0xFFD8}, {2, 0x8000}, {3, 0}}, 0, {{2, 0xFFFF}, {3, 0xFFFF}}, C | Sg,
         C | Sg},
    });
}

TEST_F(Z8k, DecimalAdjustExtendCarryAndDigits) {
    // DA tells DAB whether the last operation was a subtraction. After an add, 3C gains 06 to give
    // 42, and 9A gains 66 to give 00 with carry. After 0x10 - 0x01 = 0x0F with a half borrow,
    // adding FA gives 09. The digit rotates pass nibbles through RL0's low digit: in RLDB, 12 and
    // 34 become 13 and 42, and RL0's high digit 1 stays.
    run_reg_cases(*this, {
        {"dab 41 h (add)", {0xB0A0}, {{2, 0x0041}}, H, {{2, 0x0047}}, C | Z | Sg, 0},
        {"dab 9a", {0xB0A0}, {{2, 0x009A}}, 0, {{2, 0x0000}}, C | Z, C | Z},
        {"dab 3c", {0xB0A0}, {{2, 0x003C}}, 0, {{2, 0x0042}}, C, 0},
        {"dab 15 c (add)", {0xB0A0}, {{2, 0x0015}}, C, {{2, 0x0075}}, C, C},
         {"dab da c (no defined row)", {0xB0A0}, {{2, 0x0045}}, DA | C, {{2, 0x00E5}}, C, C},
        {"dab da only", {0xB0A0}, {{2, 0x0045}}, DA, {{2, 0x0045}}, C, 0},
        {"dab da h (sub 0x10-0x01)", {0xB0A0}, {{2, 0x000F}}, DA | H, {{2, 0x0009}}, C, 0},
        {"extsb", {0xB120}, {{2, 0x1280}}, 0, {{2, 0xFF80}}, 0, 0},
        {"exts", {0xB12A}, {{2, 0xFFFF}, {3, 0x7FFF}}, 0, {{2, 0}}, 0, 0},
        {"extsl", {0xB107}, {{2, 0x8000}, {3, 0}}, 0, {{0, 0xFFFF}, {1, 0xFFFF}}, 0, 0},
        {"adcb ff+00+c", {0xB498}, {{0, 0x00FF}, {1, 0}}, C | DA, {{0, 0}}, CZSV | H | DA, C | Z | H},
        {"adc no h", {0xB510}, {{0, 0x7FFF}, {1, 0}}, C, {{0, 0x8000}}, CZSV | H, Sg | V},
        {"sbc 0-0-c", {0xB710}, {{0, 0}, {1, 0}}, C, {{0, 0xFFFF}}, CZSV, C | Sg},
        {"sbcb sets da", {0xB698}, {{0, 0x0010}, {1, 0x0001}}, 0, {{0, 0x000F}}, DA | H | C, DA | H},
        {"rldb", {0xBE98}, {{0, 0x0012}, {1, 0x0034}}, 0, {{0, 0x0013}, {1, 0x0042}}, Z, 0},
        {"rrdb", {0xBC98}, {{0, 0x0012}, {1, 0x0034}}, 0, {{0, 0x0014}, {1, 0x0023}}, Z, 0},
    });
}

// ---------------------------------------------------------------------------
// Memory operands.

TEST_F(Z8k, MemoryOperandsAndAddressing) {
    // The high byte 0x12 must survive the byte add: 0x34 + 0x10 = 0x44 gives 0x1244.
    r(0) = 0x1234;
    r(1) = 0x2000;
    m.poke8(0x2000, 0x10);
    exec({0x0018});  // ADDB RL0,@R1
    EXPECT_EQ(r(0), 0x1244);

    r(1) = 0x1001;  // word operands ignore bit 0
    r(3) = 1;
    // Offset 0 of the PSAP area, which SetUp leaves free since its entries start at offset 4.
    m.poke16(0x1000, 0x0102);
    exec({0x0113});  // ADD R3,@R1
    EXPECT_EQ(r(3), 0x0103);

    m.reset(SYS, 0x0100);
    r(5) = 0x10;
    m.poke16(0x2000, 0x10);
    exec({0x4B05, 0x2000});  // CP R5,0x2000
    EXPECT_TRUE(s().fcw & Z);
    EXPECT_EQ(r(5), 0x10);

    m.reset(SYS, 0x0100);
    r(4) = 0x3001;
    // Big-endian: the byte at 0x3001 is the low half, 0x0F. Its complement is 0xF0, and 0x55 at
    // 0x3000 must stay.
    m.poke16(0x3000, 0x550F);
    exec({0x0C40});  // COMB @R4
    EXPECT_EQ(m.peek16(0x3000), 0x55F0);
    // The reset keeps RAM apart from the words at 2 and 4, so the second COMB works on the 0x55F0
    // left above and restores 0x550F.
    m.reset(SYS, 0x0100);
    exec({0x4C00, 0x3001});  // COMB 0x3001
    EXPECT_EQ(m.peek16(0x3000), 0x550F);

    m.reset(SYS, 0x0100);
    r(3) = 2;
    m.poke8(0x1236, 0x55);
    // The address word comes before the immediate, and the immediate byte fills a whole word. The
    // operand is at 0x1234 + 2 = 0x1236, and three words put the PC at 0x0106.
    exec({0x4C31, 0x1234, 0x0055});  // CPB 0x1234(R3),#0x55
    EXPECT_TRUE(s().fcw & Z);
    EXPECT_EQ(s().pc, 0x0106);

    m.reset(SYS, 0x0100);
    r(2) = 0x2000;
    m.poke16(0x2000, 0xFFFF);
    exec({0x0D28});  // CLR @R2
    EXPECT_EQ(m.peek16(0x2000), 0);
    m.reset(SYS, 0x0100);
    r(2) = 0x2000;
    exec({0x0D25, 0x4321});  // LD @R2,#0x4321
    EXPECT_EQ(m.peek16(0x2000), 0x4321);
    m.reset(SYS, 0x0100);
    exec({0x4D05, 0x2002, 0x7777});  // LD 0x2002,#0x7777
    EXPECT_EQ(m.peek16(0x2002), 0x7777);

    m.reset(SYS, 0x0100);
    // A long at 0xFFFE wraps: its high word is there and its low word at 0x0000. Address 0 is free
    // for this because the reset words start at 2.
    m.poke16(0xFFFE, 0xAAAA);
    m.poke16(0x0000, 0xBBBB);
    r(4) = 0xFFFE;
    exec({0x1442});  // LDL RR2,@R4
    EXPECT_EQ(r(2), 0xAAAA);
    EXPECT_EQ(r(3), 0xBBBB);
    m.reset(SYS, 0x0100);
    // Bit 0 of the address is dropped for longs too, so 0xFFFF reads the same two words as 0xFFFE.
    exec({0x5402, 0xFFFF});  // LDL RR2,0xFFFF
    EXPECT_EQ(r(2), 0xAAAA);
    EXPECT_EQ(r(3), 0xBBBB);

    m.reset(SYS, 0x0100);
    m.poke16(0x1000, 0x8142);
    exec({0x6000, 0x1001});  // LDB RH0,0x1001: the low half of the word
    EXPECT_EQ(r(0) >> 8, 0x42);
    m.reset(SYS, 0x0100);
    r(3) = 0x0020;
    // The sum is kept to 16 bits: 0xFFF0 + 0x0020 = 0x10010 gives 0x0010. LDA loads the address
    // itself, not the memory there.
    exec({0x7632, 0xFFF0});  // LDA R2,0xFFF0(R3)
    EXPECT_EQ(r(2), 0x0010);
    m.reset(SYS, 0x0100);
    r(2) = 0x2000;
    r(5) = 0x0010;
    r(7) = 0xCAFE;
    exec({0x7327, 0x0500});  // LD R2(R5),R7
    EXPECT_EQ(m.peek16(0x2010), 0xCAFE);
    m.reset(SYS, 0x0100);
    exec({0x3104, 0x0010});  // LDR R4, PC + 0x10
    EXPECT_EQ(r(4), m.peek16(0x0114));
    m.reset(SYS, 0x0100);
    // The displacement counts from the end of the two-word instruction: 0x0104 - 4 = 0x0100.
    exec({0x3404, 0xFFFC});  // LDAR R4, PC - 4
    EXPECT_EQ(r(4), 0x0100);
}

TEST_F(Z8k, BitsIncrementsAndExchangesInMemory) {
    r(1) = 0x2000;
    r(2) = 9;
    r(0) = 0x00FF;
    m.poke16(0x2000, 0xFFFF);
    exec({0x231F});  // RES @R1,15
    EXPECT_EQ(m.peek16(0x2000), 0x7FFF);
    m.reset(SYS, 0x0100);
    r(1) = 0xFF00;
    r(2) = 9;
    // With the bit number in a register, 9 AND 7 = 1, so bit 1 of RH1 is cleared: 0xFF becomes
    // 0xFD.
    exec({0x2202, 0x0100});  // RESB RH1,R2: only bits 2-0 of R2 count
    EXPECT_EQ(r(1), 0xFD00);
    m.reset(SYS, 0x0100);
    r(1) = 0x2000;
    m.poke8(0x2000, 0xFF);
    // A number coded in the instruction is not reduced to three bits. Bit 9 does not exist in a
    // byte, so Z is set although the byte is 0xFF.
    exec({0x2619});  // BITB @R1,9
    EXPECT_TRUE(s().fcw & Z);
    m.reset(SYS, 0x0100);
    r(1) = 0x2000;
    m.poke16(0x2000, 5);
    exec({0x291F});  // INC @R1,16
    EXPECT_EQ(m.peek16(0x2000), 21);
    m.reset(SYS, 0x0100);
    m.poke16(0x3000, 0x0100);
    exec({0x6500 | 3, 0x3000});  // SET 0x3000,3
    EXPECT_EQ(m.peek16(0x3000), 0x0108);
    m.reset(SYS, 0x0100);
    r(4) = 0x1111;
    m.poke16(0x3000, 0x2222);
    exec({0x6D04, 0x3000});  // EX R4,0x3000
    EXPECT_EQ(r(4), 0x2222);
    EXPECT_EQ(m.peek16(0x3000), 0x1111);
}

TEST_F(Z8k, StacksAndLoadMultiple) {
    // A push lowers the pointer by 2 first and then stores, so R15 ends up pointing at the word
    // just written.
    exec({0x0DF9, 0xBEEF});  // PUSH @R15,#0xBEEF
    EXPECT_EQ(r(15), 0xEFFE);
    EXPECT_EQ(m.peek16(0xEFFE), 0xBEEF);

    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    r(3) = 0x4000;
    m.poke16(0xF000, 0x1111);
    // R3 only supplies the destination address. The pop advances R15 and must leave R3 alone.
    exec({0x17F3});  // POP @R3,@R15
    EXPECT_EQ(m.peek16(0x4000), 0x1111);
    EXPECT_EQ(r(15), 0xF002);
    EXPECT_EQ(r(3), 0x4000);

    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    // The value stored is R15 from before the decrement, 0xF000, even though it lands at 0xEFFE.
    exec({0x93FF});  // PUSH @R15,R15
    EXPECT_EQ(m.peek16(0xEFFE), 0xF000);

    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    m.poke16(0xF000, 0x5151);
    // The destination is 0xF000 + 0x10 = 0xF010. Indexing with the popped R15 would write to
    // 0xF012 instead.
    exec({0x57FF, 0x0010});  // POP 0x0010(R15),@R15: the index before the pop
    EXPECT_EQ(m.peek16(0xF010), 0x5151);
    EXPECT_EQ(r(15), 0xF002);

    m.reset(SYS, 0x0100);
    r(15) = 0x0002;
    r(2) = 0x1234;
    r(3) = 0x5678;
    // The pointer wraps: 0x0002 - 4 = 0xFFFE, so the high word goes to 0xFFFE and the low word to
    // 0x0000.
    exec({0x91F2});  // PUSHL @R15,RR2
    EXPECT_EQ(r(15), 0xFFFE);
    EXPECT_EQ(m.peek16(0xFFFE), 0x1234);
    EXPECT_EQ(m.peek16(0x0000), 0x5678);
    // The pushed long is outside the words that a reset rewrites, so the POPL below can read it
    // back.
    m.reset(SYS, 0x0100);
    r(15) = 0xFFFE;
    exec({0x95F4});  // POPL RR4,@R15
    EXPECT_EQ(r(4), 0x1234);
    EXPECT_EQ(r(5), 0x5678);
    EXPECT_EQ(r(15), 0x0002);

    m.reset(SYS, 0x0100);
    m.words(0x2000, {1, 2, 3, 4});
    r(1) = 0x2000;
    // The second word holds the first register, 14, and the count less one, 3. The register number
    // wraps from 15 to 0, and R1, the address register, is itself the last one loaded. The
    // addresses must not follow that change.
    exec({0x1C11, 0x0E03});  // LDM R14,@R1,4
    EXPECT_EQ(r(14), 1);
    EXPECT_EQ(r(15), 2);
    EXPECT_EQ(r(0), 3);
    EXPECT_EQ(r(1), 4);
    m.reset(SYS, 0x0100);
    exec({0x5C01, 0x0E02, 0x2000});  // LDM R14,0x2000,3
    EXPECT_EQ(r(14), 1);
    EXPECT_EQ(r(0), 3);
    // Three registers end at R0. R1 is 0 because the reset cleared the 4 loaded above, and one
    // register too many would show here.
    EXPECT_EQ(r(1), 0);
    m.reset(SYS, 0x0100);
    r(3) = 0xAAAA;
    r(4) = 0xBBBB;
    exec({0x5C09, 0x0301, 0x3000});  // LDM 0x3000,R3,2
    EXPECT_EQ(m.peek16(0x3000), 0xAAAA);
    EXPECT_EQ(m.peek16(0x3002), 0xBBBB);
}

TEST_F(Z8k, MultiplyDivideCycles) {
    r(0) = 0x1234;
    r(1) = 0x5678;
    // A zero operand takes the short time, 18 cycles. The product fills RR0, so R0 must change as
    // well, although only R1 is multiplied.
    EXPECT_EQ(exec({0x1900, 0x0000}), 70 - 52);  // MULT RR0,#0
    EXPECT_EQ(r(0), 0);
    EXPECT_EQ(r(1), 0);
    EXPECT_TRUE(s().fcw & Z);
    m.reset(SYS, 0x0100);
    r(0) = 0xFFFF;
    r(1) = 0xFF9C;  // -100
    // Division truncates toward zero and the remainder takes the dividend's sign: -100 = -14 x 7 -
    // 2, with -2 in R0 and -14 in R1. S follows the quotient.
    exec({0x1B00, 7});  // DIV RR0,#7
    EXPECT_EQ(r(0), 0xFFFE);
    EXPECT_EQ(r(1), 0xFFF2);
    EXPECT_TRUE(s().fcw & Sg);
    m.reset(SYS, 0x0100);
    r(0) = 0;
    r(1) = 0;
    r(2) = 0;
    r(3) = 100;
    // The long divisor takes two words, high word first. The dividend is R0 to R3; the remainder
    // goes to RR0, whose low word is R1, and the quotient to RR2, whose low word is R3.
    exec({0x1A00, 0, 7});  // DIVL RQ0,#7
    EXPECT_EQ(r(1), 2);
    EXPECT_EQ(r(3), 14);
}

// ---------------------------------------------------------------------------
// Control transfer.

TEST_F(Z8k, ConditionCodes) {
    struct Case {
        int cc;
        uint16_t flags;
        bool taken;
    };
    // Code 8 is always true and 0 never, and setting bit 3 inverts a condition. Codes 1 and 9 test
    // S XOR V, so S and V together make 1 false and 9 true. Codes 2 and 10 add Z to that test,
    // while 3 and 11 use C or Z.
    const Case cases[] = {
        {0, CZSV, false}, {8, 0, true},      {1, Sg | V, false}, {1, Sg, true},     {2, Z, true},
        {3, C, true},     {3, 0, false},     {4, V, true},       {5, Sg, true},     {6, Z, true},
        {7, C, true},     {9, Sg | V, true}, {10, 0, true},      {10, Z, false},    {11, 0, true},
        {11, C, false},   {12, V, false},    {13, Sg, false},    {14, Z, false},    {15, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cc);
        m.reset(uint16_t(SYS | c.flags), 0x0100);
        // The displacement counts words from the next instruction: 0x0102 + 2 x 2 = 0x0106.
        exec({uint16_t(0xE002 | c.cc << 8)});  // JR cc,+4
        EXPECT_EQ(s().pc, c.taken ? 0x0106 : 0x0102);
        m.reset(uint16_t(SYS | c.flags), 0x0100);
        r(15) = 0xF000;
        m.poke16(0xF000, 0x0400);
        exec({uint16_t(0x9E00 | c.cc)});  // RET cc
        EXPECT_EQ(s().pc, c.taken ? 0x0400 : 0x0102);
        // A return not taken must leave the stack pointer alone as well as the PC.
        EXPECT_EQ(r(15), c.taken ? 0xF002 : 0xF000);
    }
}

TEST_F(Z8k, JumpsCallsAndLoops) {
    // The displacement byte is signed and counts words: 0x80 is -128 words, or -256 bytes, and
    // 0x7F below is +254 bytes.
    exec({0xE880});  // JR always, 0x80
    EXPECT_EQ(s().pc, 0x0102 - 256);
    m.reset(SYS, 0x0100);
    exec({0xE87F});
    EXPECT_EQ(s().pc, 0x0102 + 254);

    m.reset(SYS, 0x0100);
    r(4) = 0x0300;
    exec({0x1E40});  // JP never,@R4
    EXPECT_EQ(s().pc, 0x0102);
    m.reset(SYS, 0x0100);
    r(4) = 0x0300;
    exec({0x1E48});
    EXPECT_EQ(s().pc, 0x0300);
    m.reset(SYS, 0x0100);
    r(2) = 0x10;
    exec({0x5E28, 0x0300});  // JP 0x0300(R2)
    EXPECT_EQ(s().pc, 0x0310);

    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    // The return address is pushed before the target is read, so the jump goes to the lowered R15,
    // 0xEFFE.
    exec({0x1FF0});  // CALL @R15: the value after the push
    EXPECT_EQ(s().pc, 0xEFFE);
    EXPECT_EQ(m.peek16(0xEFFE), 0x0102);
    m.reset(SYS, 0x0100);
    r(15) = 0x0000;
    exec({0x5F00, 0x0400});  // CALL 0x0400 at the top of the stack area
    EXPECT_EQ(r(15), 0xFFFE);
    EXPECT_EQ(m.peek16(0xFFFE), 0x0104);
    EXPECT_EQ(s().pc, 0x0400);

    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    // CALR subtracts its signed 12-bit word displacement. 0x800 is -2048, so the target is 0x0102
    // + 2 x 2048; 0x7FF below is +2047 and goes back 4094 bytes.
    exec({0xD800});  // CALR 0x800: 4,096 bytes forward
    EXPECT_EQ(s().pc, 0x0102 + 4096);
    // Runs from 0x2000 so that the backward target, 0x1004, does not wrap. exec loads only at
    // 0x0100, hence the separate words and step.
    m.reset(SYS, 0x2000);
    r(15) = 0xF000;
    m.words(0x2000, {0xD7FF});
    m.step();
    EXPECT_EQ(s().pc, 0x2002 - 4094);

    m.reset(SYS, 0x0100);
    r(1) = 1;
    // The low seven bits are an unsigned word count, always backward. A count of 1 drops to 0 and
    // falls through.
    exec({0xF182});  // DJNZ R1,-4
    EXPECT_EQ(r(1), 0);
    EXPECT_EQ(s().pc, 0x0102);
    m.reset(SYS, 0x0100);
    // The decrement comes before the test, so a count of 0 becomes 0xFFFF and the loop goes on.
    r(1) = 0;
    exec({0xF182});
    EXPECT_EQ(r(1), 0xFFFF);
    EXPECT_EQ(s().pc, 0x0102 - 4);
    m.reset(SYS, 0x0100);
    r(0) = 0x1200;
    exec({0xF801});  // DBJNZ RL0: the borrow stays in the byte
    EXPECT_EQ(r(0), 0x12FF);
    EXPECT_EQ(s().pc, 0x0100);
}

// ---------------------------------------------------------------------------
// System control and traps.

TEST_F(Z8k, InterruptEnablesAndControlRegisters) {
    struct Case {
        uint16_t w1, fcw_in, fcw_out;
    };
    // Bit 2 of the 7Cxx word selects enabling, and a set bit 0 or 1 leaves NVIE or VIE alone. So
    // 7C05 sets VIE only, 7C07 changes nothing, and 7C01 clears VIE and keeps NVIE. In the 8Dxx
    // flag words the third digit is the flag mask: C 8, Z 4, S 2, V 1.
    const Case cases[] = {
        {0x7C05, SYS, SYS | Z8000_F_VIE},  {0x7C06, SYS, SYS | Z8000_F_NVIE},
        {0x7C04, SYS, SYS | 0x1800},       {0x7C07, SYS, SYS},
        {0x7C00, SYS | 0x1800, SYS},       {0x7C01, SYS | 0x1800, SYS | Z8000_F_NVIE},
        {0x8DF1, SYS, SYS | CZSV},         {0x8D85, SYS | Z | C, SYS | Z},
        {0x8D63, SYS | CZSV, SYS | C | V}, {0x8D07, SYS | C, SYS | C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w1);
        m.reset(c.fcw_in, 0x0100);
        exec({c.w1});
        // The whole FCW is compared, so a stray change to the system bit or to the other enable
        // fails as well.
        EXPECT_EQ(s().fcw, c.fcw_out);
    }
    m.reset(SYS | C, 0x0100);
    r(3) = 0x5555;
    exec({0x7D32});  // LDCTL R3,FCW
    EXPECT_EQ(r(3), SYS | C);
    // LDCTLB moves the flag byte, in normal mode too.
    m.reset(C | Z | H, 0x0100);
    // RL3 receives C, Z and H as 0xC4. RH3 then supplies 0x2B, of which only S (0x20) and DA
    // (0x08) are flags; its two low bits must not reach the FCW.
    r(3) = 0x2B00;
    exec({0x8CB1, 0x8C39}, 2);  // LDCTLB RL3,FLAGS; LDCTLB FLAGS,RH3
    EXPECT_EQ(r(3), 0x2BC4);
    EXPECT_EQ(s().fcw, Sg | DA);
    EXPECT_EQ(s().pc, 0x0104);
    m.reset(SYS, 0x0100);
    r(3) = 0x5555;
    // No control register answers to code 0, so R3 must keep its value.
    exec({0x7D30});  // code 0
    EXPECT_EQ(r(3), 0x5555);
    m.reset(SYS, 0x0100);
    r(3) = 0x5555;
    exec({0x7D3B, 0x7D3D}, 2);  // REFRESH, PSAP from R3
    EXPECT_EQ(s().refresh, 0x5555);
    EXPECT_EQ(s().psap, 0x5555);

    // LDPS: FCW at 0xFFFE, PC at 0x0000; a mode change swaps the stacks.
    m.reset(SYS, 0x0100);
    r(15) = 0xF000;
    s().nsp = 0xE000;
    m.poke16(0xFFFE, 0x0000);
    m.poke16(0x0000, 0x0400);
    // The new FCW has the system bit clear, so R15 moves to nsp and the normal stack 0xE000
    // becomes live.
    exec({0x7900, 0xFFFE});
    EXPECT_EQ(s().fcw, 0);
    EXPECT_EQ(s().pc, 0x0400);
    EXPECT_EQ(r(15), 0xE000);
    EXPECT_EQ(s().nsp, 0xF000);
}

TEST_F(Z8k, PrivilegedAndExtendedInstructionsTrap) {
    // HALT, IRET, EI, LDCTL, LDPS and I/O in normal mode go through PSAP + 8
    // with the first word stacked.
    for (uint16_t w : {uint16_t(0x7A00), uint16_t(0x7B00), uint16_t(0x7C04), uint16_t(0x7D32), uint16_t(0x3920),
                       uint16_t(0x3C12), uint16_t(0x7B08)}) {
        SCOPED_TRACE(w);
        // An FCW of 0 starts in normal mode, so here R15 is the normal stack pointer and nsp the
        // system one, the reverse of SetUp.
        m.reset(0x0000, 0x0100);
        s().psap = 0x1000;
        r(15) = 0xE000;  // the normal stack
        s().nsp = 0xF000;
        exec({w, 0x0000});
        EXPECT_EQ(s().fcw, SYS);
        EXPECT_EQ(s().pc, 0x0880);
        // The trap switches to the system stack and pushes PC, FCW and the instruction word, so
        // the word lies lowest. The stacked PC is 0x0102 even for two-word instructions, since the
        // trap comes before the second word is used.
        EXPECT_EQ(r(15), 0xF000 - 6);
        EXPECT_EQ(m.peek16(0xF000 - 6), w);
        EXPECT_EQ(m.peek16(0xF000 - 4), 0x0000);
        EXPECT_EQ(m.peek16(0xF000 - 2), 0x0102);
        // A HALT refused in normal mode must not leave a halt request behind.
        EXPECT_EQ(s().irqr & Z8000_REQ_HALT, 0);
    }
    // Extension words with EPA clear go through PSAP + 4.
    for (uint16_t w : {uint16_t(0x0E00), uint16_t(0x8F12), uint16_t(0x4E21), uint16_t(0x4EF1)}) {
        SCOPED_TRACE(w);
        m.reset(SYS, 0x0100);
        s().psap = 0x1000;
        r(15) = 0xF000;
        exec({w, 0x0100});
        EXPECT_EQ(s().pc, 0x0840);
        EXPECT_EQ(m.peek16(0xF000 - 6), w);
    }
    // With EPA set: no trap; 4E21 stores RH1.
    m.reset(SYS | Z8000_F_EPA, 0x0100);
    exec({0x0E00});
    EXPECT_EQ(s().pc, 0x0102);
    m.reset(SYS | Z8000_F_EPA, 0x0100);
    r(1) = 0xAB00;
    r(2) = 0x2000;
    // The operand address is 0x0100 + R2 = 0x2100. The same word is in the trapping list above, so
    // EPA alone makes the difference.
    exec({0x4E21, 0x0100});
    EXPECT_EQ(m.peek8(0x2100), 0xAB);
}

TEST_F(Z8k, BreakpointAndSystemCallAreTakenBeforeTheNextInstruction) {
    // The breakpoint's own step only raises the request. The next step enters the routine at
    // 0x0880 and also runs its first NOP.
    exec({0x3600, 0x8D07});
    EXPECT_EQ(s().irqr & Z8000_REQ_TRAP8, Z8000_REQ_TRAP8);
    m.step();
    EXPECT_EQ(s().pc, 0x0882);  // the trap's routine ran one NOP
    EXPECT_EQ(m.peek16(0xF000 - 2), 0x0102);
    m.reset(SYS, 0x0100);
    s().psap = 0x1000;
    r(15) = 0xF000;
    // The system call is entered within its own step, ending at 0x08C0. The second step runs one
    // NOP there.
    exec({0x7F41, 0x8D07}, 2);
    EXPECT_EQ(s().pc, 0x08C2);
    EXPECT_EQ(m.peek16(0xF000 - 6), 0x7F41);  // the SC word itself
    EXPECT_EQ(m.peek16(0xF000 - 2), 0x0102);

    // A vectored request pending (its enable off) keeps its vector through
    // the system call.
    m.reset(SYS, 0x0100);
    s().psap = 0x1000;
    r(15) = 0xF000;
    // The low byte is the vector. The routine's FCW has the enables off, so the request stays
    // pending, and stacking the SC word must not overwrite that vector.
    s().irqr = Z8000_REQ_VI | 0x05;
    exec({0x7F41});
    EXPECT_EQ(s().pc, 0x08C0);
    EXPECT_EQ(s().irqr, Z8000_REQ_VI | 0x05);
    EXPECT_EQ(m.peek16(0xF000 - 6), 0x7F41);
}

// ---------------------------------------------------------------------------
// I/O.

TEST_F(Z8k, SinglePortAndIndirectIo) {
    // The port model returns the low address byte XOR 0x5A, so the value read shows which port was
    // addressed.
    exec({0x3A14, 0x0123});  // INB RH1,0x0123
    EXPECT_EQ(r(1) >> 8, 0x23 ^ 0x5A);
    m.reset(SYS, 0x0100);
    r(3) = 0x0040;
    // The logs are global and keep growing, so they are cleared just before the instruction whose
    // accesses are checked.
    z8ktest::port_reads.clear();
    exec({0x3D32});  // IN R2,@R3: ports 0x40 and 0x41
    EXPECT_EQ(z8ktest::port_reads, (std::vector<uint32_t>{0x40, 0x41}));
    // A word transfer is two byte accesses, the lower port first, and the lower port carries the
    // low byte. This is the reverse of the byte order in memory.
    EXPECT_EQ(r(2), ((0x41 ^ 0x5A) << 8) | (0x40 ^ 0x5A));
    m.reset(SYS, 0x0100);
    r(2) = 0x0010;
    r(3) = 0xABCD;
    z8ktest::port_writes.clear();
    exec({0x3F23});  // OUT @R2,R3
    EXPECT_EQ(z8ktest::port_writes, (std::vector<std::pair<uint32_t, uint32_t>>{{0x10, 0xCD}, {0x11, 0xAB}}));
    m.reset(SYS, 0x0100);
    // Starts non-zero so that the zero result can be told from an untouched register.
    r(4) = 0xFFFF;
    z8ktest::port_reads.clear();
    exec({0x3B45, 0x0050});  // special input word: 0, no port
    EXPECT_EQ(r(4), 0);
    EXPECT_TRUE(z8ktest::port_reads.empty());
}

TEST_F(Z8k, BlockIoStepsOnlyTheMemoryPointer) {
    r(1) = 0x0060;  // port
    r(2) = 0x2000;  // memory
    r(5) = 3;
    z8ktest::port_reads.clear();
    m.words(0x0100, {0x3A10, 0x0520});  // INIRB @R2,@R1,R5: 11 + 10n cycles
    for (int i = 0; i < 3; i++) {
        // One step moves one element and leaves the PC on the instruction until the count runs
        // out. The last step carries the fixed 11 cycles: 10 + 10 + 21 = 41 = 11 + 10 x 3.
        EXPECT_EQ(m.step(), i < 2 ? 10 : 21);
        EXPECT_EQ(s().pc, i < 2 ? 0x0100 : 0x0104);
        EXPECT_EQ(bool(s().fcw & V), i == 2);
    }
    EXPECT_EQ(r(1), 0x0060);
    EXPECT_EQ(r(2), 0x2003);
    EXPECT_EQ(r(5), 0);
    EXPECT_EQ(z8ktest::port_reads, (std::vector<uint32_t>{0x60, 0x60, 0x60}));
    EXPECT_EQ(m.peek8(0x2002), 0x60 ^ 0x5A);

    m.reset(SYS, 0x0100);
    r(1) = 0x0060;
    r(2) = 0x2000;
    r(5) = 3;
    // The non-repeating form moves on after one element with the count at 2, and costs the same 21
    // cycles as a repeating form's last step.
    EXPECT_EQ(exec({0x3A10, 0x0528}), 21);  // t = 8: one step
    EXPECT_EQ(s().pc, 0x0104);
    EXPECT_EQ(r(5), 2);

    m.reset(SYS, 0x0100);
    r(1) = 0x0070;
    r(2) = 0x2000;
    r(5) = 1;
    m.poke16(0x2000, 0xFFFF);
    z8ktest::port_reads.clear();
    exec({0x3A11, 0x0520});  // special input: zeros, no port
    EXPECT_EQ(m.peek8(0x2000), 0);
    EXPECT_TRUE(z8ktest::port_reads.empty());

    m.reset(SYS, 0x0100);
    r(3) = 0x3000;  // memory
    r(4) = 0x0080;  // port
    r(5) = 2;
    m.poke16(0x3000, 0x1122);
    m.poke16(0x3002, 0x3344);
    z8ktest::port_writes.clear();
    exec({0x3B32, 0x0540}, 2);  // OTIR @R4,@R3,R5 (words)
    EXPECT_EQ(z8ktest::port_writes,
              (std::vector<std::pair<uint32_t, uint32_t>>{{0x80, 0x22}, {0x81, 0x11}, {0x80, 0x44}, {0x81, 0x33}}));
    // The memory pointer advances by 2 per word while the port register stays put.
    EXPECT_EQ(r(3), 0x3004);
    EXPECT_EQ(r(4), 0x0080);
}

// ---------------------------------------------------------------------------
// Block compare, load and translate.

TEST_F(Z8k, BlockLoads) {
    m.words(0x2000, {1, 2, 3});
    r(1) = 0x2000;
    r(2) = 0x3000;
    r(3) = 3;
    m.words(0x0100, {0xBB11, 0x0320});  // LDIR @R2,@R1,R3: 11 + 9n cycles
    // The same pattern as the block input: 9 + 9 + 20 = 38 = 11 + 9 x 3.
    for (int i = 0; i < 3; i++) EXPECT_EQ(m.step(), i < 2 ? 9 : 20);
    EXPECT_EQ(s().pc, 0x0104);
    EXPECT_TRUE(s().fcw & V);
    EXPECT_EQ(m.peek16(0x3004), 3);
    EXPECT_EQ(r(1), 0x2006);

    m.reset(SYS, 0x0100);
    r(1) = 0x2000;
    r(2) = 0x3000;
    r(3) = 5;
    EXPECT_EQ(exec({0xBA11, 0x0328}), 20);  // LDIB: one byte
    EXPECT_EQ(r(3), 4);
    // V reports that the count reached 0; here it stops at 4.
    EXPECT_FALSE(s().fcw & V);
    EXPECT_EQ(s().pc, 0x0104);

    m.reset(SYS, 0x0100);
    // Source and destination are the same, so the sweep over all 64 KB rewrites each byte with
    // itself and leaves the code at 0x0100 intact.
    r(1) = 0x4000;
    r(2) = 0x4000;
    r(3) = 0;  // 65,536 elements
    m.words(0x0100, {0xBA11, 0x0320});
    int n = 0;
    while (s().pc == 0x0100 && n < 70000) m.step(), n++;
    // The count is decremented before it is tested, so 0 means 65,536 elements, and R1 comes round
    // to its start.
    EXPECT_EQ(n, 65536);
    EXPECT_EQ(r(1), 0x4000);
}

TEST_F(Z8k, BlockCompares) {
    const uint8_t text[] = {'a', 'b', 'c', 'd'};
    for (int i = 0; i < 4; i++) m.poke8(uint16_t(0x2000 + i), text[i]);
    r(1) = 0x2000;
    r(3) = 4;
    r(0) = 'c' << 8;  // RH0
    m.words(0x0100, {0xBA14, 0x0306});  // CPIRB RH0,@R1,R3,eq
    int steps = 0, cycles = 0;
    while (s().pc == 0x0100 && steps < 10) cycles += m.step(), steps++;
    // The search stops on the match at 'c'. The pointer has already moved past it, to 0x2003, and
    // one element remains uncounted.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(cycles, 11 + 9 * 3);
    EXPECT_TRUE(s().fcw & Z);
    EXPECT_EQ(r(1), 0x2003);
    EXPECT_EQ(r(3), 1);

    m.reset(SYS, 0x0100);
    r(1) = 0x2000;
    r(3) = 4;
    r(0) = 'x' << 8;
    m.words(0x0100, {0xBA14, 0x0306});
    for (steps = 0; s().pc == 0x0100 && steps < 10; steps++) m.step();
    EXPECT_EQ(steps, 4);
    EXPECT_FALSE(s().fcw & Z);
    // Without a match the count ends the search: V set with Z clear tells this apart from a hit.
    EXPECT_TRUE(s().fcw & V);

    for (auto [cc, z] : {std::pair{8, true}, std::pair{0, false}}) {
        m.reset(SYS, 0x0100);
        r(1) = 0x2000;
        r(3) = 4;
        exec({0xBA10, uint16_t(0x0300 | cc)});  // CPIB
        // Z reports whether the chosen condition held, not equality: code 8 sets it and code 0
        // clears it for the same data.
        EXPECT_EQ(bool(s().fcw & Z), z);
    }
    m.reset(SYS, 0x0100);
    r(1) = 0x2000;
    r(2) = 0x2001;
    r(3) = 4;
    // The string form advances both pointers. R2 points at 'b' and R1 at 'a', and 25 cycles cover
    // the single step.
    EXPECT_EQ(exec({0xBA12, 0x0326}), 25);  // CPSIB: once, even with Z clear
    EXPECT_EQ(s().pc, 0x0104);
    EXPECT_EQ(r(1), 0x2001);
    EXPECT_EQ(r(2), 0x2002);
    EXPECT_FALSE(s().fcw & Z);
    EXPECT_FALSE(s().fcw & C);  // 'b' - 'a': no borrow
}

TEST_F(Z8k, Translate) {
    // Only table entry 7 is non-zero, so a test byte of 07 is the one that ends a scan.
    for (int i = 0; i < 256; i++) m.poke8(uint16_t(0x3000 + i), uint8_t(i == 7 ? 0x99 : 0));
    m.words(0x2000, {0x0102, 0x0708});
    r(5) = 0x2002;
    r(3) = 3;
    r(4) = 0x3000;
    r(1) = 0x0000;
    exec({0xB852, 0x0340});  // TRTIB @R5,@R4,R3: byte 7 translates to 0x99 in RH1
    EXPECT_EQ(r(1) >> 8, 0x99);
    EXPECT_EQ(r(5), 0x2003);
    EXPECT_FALSE(s().fcw & Z);

    // TRTIRB stops at the first non-zero translation.
    m.reset(SYS, 0x0100);
    r(5) = 0x2000;
    r(3) = 4;
    r(4) = 0x3000;
    m.words(0x0100, {0xB856, 0x0340});
    int steps = 0, cycles = 0;
    while (s().pc == 0x0100 && steps < 10) cycles += m.step(), steps++;
    EXPECT_EQ(steps, 3);  // 01, 02, 07
    EXPECT_EQ(cycles, 11 + 14 * 3);
    EXPECT_EQ(r(1) >> 8, 0x99);
    EXPECT_FALSE(s().fcw & Z);
    EXPECT_EQ(r(3), 1);

    // TRIB: table wrap, translation written back.
    m.reset(SYS, 0x0100);
    m.poke8(0x2000, 0xFF);
    m.poke8(0x00EF, 0x42);
    r(5) = 0x2000;
    r(3) = 1;
    r(4) = 0xFFF0;
    // The table address wraps: 0xFFF0 + 0xFF = 0x100EF gives 0x00EF, where 0x42 was placed. The
    // count goes from 1 to 0, which sets V.
    exec({0xB850, 0x0340});
    EXPECT_EQ(m.peek8(0x2000), 0x42);
    EXPECT_TRUE(s().fcw & V);
}

TEST_F(Z8k, AnLdirInterruptedBetweenElementsResumes) {
    // Replaces the NVI entry at PSAP + 24, so the routine returns instead of running into the
    // NOPs.
    m.words(0x1018, {SYS, 0x0600});  // NVI routine: IRET
    m.words(0x0600, {0x7B00});
    for (int i = 0; i < 8; i++) m.poke16(uint16_t(0x2000 + 2 * i), uint16_t(0x100 + i));
    r(1) = 0x2000;
    r(2) = 0x3000;
    r(3) = 8;
    // NVIE must be on for the request to be taken between elements. The routine's FCW has it off.
    s().fcw = SYS | Z8000_F_NVIE;
    m.words(0x0100, {0xBB11, 0x0320, 0x8D07});
    m.step();
    m.step();
    m.cpu->set_irq_line(0, 1);
    m.step();  // the entry, then the routine's IRET
    // The line is dropped before going on, because IRET restores the FCW with NVIE set and a line
    // still active could interrupt again.
    m.cpu->set_irq_line(0, 0);
    EXPECT_EQ(m.peek16(0xF000 - 2), 0x0100);  // the block instruction's address
    while (s().pc == 0x0100) m.step();
    EXPECT_EQ(s().pc, 0x0104);
    // The stacked PC is the block instruction itself, and R1 to R3 hold the progress. The resumed
    // copy must neither skip nor repeat an element.
    for (int i = 0; i < 8; i++) EXPECT_EQ(m.peek16(uint16_t(0x3000 + 2 * i)), 0x100 + i);
    EXPECT_EQ(r(3), 0);
}

}  // namespace

namespace {

// The manual's variable cycle counts and the overflow of a left shift whose
// sign changes on the way.
TEST_F(Z8k, ShiftCyclesAndOverflowOnTheWay) {
    r(2) = 0x4000;
    // The time is 13 + 3n, so two places cost 19 cycles.
    EXPECT_EQ(exec({0xB329, 0x0002}), 13 + 6);  // SLA R2,#2
    EXPECT_EQ(r(2), 0x0000);
    EXPECT_TRUE(s().fcw & V);  // 0x4000 -> 0x8000 -> 0x0000
    r(2) = 0x0001;
    r(3) = 0x00FD;  // -3
    EXPECT_EQ(exec({0xB32B, 0x0300}), 15 + 9);  // SDA R2,R3
    // No reset happens between these cases, so registers are reloaded by hand where a value
    // matters.
    r(2) = 0x4000;
    // A rotate by two places costs one cycle more than a rotate by one.
    EXPECT_EQ(exec({0xB322}), 7);   // RL R2,#2
    EXPECT_EQ(exec({0xB320}), 6);   // RL R2,#1
    r(1) = 0x2000;
    // LDM costs 11 + 3n. The count field holds 3 for four registers, which gives 23 cycles.
    EXPECT_EQ(exec({0x1C11, 0x0003}), 11 + 12);  // LDM R0,@R1,4
}

}  // namespace

}  // namespace z8000_instr_test
