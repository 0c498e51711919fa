// Instruction edge cases on the TMS9900 build: results, the L A E C V bits
// and the cycle counts of TI's tables, one row per case.
#include <gtest/gtest.h>

#include <functional>

#include "tms9900_machine.h"

using namespace t99test;
using namespace vt;

namespace {

constexpr uint16_t L = 0x8000, A = 0x4000, E = 0x2000, C = 0x1000, V = 0x0800;

struct Case {
    const char* name;
    uint16_t r0, r1, r2, r3;
    std::function<void(Tms9900Emitter&)> code;
    uint16_t want_r1, want_r2, want_r3;
    uint16_t flags;  // L A E C V after the instruction
    int32_t cycles;
};

}  // namespace

TEST(Tms9900Ops, EdgeCases) {
    const Case cases[] = {
        {"A overflow", 0, 0x7FFF, 1, 0, [](auto& e) { e.a(R(1), R(2)); }, 0x7FFF, 0x8000, 0, L | V, 14},
        {"S equal", 0, 5, 5, 0, [](auto& e) { e.s(R(1), R(2)); }, 5, 0, 0, E | C, 14},
        {"C unsigned vs signed", 0, 0xFFFF, 1, 0, [](auto& e) { e.c(R(1), R(2)); }, 0xFFFF, 1, 0, L, 14},
        {"AB overflow", 0, 0x0100, 0x7F00, 0, [](auto& e) { e.ab(R(1), R(2)); }, 0x0100, 0x8000, 0, L | V, 14},
        {"MOVB keeps the low byte", 0, 0x12AB, 0x3456, 0, [](auto& e) { e.movb(R(1), R(2)); }, 0x12AB, 0x1256, 0,
         L | A, 14},
        {"SLA sign change", 0, 0, 0x4000, 0, [](auto& e) { e.sla(2, 1); }, 0, 0x8000, 0, L | V, 14},
        {"SLA 16 of 0", 0, 0, 0, 0, [](auto& e) { e.sla(2, 0); }, 0, 0, 0, E, 52},
        {"SRC 16", 0, 0, 0x8001, 0, [](auto& e) { e.src(2, 0); }, 0, 0x8001, 0, L | C, 52},
        {"SRA 3", 0, 0, 0x8010, 0, [](auto& e) { e.sra(2, 3); }, 0, 0xF002, 0, L, 18},
        {"NEG 0x8000", 0, 0, 0x8000, 0, [](auto& e) { e.neg(R(2)); }, 0, 0x8000, 0, L | V, 12},
        {"NEG 0", 0, 0, 0, 0, [](auto& e) { e.neg(R(2)); }, 0, 0, 0, E | C, 12},
        {"ABS 0x8000", 0, 0, 0x8000, 0, [](auto& e) { e.abs(R(2)); }, 0, 0x8000, 0, L | V, 14},
        {"ABS 5", 0, 0, 5, 0, [](auto& e) { e.abs(R(2)); }, 0, 5, 0, L | A, 12},
        {"DIV", 0, 2, 1, 0, [](auto& e) { e.div(R(1), 2); }, 2, 0x8000, 0, 0, 92},
        {"DIV overflow", 0, 1, 1, 0, [](auto& e) { e.div(R(1), 2); }, 1, 1, 0, V, 16},
        {"MPY", 0, 0xFFFF, 0xFFFF, 0, [](auto& e) { e.mpy(R(1), 2); }, 0xFFFF, 0xFFFE, 1, 0, 52},
        {"X of LI", 0, 0x0202, 0, 0, [](auto& e) { e.x(R(1)), e.word(0x1234); }, 0x0202, 0x1234, 0, L | A, 16},
        {"INCT *R3+ word", 0, 0, 0, 0x0300, [](auto& e) { e.inct(INC(3)); }, 0, 0, 0x0302, L | A, 18},
        {"MOVB *R3+ byte", 0, 0, 0, 0x0300, [](auto& e) { e.movb(INC(3), R(2)); }, 0, 0, 0x0301, E, 20},
    };
    for (const Case& k : cases) {
        T99Machine m;
        m.set_r(0, k.r0), m.set_r(1, k.r1), m.set_r(2, k.r2), m.set_r(3, k.r3);
        auto e = m.at(0x0100);
        k.code(e);
        int32_t cycles = m.step();
        EXPECT_EQ(m.r(1), k.want_r1) << k.name;
        EXPECT_EQ(m.r(2), k.want_r2) << k.name;
        EXPECT_EQ(m.r(3), k.want_r3) << k.name;
        EXPECT_EQ(m.st() & 0xF800, k.flags) << k.name;
        EXPECT_EQ(cycles, k.cycles) << k.name;
    }
}

TEST(Tms9900Ops, JumpToItselfAndParity) {
    T99Machine m;
    auto e = m.at(0x0100);
    e.li(1, 0x0100), e.li(2, 0x7F00), e.ab(R(1), R(2)), e.jump(0x1C00, 1), e.word(0), e.jump(0x1000, -1);
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(m.pc(), 0x010E);  // JOP taken (0x80 has odd parity)
    EXPECT_EQ(m.step(), 10);
    EXPECT_EQ(m.pc(), 0x010E);
}

TEST(Tms9900Ops, CruBitsAndFieldsReachTheirPorts) {
    T99Machine m;
    port_values[0x1FF] = 0x80;
    auto e = m.at(0x0100);
    e.li(12, 0x0040), e.jump(0x1D00, 5);      // SBO 5: port 0x25
    e.li(12, 0), e.jump(0x1F00, -1);           // TB -1: bit 0xFFF
    e.li(12, 0x0200), e.li(1, 0x0500), e.ldcr(R(1), 3);
    for (int i = 0; i < 4; i++) m.step();
    EXPECT_EQ(port_writes.front(), std::make_pair(0x25u, 1u));
    EXPECT_EQ(port_reads, (std::vector<uint32_t>{0x000, 0x1FF}));
    EXPECT_TRUE(m.st() & E);
    port_writes.clear();
    for (int i = 0; i < 3; i++) m.step();
    EXPECT_EQ(port_writes, (std::vector<std::pair<uint32_t, uint32_t>>{{0x100, 1}, {0x101, 0}, {0x102, 1}}));
}
