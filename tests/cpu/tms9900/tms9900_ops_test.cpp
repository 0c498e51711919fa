// Instruction edge cases on the TMS9900 build: results, the L A E C V bits
// and the cycle counts of TI's tables, one row per case.
#include <gtest/gtest.h>

#include <functional>

#include "tms9900_machine.h"

namespace tms9900_ops_test {

using namespace t99test;
using namespace vt;

namespace {

// Checks single instructions and short programs on the emulated CPUs by writing code at 0x0100,
// stepping, and comparing registers, status, ports and cycle counts. The first test runs one table
// of cases on all three builds; those after it cover jumps, CRU transfers, opcode decoding and odd
// return addresses, and the last two the TMS9995 alone. Each machine is built afresh, and its
// constructor clears the shared port records, so ports must be preset after it.
constexpr uint16_t L = 0x8000, A = 0x4000, E = 0x2000, C = 0x1000, V = 0x0800;
constexpr uint16_t PTR = 0xFFFF;  // R3 set to a pointer into the workspace's page

// One instruction with its starting registers and expected outcome. With r3 set to PTR, want_r3 is
// the distance R3 has moved from the pointer, not its final value, so one row serves three
// workspaces.
struct Case {
    const char* name;
    uint16_t r0, r1, r2, r3;
    std::function<void(Tms9900Emitter&)> code;
    uint16_t want_r1, want_r2, want_r3;
    uint16_t flags;  // L A E C V after the instruction
    // TMS9900 cycles, memory accesses (the TMS9980A adds 2 for each), and
    // the TMS9995's cycles with its workspace on chip (each instruction
    // word fetched from outside adds 12).
    int32_t c9900, accesses, c9995, words;
};

}  // namespace

// Each case on the three builds: the TMS9900 (workspace 0x8300), the
// TMS9980A (0x3E00) and the TMS9995 (0xF000, its on-chip RAM).
TEST(Tms9900Ops, EdgeCasesOnEachBuild) {
    // R2 and R3 form the register pair for MPY and DIV: in the DIV row they hold 0x00010000, which
    // divided by 2 leaves quotient 0x8000 in R2 and remainder 0 in R3.
    const Case cases[] = {
        {"A overflow", 0, 0x7FFF, 1, 0, [](auto& e) { e.a(R(1), R(2)); }, 0x7FFF, 0x8000, 0, L | V, 14, 4, 16, 1},
        {"S equal", 0, 5, 5, 0, [](auto& e) { e.s(R(1), R(2)); }, 5, 0, 0, E | C, 14, 4, 16, 1},
        {"C unsigned vs signed", 0, 0xFFFF, 1, 0, [](auto& e) { e.c(R(1), R(2)); }, 0xFFFF, 1, 0, L, 14, 3, 16, 1},
        {"AB overflow", 0, 0x0100, 0x7F00, 0, [](auto& e) { e.ab(R(1), R(2)); }, 0x0100, 0x8000, 0, L | V, 14, 4,
         16, 1},
        {"MOVB keeps the low byte", 0, 0x12AB, 0x3456, 0, [](auto& e) { e.movb(R(1), R(2)); }, 0x12AB, 0x1256, 0,
         L | A, 14, 4, 12, 1},
        {"SLA sign change", 0, 0, 0x4000, 0, [](auto& e) { e.sla(2, 1); }, 0, 0x8000, 0, L | V, 14, 3, 24, 1},
        {"SLA 16 of 0", 0, 0, 0, 0, [](auto& e) { e.sla(2, 0); }, 0, 0, 0, E, 52, 4, 92, 1},
        {"SLA 16 keeps bit 0 in C", 0, 0, 0x0003, 0, [](auto& e) { e.sla(2, 0); }, 0, 0, 0, E | C | V, 52, 4, 92, 1},
        {"SRC 16", 0, 0, 0x8001, 0, [](auto& e) { e.src(2, 0); }, 0, 0x8001, 0, L | C, 52, 4, 92, 1},
        {"SRA 3", 0, 0, 0x8010, 0, [](auto& e) { e.sra(2, 3); }, 0, 0xF002, 0, L, 18, 3, 32, 1},
        {"NEG 0x8000", 0, 0, 0x8000, 0, [](auto& e) { e.neg(R(2)); }, 0, 0x8000, 0, L | V, 12, 3, 12, 1},
        {"NEG 0", 0, 0, 0, 0, [](auto& e) { e.neg(R(2)); }, 0, 0, 0, E | C, 12, 3, 12, 1},
        {"ABS 0x8000", 0, 0, 0x8000, 0, [](auto& e) { e.abs(R(2)); }, 0, 0x8000, 0, L | V, 14, 3, 12, 1},
        {"ABS 5", 0, 0, 5, 0, [](auto& e) { e.abs(R(2)); }, 0, 5, 0, L | A, 12, 2, 12, 1},
        {"DIV", 0, 2, 1, 0, [](auto& e) { e.div(R(1), 2); }, 2, 0x8000, 0, 0, 92, 6, 112, 1},
        {"DIV overflow", 0, 1, 1, 0, [](auto& e) { e.div(R(1), 2); }, 1, 1, 0, V, 16, 3, 24, 1},
        {"DIV by 0", 0, 0, 0, 7, [](auto& e) { e.div(R(1), 2); }, 0, 0, 7, V, 16, 3, 24, 1},
        {"MPY", 0, 0xFFFF, 0xFFFF, 0, [](auto& e) { e.mpy(R(1), 2); }, 0xFFFF, 0xFFFE, 1, 0, 52, 5, 92, 1},
        {"X of LI", 0, 0x0202, 0, 0, [](auto& e) { e.x(R(1)), e.word(0x1234); }, 0x0202, 0x1234, 0, L | A, 16, 4,
         20, 2},
        {"INCT *R3+ word", 0, 0, 0, PTR, [](auto& e) { e.inct(INC(3)); }, 0, 0, 2, L | A, 18, 5, 24, 1},
        {"MOVB *R3+ byte", 0, 0, 0, PTR, [](auto& e) { e.movb(INC(3), R(2)); }, 0, 0, 1, E, 20, 6, 24, 1},
        {"MOV *R3+,*R3+ increments the source first", 0, 0, 0, PTR, [](auto& e) { e.mov(INC(3), INC(3)); }, 0, 0, 4,
         E, 30, 8, 36, 1},
        {"CLR", 0, 0, 0x1234, 0, [](auto& e) { e.clr(R(2)); }, 0, 0, 0, 0, 10, 3, 12, 1},
        {"LDCR 3", 0, 0, 0x0500, 0, [](auto& e) { e.ldcr(R(2), 3); }, 0, 0x0500, 0, L | A, 26, 3, 24, 1},
        {"STCR 8", 0, 0, 0x1234, 0, [](auto& e) { e.stcr(R(2), 8); }, 0, 0x0034, 0, E, 44, 4, 51, 1},
    };
    for (uint32_t type : {CPU_TMS9900, CPU_TMS9980, CPU_TMS9995}) {
        const uint16_t wp = type == CPU_TMS9900 ? 0x8300 : type == CPU_TMS9980 ? 0x3E00 : 0xF000;
        // 0x80 bytes above the workspace is clear of its 32 bytes, and on the TMS9995 it gives
        // 0xF080, still in on-chip RAM, so the pointer rows add no external data cycles.
        const uint16_t ptr = uint16_t(wp + 0x80);
        for (const Case& k : cases) {
            T99Machine m(type, wp, 0x0100);
            // set_r finds registers through the current WP, so this has to follow the reset in the
            // constructor.
            m.set_r(0, k.r0), m.set_r(1, k.r1), m.set_r(2, k.r2), m.set_r(3, k.r3 == PTR ? ptr : k.r3);
            auto e = m.at(0x0100);
            k.code(e);
            int32_t cycles = m.step();
            uint16_t want_r3 = k.r3 == PTR ? uint16_t(ptr + k.want_r3) : k.want_r3;
            EXPECT_EQ(m.r(1), k.want_r1) << k.name << " " << type;
            EXPECT_EQ(m.r(2), k.want_r2) << k.name << " " << type;
            EXPECT_EQ(m.r(3), want_r3) << k.name << " " << type;
            // The mask keeps L, A, E, C and V; parity is left out, so the byte rows do not check
            // it.
            EXPECT_EQ(m.st() & 0xF800, k.flags) << k.name << " " << type;
            // For MOV *R3+,*R3+ this gives 30 on the TMS9900, 30 + 2 * 8 = 46 on the TMS9980A and
            // 36 + 12 = 48 on the TMS9995.
            int32_t want = type == CPU_TMS9900   ? k.c9900
                           : type == CPU_TMS9980 ? k.c9900 + 2 * k.accesses
                                                 : k.c9995 + 12 * k.words;
            EXPECT_EQ(cycles, want) << k.name << " " << type;
        }
    }
}

TEST(Tms9900Ops, JumpToItselfAndParity) {
    T99Machine m;
    auto e = m.at(0x0100);
    // The bytes 0x01 + 0x7F give 0x80, a single one bit, so parity is odd. The jump at 0x010A
    // skips the zero word at 0x010C and reaches 0x010E, where displacement -1 jumps back to
    // itself.
    e.li(1, 0x0100), e.li(2, 0x7F00), e.ab(R(1), R(2)), e.jump(0x1C00, 1), e.word(0), e.jump(0x1000, -1);
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(m.pc(), 0x010E);  // JOP taken (0x80 has odd parity)
    EXPECT_EQ(m.step(), 10);
    EXPECT_EQ(m.pc(), 0x010E);
}

TEST(Tms9900Ops, CruBitsAndFieldsReachTheirPorts) {
    T99Machine m;
    // Ports carry eight CRU bits on reads, so bit 0xFFF is bit 7 of port 0x1FF. Writes use one
    // port per bit.
    port_values[0x1FF] = 0x80;
    auto e = m.at(0x0100);
    // R12 holds twice the base bit: 0x0040 means bit 0x20, and adding 5 gives 0x25.
    e.li(12, 0x0040), e.jump(0x1D00, 5);      // SBO 5: port 0x25
    e.li(12, 0), e.jump(0x1F00, -1);           // TB -1: bit 0xFFF
    e.li(12, 0x0200), e.li(1, 0x0500), e.ldcr(R(1), 3);
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(port_writes.front(), std::make_pair(0x25u, 1u));
    EXPECT_EQ(port_reads, (std::vector<uint32_t>{0x000, 0x1FF}));
    EXPECT_TRUE(m.st() & E);
    // Clearing here leaves just the three LDCR writes for the last check: the high byte 0x05 goes
    // out lowest bit first, as 1, 0, 1, from bit 0x100 up.
    port_writes.clear();
    for (int i = 0; i < 3; i++) m.step();
    EXPECT_EQ(port_writes, (std::vector<std::pair<uint32_t, uint32_t>>{{0x100, 1}, {0x101, 0}, {0x102, 1}}));
}

TEST(Tms9900Ops, LiWithBit4LoadsR0OrTraps) {
    for (uint32_t type : {CPU_TMS9900, CPU_TMS9980, CPU_TMS9995}) {
        T99Machine m(type, 0x3E00, 0x0100);
        // A vector with WP 0x3D00 and PC 0x0400 for the build that traps. The other two ignore bit
        // 4 of 0x0210 and load R0.
        m.poke16(0x0008, 0x3D00), m.poke16(0x000A, 0x0400);
        auto e = m.at(0x0100);
        e.word(0x0210), e.word(0x4321);
        m.step();
        if (type == CPU_TMS9995) {
            EXPECT_EQ(m.pc(), 0x0400);
            // Address 0x0008 is the vector of level 2, and taking it lowers the interrupt mask to
            // 1.
            EXPECT_EQ(m.st() & 15, 1);
        } else {
            EXPECT_EQ(m.r(0), 0x4321) << type;
            EXPECT_EQ(m.pc(), 0x0104) << type;
        }
    }
}

TEST(Tms9900Ops, RtwpWithOddReturnAddressRunsTheEvenWordOnEachBuild) {
    for (uint32_t type : {CPU_TMS9900, CPU_TMS9980, CPU_TMS9995}) {
        T99Machine m(type, 0x3E00, 0x0100);
        m.at(0x0100).rtwp();
        // R13 names the same workspace again, so R1 can still be read at the same place after the
        // return.
        m.set_r(13, 0x3E00), m.set_r(14, 0x0201), m.set_r(15, 0);
        m.at(0x0200).li(1, 0x5555);
        m.step();
        EXPECT_EQ(m.pc(), 0x0201) << type;
        m.step();
        EXPECT_EQ(m.r(1), 0x5555) << type;
        // The odd bit stays in PC while words are fetched from the even address: 0x0201 plus the
        // four bytes of LI is 0x0205.
        EXPECT_EQ(m.pc(), 0x0205) << type;
    }
}

// TMS9995 signed multiply and divide, workspace on chip (no wait states
// but the 12 of the opcode fetch).
TEST(Tms9995Ops, SignedMultiplyAndDivide) {
    // R0 and R1 hold the 32-bit dividend, and receive quotient and remainder; the remainder takes
    // the dividend's sign, so -7 / 2 gives -3 and -1. Where the quotient does not fit or the
    // divisor is 0, both registers stay as they were and V is set. MPYS multiplies R0 and leaves
    // the product in the pair: -15 is 0xFFFF, 0xFFF1.
    const struct {
        const char* name;
        uint16_t r0, r1, r2;
        uint16_t opcode;  // with R2 as the source
        uint16_t want_r0, want_r1, flags;
        int32_t cycles;
    } cases[] = {
        {"DIVS -7 / 2", 0xFFFF, 0xFFF9, 2, 0x0182, 0xFFFD, 0xFFFF, L, 132},
        {"DIVS 7 / -2", 0, 7, 0xFFFE, 0x0182, 0xFFFD, 1, L, 132},
        {"DIVS by 0", 0, 7, 0, 0x0182, 0, 7, V, 40},
        {"DIVS -2^31 / -1", 0x8000, 0, 0xFFFF, 0x0182, 0x8000, 0, V, 40},
        {"DIVS 0x10000 / 1 overflows", 1, 0, 1, 0x0182, 1, 0, V, 40},
        {"MPYS -3 * 5", 0xFFFD, 0, 5, 0x01C2, 0xFFFF, 0xFFF1, L, 100},
        {"MPYS 0 * -1", 0, 9, 0xFFFF, 0x01C2, 0, 0, E, 100},
    };
    for (const auto& k : cases) {
        T99Machine m(CPU_TMS9995, 0xF000, 0x0100);
        m.set_r(0, k.r0), m.set_r(1, k.r1), m.set_r(2, k.r2);
        m.at(0x0100).word(k.opcode);
        EXPECT_EQ(m.step(), k.cycles + 12) << k.name;
        EXPECT_EQ(m.r(0), k.want_r0) << k.name;
        EXPECT_EQ(m.r(1), k.want_r1) << k.name;
        EXPECT_EQ(m.st() & 0xF800, k.flags) << k.name;
    }
}

TEST(Tms9995Ops, StcrAtTheFlagRegisterReadsItsLowByte) {
    T99Machine m(CPU_TMS9995, 0xF000, 0x0100);
    auto e = m.at(0x0100);
    // An 8-bit LDCR sends the high byte of R1, 0xA2, lowest bit first, so bits 1, 5 and 7 are
    // ones.
    e.li(12, 0x1EE0), e.li(1, 0xA200), e.ldcr(R(1), 8);  // mode 0, enable 1, bits 5 and 7
    e.li(12, 0x1EE0), e.stcr(R(2), 8);
    for (int i = 0; i < 5; i++) m.step();
    // The 8-bit STCR fills the high byte of R2; the low byte is still 0 from the blank context.
    EXPECT_EQ(m.r(2), 0xA200);
}

}  // namespace tms9900_ops_test
