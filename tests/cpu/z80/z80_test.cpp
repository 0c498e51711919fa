// The Z80 core: instruction results with their flags and cycles, the execute
// loop (cycle charging, HALT, idle-loop skipping, block repeats), the
// interrupt modes, NMI, EI delay and register access.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/errorlog.h"
#include "core/state.h"
#include "cpu/z80/z80.h"
#include "support/op_case.h"
#include "z80_machine.h"

namespace z80_test {

using z80test::Z80Machine;

namespace {

using Regs = std::vector<std::pair<int32_t, uint32_t>>;
using Bytes = std::vector<std::pair<uint16_t, uint8_t>>;

struct OpCase {
    const char* name;
    std::vector<uint8_t> code;
    Regs in;
    Bytes mem_in;
    Regs out;
    Bytes mem_out;
    int32_t cycles;
    int steps = 1;
    uint16_t org = 0x1000;
};

// Each case runs its instructions one slice of one cycle at a time, so the
// cycles are those of the instructions alone.
const OpCase op_cases[] = {
    {"XOR A", {0xAF}, {{Z80_AF, 0x12FF}}, {}, {{Z80_AF, 0x0044}}, {}, 4},
    {"OR A with A=0x80", {0xB7}, {{Z80_AF, 0x8000}}, {}, {{Z80_AF, 0x8080}}, {}, 4},
    {"AND A with A=0", {0xA7}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x0054}}, {}, 4},
    {"CP n, bits 5 and 3 from the operand", {0xFE, 0x01}, {{Z80_AF, 0x1000}}, {}, {{Z80_AF, 0x1012}}, {}, 7},
    {"CP n with A=0x10, n=0x28", {0xFE, 0x28}, {{Z80_AF, 0x1000}}, {}, {{Z80_AF, 0x10BB}}, {}, 7},
    {"ADC A,(HL) with carry", {0x8E}, {{Z80_AF, 0x7F01}, {Z80_HL, 0x4000}}, {{0x4000, 0x00}}, {{Z80_AF, 0x8094}}, {}, 7},
    {"SBC A,n borrow", {0xDE, 0x01}, {{Z80_AF, 0x0001}}, {}, {{Z80_AF, 0xFEBB}}, {}, 7},
    {"RRCA, bits 5 and 3 from the new A", {0x0F}, {{Z80_AF, 0x1100}}, {}, {{Z80_AF, 0x8809}}, {}, 4},
    {"RLCA", {0x07}, {{Z80_AF, 0x0400}}, {}, {{Z80_AF, 0x0808}}, {}, 4},
    {"RRA through carry", {0x1F}, {{Z80_AF, 0x01C5}}, {}, {{Z80_AF, 0x80C5}}, {}, 4},
    {"ADD HL,DE keeps S Z P, sets H", {0x19}, {{Z80_AF, 0x00C4}, {Z80_HL, 0x0FFF}, {Z80_DE, 0x0001}},
     {}, {{Z80_HL, 0x1000}, {Z80_AF, 0x00D4}}, {}, 11},
    {"ADD HL,DE, bits 5 and 3 from the result", {0x19}, {{Z80_AF, 0x0000}, {Z80_HL, 0x2800}, {Z80_DE, 0x0800}},
     {}, {{Z80_HL, 0x3000}, {Z80_AF, 0x0030}}, {}, 11},
    {"ADC HL,BC overflow", {0xED, 0x4A}, {{Z80_AF, 0x0001}, {Z80_HL, 0x7FFF}, {Z80_BC, 0x0000}},
     {}, {{Z80_HL, 0x8000}, {Z80_AF, 0x0094}}, {}, 15},
    {"SBC HL,HL with carry", {0xED, 0x62}, {{Z80_AF, 0x0001}, {Z80_HL, 0x1234}}, {},
     {{Z80_HL, 0xFFFF}, {Z80_AF, 0x00BB}}, {}, 15},
    {"SBC HL,HL without carry", {0xED, 0x62}, {{Z80_AF, 0x0000}, {Z80_HL, 0x1234}}, {},
     {{Z80_HL, 0x0000}, {Z80_AF, 0x0042}}, {}, 15},
    {"NEG 0x80", {0xED, 0x44}, {{Z80_AF, 0x8000}}, {}, {{Z80_AF, 0x8087}}, {}, 8},
    {"NEG 0", {0xED, 0x44}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x0042}}, {}, 8},
    {"CCF with carry", {0x3F}, {{Z80_AF, 0x0001}}, {}, {{Z80_AF, 0x0010}}, {}, 4},
    {"SCF", {0x37}, {{Z80_AF, 0x28C4}}, {}, {{Z80_AF, 0x28ED}}, {}, 4},
    {"CPL", {0x2F}, {{Z80_AF, 0x0F00}}, {}, {{Z80_AF, 0xF032}}, {}, 4},
    {"ADD A,1 then DAA", {0xC6, 0x01, 0x27}, {{Z80_AF, 0x0900}}, {}, {{Z80_AF, 0x1010}}, {}, 11, 2},
    {"SUB then DAA", {0xD6, 0x01, 0x27}, {{Z80_AF, 0x1000}}, {}, {{Z80_AF, 0x090E}}, {}, 11, 2},
    {"INC A to 0x80", {0x3C}, {{Z80_AF, 0x7F01}}, {}, {{Z80_AF, 0x8095}}, {}, 4},
    {"DEC (HL) to 0xFF", {0x35}, {{Z80_AF, 0x0000}, {Z80_HL, 0x4000}}, {{0x4000, 0x00}}, {{Z80_AF, 0x00BA}},
     {{0x4000, 0xFF}}, 11},
    {"BIT 0,A, bits 5 and 3 from A", {0xCB, 0x47}, {{Z80_AF, 0x2801}}, {}, {{Z80_AF, 0x287D}}, {}, 8},
    {"BIT 7,A with A=0x80", {0xCB, 0x7F}, {{Z80_AF, 0x8000}}, {}, {{Z80_AF, 0x8090}}, {}, 8},
    {"BIT 3,(HL), bits 5 and 3 from the address latch", {0x3A, 0x00, 0x28, 0xCB, 0x5E},
     {{Z80_AF, 0x0000}, {Z80_HL, 0x4000}}, {{0x4000, 0x08}}, {{Z80_AF, 0x0038}}, {}, 25, 2},
    {"SLL B", {0xCB, 0x30}, {{Z80_BC, 0x8000}, {Z80_AF, 0x0000}}, {}, {{Z80_BC, 0x0100}, {Z80_AF, 0x0001}}, {}, 8},
    {"SRA (HL)", {0xCB, 0x2E}, {{Z80_HL, 0x4000}, {Z80_AF, 0x0000}}, {{0x4000, 0x81}}, {{Z80_AF, 0x0085}},
     {{0x4000, 0xC0}}, 15},
    {"RL C from 0x80 without carry", {0xCB, 0x11}, {{Z80_BC, 0x0080}, {Z80_AF, 0x0000}}, {},
     {{Z80_BC, 0x0000}, {Z80_AF, 0x0045}}, {}, 8},
    {"RES 0,(HL) keeps flags", {0xCB, 0x86}, {{Z80_HL, 0x4000}, {Z80_AF, 0x00FF}}, {{0x4000, 0xFF}},
     {{Z80_AF, 0x00FF}}, {{0x4000, 0xFE}}, 15},
    {"RLC (IX+5) copies into B", {0xDD, 0xCB, 0x05, 0x00}, {{Z80_IX, 0x4000}, {Z80_AF, 0x0000}},
     {{0x4005, 0x81}}, {{Z80_BC, 0x0300}, {Z80_AF, 0x0005}}, {{0x4005, 0x03}}, 23},
    {"SET 0,(IY-1) copies into A", {0xFD, 0xCB, 0xFF, 0xC7}, {{Z80_IY, 0x4001}, {Z80_AF, 0x0000}},
     {{0x4000, 0x80}}, {{Z80_AF, 0x8100}}, {{0x4000, 0x81}}, 23},
    {"BIT 0,(IX+1), bits 5 and 3 from the address", {0xDD, 0xCB, 0x01, 0x46}, {{Z80_IX, 0x27FF}, {Z80_AF, 0x0000}},
     {{0x2800, 0xFE}}, {{Z80_AF, 0x007C}}, {}, 20},
    {"BIT 7,(IX+0) of 0x80 at 0x12xx", {0xDD, 0xCB, 0x00, 0x7E}, {{Z80_IX, 0x1234}, {Z80_AF, 0x0000}},
     {{0x1234, 0x80}}, {{Z80_AF, 0x0090}}, {}, 20},
    {"ADD IX,IX carries out", {0xDD, 0x29}, {{Z80_IX, 0x8000}, {Z80_AF, 0x0040}}, {},
     {{Z80_IX, 0x0000}, {Z80_AF, 0x0041}}, {}, 15},
    {"INC IXh", {0xDD, 0x24}, {{Z80_IX, 0x7F12}, {Z80_AF, 0x0001}}, {}, {{Z80_IX, 0x8012}, {Z80_AF, 0x0095}}, {}, 8},
    {"LD IYl,n", {0xFD, 0x2E, 0x5A}, {{Z80_IY, 0x1234}}, {}, {{Z80_IY, 0x125A}}, {}, 11},
    {"DEC (IX+2) of 0", {0xDD, 0x35, 0x02}, {{Z80_IX, 0x4000}, {Z80_AF, 0x0000}}, {{0x4002, 0x00}},
     {{Z80_AF, 0x00BA}}, {{0x4002, 0xFF}}, 23},
    {"CP (IX+0), bits 5 and 3 from the operand", {0xDD, 0xBE, 0x00}, {{Z80_IX, 0x4000}, {Z80_AF, 0x3000}},
     {{0x4000, 0x08}}, {{Z80_AF, 0x301A}}, {}, 19},
    {"LD (IX-128),n wraps", {0xDD, 0x36, 0x80, 0x5A}, {{Z80_IX, 0x0005}}, {}, {}, {{0xFF85, 0x5A}}, 19},
    {"LD H,(IX+1) loads H, not IXh", {0xDD, 0x66, 0x01}, {{Z80_IX, 0x4000}, {Z80_HL, 0x0000}}, {{0x4001, 0x77}},
     {{Z80_HL, 0x7700}, {Z80_IX, 0x4000}}, {}, 19},
    {"POP IX wraps at 0xFFFF", {0xDD, 0xE1}, {{Z80_SP, 0xFFFF}}, {{0xFFFF, 0x34}, {0x0000, 0x12}},
     {{Z80_IX, 0x1234}, {Z80_SP, 0x0001}}, {}, 14},
    {"EX (SP),IX", {0xDD, 0xE3}, {{Z80_SP, 0x5000}, {Z80_IX, 0xABCD}}, {{0x5000, 0x34}, {0x5001, 0x12}},
     {{Z80_IX, 0x1234}}, {{0x5000, 0xCD}, {0x5001, 0xAB}}, 23},
    {"DD 00: prefix and NOP, one step", {0xDD, 0x00}, {{Z80_R, 0}}, {}, {{Z80_R, 2}, {Z80_PC, 0x1002}}, {}, 8},
    {"DD DD 21: only the second prefix counts", {0xDD, 0xDD, 0x21, 0x34, 0x12}, {{Z80_R, 0}}, {},
     {{Z80_R, 3}, {Z80_IX, 0x1234}, {Z80_PC, 0x1005}}, {}, 18, 2},
    {"DD EB exchanges DE and HL", {0xDD, 0xEB}, {{Z80_DE, 0x1111}, {Z80_HL, 0x2222}}, {},
     {{Z80_DE, 0x2222}, {Z80_HL, 0x1111}}, {}, 8},
    {"LD A,R keeps bit 7 of LD R,A", {0xED, 0x4F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xED, 0x5F}, {{Z80_AF, 0x8000}}, {},
     {{Z80_AF, 0x8C88}}, {}, 58, 12},
    {"LD A,I with IFF2 set", {0xED, 0x57}, {{Z80_I, 0}, {Z80_IFF2, 1}, {Z80_AF, 0xFF00}}, {}, {{Z80_AF, 0x0044}}, {}, 9},
    {"POP AF", {0xF1}, {{Z80_SP, 0x5000}}, {{0x5000, 0x12}, {0x5001, 0x34}}, {{Z80_AF, 0x3412}, {Z80_SP, 0x5002}}, {}, 10},
    {"LD HL,(0xFFFF) wraps", {0x2A, 0xFF, 0xFF}, {}, {{0xFFFF, 0x34}, {0x0000, 0x12}}, {{Z80_HL, 0x1234}}, {}, 16},
    {"JR +127 wraps past 0xFFFF", {0x18, 0x7F}, {}, {}, {{Z80_PC, 0x0071}}, {}, 12, 1, 0xFFF0},
    {"DJNZ with B=1 falls through", {0x10, 0xFE}, {{Z80_BC, 0x0100}}, {}, {{Z80_BC, 0x0000}, {Z80_PC, 0x1002}}, {}, 8},
    {"JR NZ taken", {0x20, 0x10}, {{Z80_AF, 0x0000}}, {}, {{Z80_PC, 0x1012}}, {}, 12},
    {"RET Z not taken", {0xC8}, {{Z80_AF, 0x0000}, {Z80_SP, 0x5000}}, {}, {{Z80_PC, 0x1001}, {Z80_SP, 0x5000}}, {}, 5},
    {"RET Z taken", {0xC8}, {{Z80_AF, 0x0040}, {Z80_SP, 0x5000}}, {{0x5000, 0x78}, {0x5001, 0x56}},
     {{Z80_PC, 0x5678}, {Z80_SP, 0x5002}}, {}, 11},
    {"CALL nn pushes the return address", {0xCD, 0x78, 0x56}, {{Z80_SP, 0x5000}}, {},
     {{Z80_PC, 0x5678}, {Z80_SP, 0x4FFE}}, {{0x4FFE, 0x03}, {0x4FFF, 0x10}}, 17},
    {"CALL NC not taken", {0xD4, 0x78, 0x56}, {{Z80_AF, 0x0001}, {Z80_SP, 0x5000}}, {},
     {{Z80_PC, 0x1003}, {Z80_SP, 0x5000}}, {}, 10},
    {"RST 28h", {0xEF}, {{Z80_SP, 0x5000}}, {}, {{Z80_PC, 0x0028}}, {{0x4FFE, 0x01}, {0x4FFF, 0x10}}, 11},
    {"EX (SP),HL", {0xE3}, {{Z80_SP, 0x5000}, {Z80_HL, 0xABCD}}, {{0x5000, 0x34}, {0x5001, 0x12}},
     {{Z80_HL, 0x1234}}, {{0x5000, 0xCD}, {0x5001, 0xAB}}, 19},
    {"EXX and EX AF,AF'", {0xD9, 0x08}, {{Z80_BC, 1}, {Z80_BC2, 2}, {Z80_AF, 3}, {Z80_AF2, 4}}, {},
     {{Z80_BC, 2}, {Z80_BC2, 1}, {Z80_AF, 4}, {Z80_AF2, 3}}, {}, 8, 2},
    {"LDI", {0xED, 0xA0}, {{Z80_AF, 0x0000}, {Z80_HL, 0x4000}, {Z80_DE, 0x5000}, {Z80_BC, 2}}, {{0x4000, 0x0A}},
     {{Z80_AF, 0x002C}, {Z80_HL, 0x4001}, {Z80_DE, 0x5001}, {Z80_BC, 1}}, {{0x5000, 0x0A}}, 16},
    {"CPI", {0xED, 0xA1}, {{Z80_AF, 0x1000}, {Z80_HL, 0x4000}, {Z80_BC, 1}}, {{0x4000, 0x01}},
     {{Z80_AF, 0x103A}, {Z80_HL, 0x4001}, {Z80_BC, 0}}, {}, 16},
    // SCF and CCF take bits 5 and 3 from A alone right after an instruction
    // that wrote F, from F | A otherwise. CP 0x28 with A = 0 leaves F = 0xBB.
    {"CP n then SCF", {0xFE, 0x28, 0x37}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x0081}}, {}, 11, 2},
    {"CP n, NOP, SCF", {0xFE, 0x28, 0x00, 0x37}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x00A9}}, {}, 15, 3},
    {"CP n then CCF", {0xFE, 0x28, 0x3F}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x0090}}, {}, 11, 2},
    {"CP n, LD B,A, CCF", {0xFE, 0x28, 0x47, 0x3F}, {{Z80_AF, 0x0000}}, {}, {{Z80_AF, 0x00B8}}, {}, 15, 3},
    {"RLD", {0xED, 0x6F}, {{Z80_AF, 0x1200}, {Z80_HL, 0x4000}}, {{0x4000, 0x34}}, {{Z80_AF, 0x1300}},
     {{0x4000, 0x42}}, 18},
};

void check_case(const OpCase& c) {
    SCOPED_TRACE(c.name);
    Z80Machine m;
    vt::run_op_case(m, c, c.org, c.cycles);
}

TEST(Z80Instructions, ResultsFlagsAndCycles) {
    for (const OpCase& c : op_cases) check_case(c);
}

// Each prefix form with its bytes running past 0xFFFF into 0x0000 (the
// fetches wrap at 16 bits; the sanitizer build checks no fetch strays).
const OpCase wrap_cases[] = {
    {"LD BC,nn at 0xFFFE", {0x01, 0x34, 0x12}, {}, {}, {{Z80_BC, 0x1234}, {Z80_PC, 0x0001}}, {}, 10, 1, 0xFFFE},
    {"LD A,n at 0xFFFF", {0x3E, 0x77}, {}, {}, {{Z80_AF, 0x7740}, {Z80_PC, 0x0001}}, {}, 7, 1, 0xFFFF},
    {"JP Z,nn at 0xFFFE", {0xCA, 0x34, 0x12}, {{Z80_AF, 0x0040}}, {}, {{Z80_PC, 0x1234}}, {}, 10, 1, 0xFFFE},
    {"JR NZ at 0xFFFF", {0x20, 0x10}, {{Z80_AF, 0x0000}}, {}, {{Z80_PC, 0x0011}}, {}, 12, 1, 0xFFFF},
    {"CB: RLC B at 0xFFFF", {0xCB, 0x00}, {{Z80_BC, 0x8000}}, {}, {{Z80_BC, 0x0100}, {Z80_PC, 0x0001}}, {}, 8, 1,
     0xFFFF},
    {"ED: LD DE,(nn) at 0xFFFE", {0xED, 0x5B, 0x00, 0x40}, {}, {{0x4000, 0xCD}, {0x4001, 0xAB}},
     {{Z80_DE, 0xABCD}, {Z80_PC, 0x0002}}, {}, 20, 1, 0xFFFE},
    {"DD: LD IX,nn at 0xFFFF", {0xDD, 0x21, 0x34, 0x12}, {}, {}, {{Z80_IX, 0x1234}, {Z80_PC, 0x0003}}, {}, 14, 1,
     0xFFFF},
    {"FD: LD (IY+d),n at 0xFFFE", {0xFD, 0x36, 0x02, 0x99}, {{Z80_IY, 0x4000}}, {}, {{Z80_PC, 0x0002}},
     {{0x4002, 0x99}}, 19, 1, 0xFFFE},
    {"DD: LD B,(IX+d) at 0xFFFF", {0xDD, 0x46, 0x01}, {{Z80_IX, 0x4000}}, {{0x4001, 0x42}},
     {{Z80_BC, 0x4200}, {Z80_PC, 0x0002}}, {}, 19, 1, 0xFFFF},
    {"DD CB: SET 0,(IX+d) at 0xFFFE", {0xDD, 0xCB, 0x01, 0xC6}, {{Z80_IX, 0x4000}}, {},
     {{Z80_PC, 0x0002}}, {{0x4001, 0x01}}, 23, 1, 0xFFFE},
    {"FD CB: RES 7,(IY+d) at 0xFFFD", {0xFD, 0xCB, 0xFF, 0xBE}, {{Z80_IY, 0x4001}}, {{0x4000, 0xFF}},
     {{Z80_PC, 0x0001}}, {{0x4000, 0x7F}}, 23, 1, 0xFFFD},
    {"FD CB: BIT 0,(IY+d) at 0xFFFF", {0xFD, 0xCB, 0x00, 0x46}, {{Z80_IY, 0x4000}, {Z80_AF, 0x0000}},
     {{0x4000, 0x01}}, {{Z80_AF, 0x0010}, {Z80_PC, 0x0003}}, {}, 20, 1, 0xFFFF},
    {"DD before a plain opcode at 0xFFFF", {0xDD, 0x06, 0x55}, {}, {}, {{Z80_BC, 0x5500}, {Z80_PC, 0x0002}}, {}, 11,
     1, 0xFFFF},
};

TEST(Z80Fetch, InstructionsRunningPastTheTopOfMemoryWrap) {
    for (const OpCase& c : wrap_cases) check_case(c);
}

TEST(Z80Instructions, PortsAndBlockInputOutput) {
    Z80Machine m;
    // IN A,(n) puts A on the high half of the port; a plain Z80 sees 8 bits.
    z80test::port_values[0x10] = 0x5A;
    m.load(0x1000, {0xDB, 0x10});
    m.set(Z80_AF, 0x2000);
    m.step();
    EXPECT_EQ(m.a(), 0x5A);
    ASSERT_EQ(z80test::port_reads.size(), 1u);
    EXPECT_EQ(z80test::port_reads[0], 0x10u);

    // OUTI writes (HL) to port C (B is counted down first; see the 16-bit
    // ports test).
    m.load(0x1000, {0xED, 0xA3});
    m.set(Z80_BC, 0x0210);
    m.set(Z80_HL, 0x4000);
    m.ram[0x4000] = 0x99;
    m.step();
    ASSERT_EQ(z80test::port_writes.size(), 1u);
    EXPECT_EQ(z80test::port_writes[0].first, 0x10u);
    EXPECT_EQ(z80test::port_writes[0].second, 0x99u);
    EXPECT_EQ(m.reg(Z80_BC), 0x0110u);
    EXPECT_EQ(m.reg(Z80_HL), 0x4001u);

    // IND with C = 0 and a byte of 0: k = 0 + 0xFF does not carry; Z from B.
    z80test::port_values[0x00] = 0x00;
    m.load(0x1000, {0xED, 0xAA});
    m.set(Z80_BC, 0x0100);
    m.step();
    EXPECT_EQ(m.f(), 0x40);
    // INI with C = 0xFF and a byte of 0x80: k = 0x80 + 0x00, no carry; N
    // from bit 7; P/V the parity of 0 ^ B (B = 0x01 after): odd.
    z80test::port_values[0xFF] = 0x80;
    m.load(0x1000, {0xED, 0xA2});
    m.set(Z80_BC, 0x02FF);
    m.step();
    EXPECT_EQ(m.f(), 0x02);
}

TEST(Z80Instructions, SixteenBitPortsFlagKeepsTheHighByte) {
    Z80Machine m(nullptr, CPU_Z80 | CPU_16BIT_PORTS_FLAG);
    m.load(0x1000, {0xDB, 0x10, 0xED, 0x40, 0xED, 0xA3});
    m.set(Z80_AF, 0x2000);
    m.set(Z80_BC, 0x1234);
    m.step();
    m.step();
    ASSERT_EQ(z80test::port_reads.size(), 2u);
    EXPECT_EQ(z80test::port_reads[0], 0x2010u);
    EXPECT_EQ(z80test::port_reads[1], 0x1234u);
    // OUTI counts B down before the output cycle: the port carries the new
    // B (IN B,(C) read 0 into B, so 0xFF).
    m.step();
    ASSERT_EQ(z80test::port_writes.size(), 1u);
    EXPECT_EQ(z80test::port_writes[0].first, 0xFF34u);
}

// ---------------------------------------------------------------------------
// The execute loop.

TEST(Z80Loop, ResetStateAndZeroCycleSlice) {
    Z80Machine m;
    EXPECT_EQ(m.reg(Z80_AF), 0x0040u);
    EXPECT_EQ(m.reg(Z80_IX), 0xFFFFu);
    EXPECT_EQ(m.reg(Z80_IY), 0xFFFFu);
    EXPECT_EQ(m.reg(Z80_PC), 0u);
    EXPECT_EQ(m.reg(Z80_SP), 0u);
    EXPECT_EQ(m.reg(Z80_IM), 0u);
    EXPECT_EQ(m.reg(Z80_IFF1), 0u);
    // A second reset clears what the chip's reset clears, whatever it held.
    for (int32_t n : {Z80_PC, Z80_I, Z80_R, Z80_IM, Z80_IFF1, Z80_IFF2, Z80_HALT}) m.set(n, 0x81);
    m.cpu->reset(nullptr);
    for (int32_t n : {Z80_PC, Z80_I, Z80_R, Z80_IM, Z80_IFF1, Z80_IFF2, Z80_HALT}) EXPECT_EQ(m.reg(n), 0u) << n;
    // A slice of 0 cycles still runs one instruction.
    m.load(0x1000, {0x01, 0x34, 0x12});
    EXPECT_EQ(m.run(0), 10);
    EXPECT_EQ(m.reg(Z80_BC), 0x1234u);
}

// Every opcode but HALT (prefixes with one instruction each) run in a loop
// within one long slice: the host stack is as deep at the end of each pass
// as at the end of the first, so going from one instruction to the next
// keeps nothing on it, whatever the instruction.
std::vector<uintptr_t> probe_depths;
void probe_w(uint32_t port, uint32_t) {
    if ((port & 0xFF) == 0xFE) probe_depths.push_back(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
}
const PortWriteRange probe_port_write_map[] = {{0x0000, 0xFFFF, probe_w}, {}};

std::vector<uint8_t> every_opcode_loop(uint16_t org) {
    std::vector<uint8_t> code;
    auto word = [&code](uint32_t w) {
        code.push_back(uint8_t(w));
        code.push_back(uint8_t(w >> 8));
    };
    auto next = [&code, org](int more) { return uint32_t(org + code.size() + more); };
    code.insert(code.end(), {0x31, 0x00, 0xF0});  // LD SP,0xF000: calls taken or not, each pass starts alike
    for (int op = 0; op < 256; op++) {
        // Memory operands (and the stack after LD SP) at 0x8000, away from the program.
        code.insert(code.end(), {0x21, 0x00, 0x80, 0x01, 0x00, 0x80, 0x11, 0x00, 0x80});
        if (op == 0x76) continue;
        const int x = op >> 6, z = op & 7;
        if (op == 0xCB || op == 0xED) {
            code.insert(code.end(), {uint8_t(op), uint8_t(op == 0xCB ? 0x00 : 0x44)});  // RLC B, NEG
        } else if (op == 0xDD || op == 0xFD) {
            code.insert(code.end(), {uint8_t(op), 0x21, 0x00, 0x80});  // LD IX/IY,0x8000
        } else if (op == 0xE9 || (x == 3 && (z == 0 || op == 0xC9))) {
            // JP (HL), RET and RET cc: the address after them in HL and on the stack.
            code.push_back(0x21);
            word(next(4));
            code.insert(code.end(), {0xE5, uint8_t(op)});
        } else if ((x == 0 && (z == 1 || op == 0x22 || op == 0x2A || op == 0x32 || op == 0x3A)) ||
                   (x == 3 && (z == 2 || z == 4 || op == 0xC3 || op == 0xCD))) {
            // 16-bit operands: loads and memory at 0x8000, jumps and calls to the next instruction.
            code.push_back(uint8_t(op));
            word(x == 3 ? next(2) : 0x8000);
        } else if ((x == 0 && (z == 6 || (z == 0 && op >= 0x10))) || (x == 3 && (z == 6 || op == 0xD3 || op == 0xDB))) {
            code.insert(code.end(), {uint8_t(op), 0x00});  // immediates; relative jumps to the next instruction
        } else {
            code.push_back(uint8_t(op));  // RST n returns at once: RET at each restart address
        }
    }
    code.insert(code.end(), {0xD3, 0xFE, 0xC3});  // OUT (0xFE),A; JP to the start
    word(org);
    return code;
}

TEST(Z80Loop, GoingFromInstructionToInstructionKeepsNothingOnTheHostStack) {
    Z80Machine m;
    m.drv.cpu[0].port_write_map = probe_port_write_map;
    memory_system_init();
    switch_memory_context(0);
    for (uint16_t rst = 0; rst < 0x40; rst += 8) m.poke(rst, {0xC9});
    const std::vector<uint8_t> code = every_opcode_loop(0x0100);
    ASSERT_LT(code.size(), 0x7000u);
    std::memcpy(m.ram + 0x0100, code.data(), code.size());
    m.cpu->set_pc(0x0100);
    probe_depths.clear();
    m.run(4000000);
    ASSERT_GE(probe_depths.size(), 100u);
    for (uintptr_t depth : probe_depths) ASSERT_EQ(depth, probe_depths[0]);
}

// A reset inside a slice (the CPU resetting itself through a port) keeps
// the slice's counts: it runs on from address 0 and reports every cycle it
// ran. Between slices a reset drops the cycles of an interrupt not yet
// charged.
const CpuCoreOps* resetting_cpu = nullptr;
void reset_w(uint32_t, uint32_t) { resetting_cpu->reset(nullptr); }
const PortWriteRange reset_port_write_map[] = {{0x0000, 0xFFFF, reset_w}, {}};

TEST(Z80Loop, AResetInsideASliceKeepsItsCountsAndOneBetweenSlicesDropsInterruptCycles) {
    Z80Machine m;
    m.drv.cpu[0].port_write_map = reset_port_write_map;
    memory_system_init();
    switch_memory_context(0);
    resetting_cpu = m.cpu;
    m.load(0x1000, {0xD3, 0x00});     // OUT (0),A: 11 cycles, then NOPs from 0
    EXPECT_EQ(m.run(100), 103);       // 89 left after the OUT: 23 NOPs
    EXPECT_EQ(m.reg(Z80_PC), 23u);
    m.cpu->set_nmi_line(1);           // 11 cycles to charge to the next slice
    m.cpu->set_nmi_line(0);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.run(1), 4);           // one NOP, nothing else charged
    EXPECT_EQ(m.reg(Z80_PC), 1u);
}

TEST(Z80Loop, HaltBurnsTheSliceAsNops) {
    Z80Machine m;
    m.load(0x1000, {0x76});
    EXPECT_EQ(m.run(104), 104);  // 100 cycles after the HALT: 25 NOPs
    EXPECT_EQ(m.reg(Z80_R), 26u);
    EXPECT_EQ(m.reg(Z80_HALT), 1u);
    EXPECT_EQ(m.reg(Z80_PC), 0x1000u);
    m.set(Z80_R, 0);
    EXPECT_EQ(m.run(105), 108);  // 101 after the HALT's 4: 26 NOPs, 3 over
    EXPECT_EQ(m.reg(Z80_R), 27u);
}

TEST(Z80Loop, IdleLoopsAreSkippedWithRAndCycles) {
    {
        Z80Machine m;  // JP to itself
        m.load(0x1000, {0xC3, 0x00, 0x10});
        EXPECT_EQ(m.run(105), 110);  // 9 skipped, 5 left, one more JP
        EXPECT_EQ(m.reg(Z80_R), 11u);
    }
    {
        Z80Machine m;  // NOP; JR to the NOP
        m.load(0x1000, {0x00, 0x18, 0xFD});
        EXPECT_EQ(m.run(116), 116);  // s = 96: 6 pairs skipped, 4 left for a NOP
        EXPECT_EQ(m.reg(Z80_R), 15u);
    }
    {
        Z80Machine m;  // LD SP,nn; JR back to it
        m.load(0x1000, {0x31, 0x00, 0x80, 0x18, 0xFB});
        EXPECT_EQ(m.run(122), 132);  // s = 88: 4 pairs skipped, 12 left for LD SP,nn and JR
        EXPECT_EQ(m.reg(Z80_R), 12u);
    }
    {
        Z80Machine m;  // DEC BC; LD A,B; OR C; JR NZ back
        m.load(0x1000, {0x0B, 0x78, 0xB1, 0x20, 0xFB});
        m.set(Z80_BC, 1000);
        EXPECT_EQ(m.run(1006), 1014);
        EXPECT_EQ(m.reg(Z80_BC), 961u);  // 38 iterations skipped, then one run for real
        EXPECT_EQ(m.reg(Z80_R), 156u & 0x7F);  // R as the program sees it: 7 bits
        EXPECT_EQ(m.a(), 0xC3);
    }
    {
        Z80Machine m;  // with BC = 1 nothing is skipped
        m.load(0x1000, {0x0B, 0x78, 0xB1, 0x20, 0xFB, 0x76});
        m.set(Z80_BC, 1);
        m.run(6 + 4 + 4 + 7);
        EXPECT_EQ(m.reg(Z80_BC), 0u);
        EXPECT_EQ(m.reg(Z80_PC), 0x1005u);
    }
}

TEST(Z80Loop, BlockRepeatChargesPerRepetitionAndResumes) {
    {
        Z80Machine m;
        m.load(0x1000, {0xED, 0xB0, 0x00, 0x00});
        m.poke(0x4000, {1, 2, 3});
        m.set(Z80_HL, 0x4000);
        m.set(Z80_DE, 0x5000);
        m.set(Z80_BC, 3);
        EXPECT_EQ(m.run(64), 66);  // LDIR 16 + 21 + 21, then two NOPs
        EXPECT_EQ(m.ram[0x5002], 3);
        EXPECT_EQ(m.reg(Z80_BC), 0u);
        EXPECT_EQ(m.f() & 0x04, 0);
        EXPECT_EQ(m.reg(Z80_R), 8u);
        EXPECT_EQ(m.reg(Z80_PC), 0x1004u);
    }
    {
        Z80Machine m;  // the slice used up after two repetitions: PC stays
        m.load(0x1000, {0xED, 0xB0});
        m.poke(0x4000, {1, 2, 3});
        m.set(Z80_HL, 0x4000);
        m.set(Z80_DE, 0x5000);
        m.set(Z80_BC, 3);
        EXPECT_EQ(m.run(30), 42);
        EXPECT_EQ(m.reg(Z80_BC), 1u);
        EXPECT_EQ(m.reg(Z80_R), 4u);
        EXPECT_EQ(m.reg(Z80_PC), 0x1000u);
        EXPECT_EQ(m.ram[0x5002], 0);
        EXPECT_EQ(m.run(1), 16);  // the next slice finishes it: 58 in all, as in one slice
        EXPECT_EQ(m.reg(Z80_R), 6u);
        EXPECT_EQ(m.ram[0x5002], 3);
        EXPECT_EQ(m.reg(Z80_PC), 0x1002u);
    }
    {
        Z80Machine m;  // CPIR stops on the match with Z set and P/V for BC != 0
        m.load(0x1000, {0xED, 0xB1, 0x76});
        m.poke(0x4000, {5, 6, 7, 8});
        m.set(Z80_HL, 0x4000);
        m.set(Z80_BC, 4);
        m.set(Z80_AF, 0x0700);
        m.run(1000);
        EXPECT_EQ(m.reg(Z80_PC), 0x1002u);  // on the HALT after it
        EXPECT_EQ(m.reg(Z80_HL), 0x4003u);
        EXPECT_EQ(m.reg(Z80_BC), 1u);
        EXPECT_EQ(m.f() & 0x44, 0x44);
    }
}

// ---------------------------------------------------------------------------
// Interrupts.

int32_t ack_vector = 0xFF;
int32_t ack_calls = 0;
int32_t ack(int32_t) {
    ack_calls++;
    return ack_vector;
}

struct IrqCase {
    const char* name;
    int im;
    int32_t vector;
    uint16_t pc;
    bool pushed;
    int32_t cycles;
};

TEST(Z80Interrupts, ModesZeroOneAndTwo) {
    const IrqCase cases[] = {
        {"IM 0 default vector: RST 38h", 0, 0xFF, 0x0038, true, 13},
        {"IM 0 RST 10h", 0, 0x12, 0x0010, true, 13},
        // The acknowledge cycle's two wait states come on top of the
        // instruction's own T-states: CALL 17 + 2, JP 10 + 2, RST 11 + 2.
        {"IM 0 CALL", 0, 0xCD1234, 0x1234, true, 19},
        {"IM 0 JP", 0, 0xC31234, 0x1234, false, 12},
        {"IM 1", 1, 0x00, 0x0038, true, 13},
        {"IM 2", 2, 0xFF, 0x5678, true, 19},
    };
    for (const IrqCase& c : cases) {
        SCOPED_TRACE(c.name);
        Z80Machine m;
        m.cpu->set_irq_callback(ack);
        ack_vector = c.vector;
        m.poke(0x12FF, {0x78});
        m.poke(0x1300, {0x56});
        m.load(0x0200, {0x00});
        m.set(Z80_I, 0x12);
        m.set(Z80_IM, uint32_t(c.im));
        m.set(Z80_SP, 0x8000);
        m.set(Z80_IFF1, 1);
        m.set(Z80_IFF2, 1);
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(m.reg(Z80_PC), c.pc);
        EXPECT_EQ(m.reg(Z80_IFF1), 0u);
        EXPECT_EQ(m.reg(Z80_IFF2), 0u);
        EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0xFFFFu);
        if (c.pushed) {
            EXPECT_EQ(m.reg(Z80_SP), 0x7FFEu);
            EXPECT_EQ(m.reg(-2), 0x0200u);
        } else {
            EXPECT_EQ(m.reg(Z80_SP), 0x8000u);
        }
        // The interrupt's cycles are charged to the next slice.
        m.ram[c.pc] = 0x00;
        EXPECT_EQ(m.run(0), c.cycles + 4);
    }
}

TEST(Z80Interrupts, NoAcknowledgeRoutineTakesTheDefaultVector) {
    Z80Machine m;  // CPUs beyond the fourth have no acknowledge routine
    m.cpu->set_irq_callback(nullptr);
    m.load(0x0200, {0x00});
    m.set(Z80_SP, 0x8000);
    m.set(Z80_IFF1, 1);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(Z80_PC), 0x0038u);
}

TEST(Z80Interrupts, EnabledOnlyAfterTheInstructionFollowingEi) {
    Z80Machine m;
    m.cpu->set_irq_callback(ack);
    ack_vector = 0xFF;
    m.load(0x1000, {0xFB, 0x00, 0x00});
    m.set(Z80_IM, 1);
    m.set(Z80_SP, 0x8000);
    m.cpu->set_irq_line(0, 1);  // IFF1 is 0: the request waits
    EXPECT_EQ(m.reg(Z80_PC), 0x1000u);
    EXPECT_EQ(m.run(1), 4 + 4 + 13);  // EI, the NOP after it, then the interrupt
    EXPECT_EQ(m.reg(Z80_PC), 0x0038u);
    EXPECT_EQ(m.reg(-2), 0x1002u);

    // EI; RET: the interrupt pushes the address the RET returned to.
    Z80Machine m2;
    m2.cpu->set_irq_callback(ack);
    m2.load(0x1000, {0xFB, 0xC9});
    m2.poke(0x7000, {0x34, 0x12});
    m2.set(Z80_IM, 1);
    m2.set(Z80_SP, 0x7000);
    m2.cpu->set_irq_line(0, 1);
    m2.step();
    EXPECT_EQ(m2.reg(Z80_PC), 0x0038u);
    EXPECT_EQ(m2.reg(-2), 0x1234u);
    EXPECT_EQ(m2.reg(Z80_SP), 0x7000u);

    // A chain of EIs: each one holds interrupts off for the instruction
    // after it, so the interrupt comes only after the first non-EI one.
    // Without a request pending the step ends after the second EI.
    Z80Machine m3;
    m3.cpu->set_irq_callback(ack);
    m3.load(0x1000, {0xFB, 0xFB, 0xFB, 0x00, 0x00});
    m3.set(Z80_IM, 1);
    m3.set(Z80_SP, 0x8000);
    m3.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m3.run(1), 4 + 4 + 4 + 4 + 13);
    EXPECT_EQ(m3.reg(Z80_PC), 0x0038u);
    EXPECT_EQ(m3.reg(-2), 0x1004u);
    EXPECT_EQ(m3.reg(Z80_R), 4u);
    // Memory full of EIs: the chain never ends, yet the step does.
    Z80Machine m5;
    m5.cpu->set_irq_callback(ack);
    std::memset(m5.ram, 0xFB, 0x10000);
    m5.set(Z80_IM, 1);
    m5.set(Z80_SP, 0x8000);
    m5.cpu->set_irq_line(0, 1);
    m5.step();
    EXPECT_EQ(m5.reg(Z80_PC), 0x0038u);
    EXPECT_EQ(m5.reg(Z80_IFF1), 0u);
    Z80Machine m4;
    m4.load(0x1000, {0xFB, 0xFB, 0x00});
    m4.step();
    EXPECT_EQ(m4.reg(Z80_PC), 0x1002u);
    EXPECT_EQ(m4.reg(Z80_IFF1), 1u);
    EXPECT_EQ(m4.reg(Z80_IFF2), 1u);
}

TEST(Z80Interrupts, InterruptLeavesHalt) {
    Z80Machine m;
    m.cpu->set_irq_callback(ack);
    ack_vector = 0xFF;
    m.load(0x1000, {0x76});
    m.set(Z80_IM, 1);
    m.set(Z80_SP, 0x8000);
    m.set(Z80_IFF1, 1);
    m.run(100);
    EXPECT_EQ(m.reg(Z80_HALT), 1u);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(Z80_HALT), 0u);
    EXPECT_EQ(m.reg(Z80_PC), 0x0038u);
    EXPECT_EQ(m.reg(-2), 0x1001u);  // the address after the HALT
}

// A daisy chain takes an interrupt only for a device that requests one: a
// held line with the device in service leaves a HALT waiting, until the
// device requests.
int32_t daisy_value = 0;
int32_t daisy_ack(int32_t) { return daisy_value; }
int32_t device_vector(int32_t) { return 0x40; }
const Z80DaisyChainEntry one_device[] = {{nullptr, device_vector, nullptr, 0}, {nullptr, nullptr, nullptr, -1}};

TEST(Z80Interrupts, HaltWaitsForADaisyDeviceToRequest) {
    Z80Machine m(one_device);
    m.cpu->set_irq_callback(daisy_ack);
    m.load(0x1000, {0xFB, 0x76});  // EI; HALT
    m.poke(0x4040, {0x00, 0x20});
    m.set(Z80_IM, 2);
    m.set(Z80_I, 0x40);
    m.set(Z80_SP, 0x8000);
    daisy_value = 0x0002;  // device 0 in service, requesting nothing
    m.cpu->set_irq_line(0, 1);
    m.run(100);
    EXPECT_EQ(m.reg(Z80_HALT), 1u);
    EXPECT_EQ(m.reg(Z80_PC), 0x1001u);
    EXPECT_EQ(m.reg(Z80_SP), 0x8000u);
    EXPECT_EQ(m.reg(Z80_IFF1), 1u);
    daisy_value = 0x0001;  // now it requests
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(Z80_HALT), 0u);
    EXPECT_EQ(m.reg(Z80_PC), 0x2000u);
    EXPECT_EQ(m.reg(-2), 0x1002u);
}

TEST(Z80Interrupts, NmiOnEachRisingChangeAndRetn) {
    Z80Machine m;
    m.load(0x1000, {0x00});
    m.poke(0x0066, {0xED, 0x45});  // RETN
    m.set(Z80_SP, 0x8000);
    m.set(Z80_IFF1, 1);
    m.set(Z80_IFF2, 1);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(Z80_PC), 0x0066u);
    EXPECT_EQ(m.reg(Z80_IFF1), 0u);
    EXPECT_EQ(m.reg(Z80_IFF2), 1u);
    EXPECT_EQ(m.reg(-2), 0x1000u);
    m.cpu->set_nmi_line(1);  // no change: nothing taken
    EXPECT_EQ(m.reg(Z80_SP), 0x7FFEu);
    EXPECT_EQ(m.step(), 11 + 14);  // the NMI's cycles, then RETN
    EXPECT_EQ(m.reg(Z80_PC), 0x1000u);
    EXPECT_EQ(m.reg(Z80_IFF1), 1u);
    m.cpu->set_nmi_line(2);  // another non-zero state: taken again
    EXPECT_EQ(m.reg(Z80_PC), 0x0066u);
    m.step();
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.reg(Z80_PC), 0x0066u);
}

TEST(Z80Interrupts, AnNmiPulseIsAnNmiOnlyFromALowLineAndLeavesItLow) {
    Z80Machine m;
    m.load(0x1000, {0x00});
    m.set(Z80_SP, 0x8000);
    m.cpu->nmi_pulse();
    EXPECT_EQ(m.reg(Z80_PC), 0x0066u);
    EXPECT_EQ(m.reg(Z80_SP), 0x7FFEu);
    EXPECT_EQ(m.reg(Z80_NMI_STATE), 0u);
    m.cpu->set_nmi_line(1);  // the pulse left the line low: an edge again
    EXPECT_EQ(m.reg(Z80_SP), 0x7FFCu);
    m.cpu->nmi_pulse();  // the line was high: no edge, only the clear
    EXPECT_EQ(m.reg(Z80_SP), 0x7FFCu);
    EXPECT_EQ(m.reg(Z80_NMI_STATE), 0u);
}

TEST(Z80Interrupts, RetnAndRetiCopyIff2AndTakeAPendingInterrupt) {
    for (uint8_t op : {0x45, 0x4D}) {
        SCOPED_TRACE(op);
        Z80Machine m;
        m.cpu->set_irq_callback(ack);
        ack_vector = 0xFF;
        m.load(0x1000, {0xED, op});
        m.poke(0x7000, {0x00, 0x20});
        m.set(Z80_SP, 0x7000);
        m.set(Z80_IM, 1);
        m.set(Z80_IFF2, 1);
        m.cpu->set_irq_line(0, 1);  // waits: IFF1 is 0
        EXPECT_EQ(m.reg(Z80_PC), 0x1000u);
        m.step();
        // The return re-enables, and the waiting interrupt is taken at once.
        EXPECT_EQ(m.reg(Z80_PC), 0x0038u);
        EXPECT_EQ(m.reg(-2), 0x2000u);
    }
}

// ---------------------------------------------------------------------------
// Registers, contexts and texts.

TEST(Z80Registers, StackRegistersContextAndTexts) {
    Z80Machine m;
    m.set(Z80_SP, 0xFFFE);
    m.poke(0xFFFE, {0x34, 0x12});
    EXPECT_EQ(m.reg(-2), 0x1234u);
    m.set(Z80_SP, 0xFFFF);
    EXPECT_EQ(m.reg(-2), 0u);
    m.set(-2, 0xBEEF);  // ignored at 0xFFFF
    EXPECT_EQ(m.ram[0xFFFF], 0x12);

    m.set(Z80_R, 0x85);
    EXPECT_EQ(m.reg(Z80_R), 0x85u);
    m.set(Z80_BC, 0x12345);
    EXPECT_EQ(m.reg(Z80_BC), 0x2345u);

    EXPECT_GT(m.cpu->get_context(nullptr), 0u);
    std::vector<uint8_t> saved(m.cpu->get_context(nullptr));
    m.cpu->get_context(saved.data());
    m.set(Z80_HL, 0x1111);
    m.cpu->set_context(saved.data());
    EXPECT_EQ(m.reg(Z80_HL), 0u);

    m.set(Z80_AF, 0x00A9);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "S.5.3..C");
    m.set(Z80_AF2, 0xBEEF);
    EXPECT_STREQ(m.cpu->describe(nullptr, Z80_AF2), "AF'BEEF");
    EXPECT_STREQ(m.cpu->describe(nullptr, Z80_DC0), "");  // no daisy chain
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "Z80");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_SOURCE), "cpu/z80/z80");
    char text[16];
    m.ram[0x0100] = 0xC3;
    EXPECT_EQ(m.cpu->disassemble(text, 0x0100), 1);
    EXPECT_STREQ(text, "$C3");
}

TEST(Z80Registers, StateFileRoundTrip) {
    Z80Machine m;
    m.set(Z80_AF, 0x12D7);
    m.set(Z80_IX, 0x3456);
    m.set(Z80_HL2, 0x789A);
    m.set(Z80_PC, 0x4321);
    m.set(Z80_R, 0x9B);
    m.set(Z80_IM, 2);
    m.set(Z80_IFF2, 1);
    StateFile* out = state_create_memory();
    m.cpu->save_state(out);
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("z80"), std::string::npos);

    m.cpu->reset(nullptr);
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    m.cpu->load_state(in);
    state_close(in);
    EXPECT_EQ(m.reg(Z80_AF), 0x12D7u);
    EXPECT_EQ(m.reg(Z80_IX), 0x3456u);
    EXPECT_EQ(m.reg(Z80_HL2), 0x789Au);
    EXPECT_EQ(m.reg(Z80_PC), 0x4321u);
    EXPECT_EQ(m.reg(Z80_R), 0x9Bu);
    EXPECT_EQ(m.reg(Z80_IM), 2u);
    EXPECT_EQ(m.reg(Z80_IFF2), 1u);
}

// ---------------------------------------------------------------------------
// Fetches stay inside memory.

const ReadRange small_read_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};
const WriteRange small_write_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {}};

// A machine with one Z80 on a read map over a zero-filled ROM region of
// `size` bytes (the write map keeps to the first 4 KiB of ROM).
struct MapMachine {
    MachineDescription drv{};
    uint8_t* rom = nullptr;
    const CpuCoreOps* cpu = cpu_type_table[CPU_Z80];
    MapMachine(const ReadRange* read_map, uint32_t size) {
        drv.cpu[0].cpu_type = CPU_Z80;
        drv.cpu[0].read_map = read_map;
        drv.cpu[0].write_map = small_write_map;
        drv.cpu[0].port_read_map = z80test::ram_port_read_map;
        drv.cpu[0].port_write_map = z80test::ram_port_write_map;
        Machine->drv = &drv;
        memory_region_create(0, size);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        rom = memory_region_base(0);
        std::memset(rom, 0, size);
    }
    // Call once the ROM holds its bytes.
    bool start() {
        if (!memory_system_init()) return false;
        switch_memory_context(0);
        cpu->reset(nullptr);
        return true;
    }
    ~MapMachine() {
        cpu->exit();
        memory_system_free();
        memory_region_free_all();
    }
};

TEST(Z80Fetch, RunningOffTheEndOfAShortRegionReadsNoFurther) {
    // A 4 KiB region: the code runs to its last byte and on into unmapped
    // space, which reads as 0xFF (RST 38h) and never past the region.
    MapMachine m(small_read_map, 0x1000);
    m.rom[0x0FFF] = 0x3E;  // LD A,n whose operand lies outside the region
    ASSERT_TRUE(m.start());
    m.cpu->set_pc(0x0FF0);
    m.cpu->execute(15 * 4 + 7);
    EXPECT_EQ(m.cpu->get_pc(), 0x1001u);
    EXPECT_EQ(m.cpu->get_reg(Z80_AF) >> 8, 0xFFu);
}

const ReadRange banked_read_map[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0xBFFF, MAP_BANK1}, {}};

TEST(Z80Fetch, JumpFromTheLastBytesOfAnAreaIntoABank) {
    // JP in the last three bytes of the ROM area runs from the copies made
    // for an instruction at an area's end; its target lies in a bank kept
    // elsewhere, whose opcodes must come from the bank itself.
    MapMachine m(banked_read_map, 0x10000);
    const uint8_t jump[] = {0xC3, 0x00, 0x80};  // JP 8000h
    std::memcpy(m.rom + 0x7FFD, jump, sizeof jump);
    std::vector<uint8_t> bank(0x4000, 0x00);
    const uint8_t code[] = {0x3E, 0x42, 0x76};  // LD A,42h; HALT
    std::memcpy(bank.data(), code, sizeof code);
    ASSERT_TRUE(m.start());
    set_memory_bank(1, bank.data());
    m.cpu->set_pc(0x7FFD);
    m.cpu->execute(10 + 7 + 4);
    EXPECT_EQ(m.cpu->get_reg(Z80_AF) >> 8, 0x42u);
    EXPECT_EQ(m.cpu->get_pc(), 0x8002u);
}

// Pushes write the high byte first, at SP - 1, then the low byte at SP - 2,
// as the chip's write cycles do: seen by a handler under the stack.
std::vector<std::pair<uint32_t, uint8_t>> stack_writes;
void stack_w(uint32_t offset, uint32_t data) { stack_writes.emplace_back(0x7F00 + offset, uint8_t(data)); }
const ReadRange flat_read_map[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
const WriteRange stack_write_map[] = {{0x7F00, 0x7FFF, stack_w}, {}};

TEST(Z80Stack, PushesWriteTheHighByteFirst) {
    struct PushCase {
        const char* name;
        std::vector<uint8_t> code;
        int how;  // 0 run the code, 1 IRQ in IM 1, 2 NMI
        uint16_t word;
    };
    const PushCase cases[] = {
        {"PUSH BC", {0xC5}, 0, 0x1234},
        {"PUSH IX", {0xDD, 0xE5}, 0, 0x5678},
        {"CALL nn", {0xCD, 0x00, 0x20}, 0, 0x1003},
        {"RST 38h", {0xFF}, 0, 0x1001},
        {"IM 1 interrupt", {0x00}, 1, 0x1000},
        {"NMI", {0x00}, 2, 0x1000},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapMachine m(flat_read_map, 0x10000);
        m.drv.cpu[0].write_map = stack_write_map;
        std::memcpy(m.rom + 0x1000, c.code.data(), c.code.size());
        ASSERT_TRUE(m.start());
        m.cpu->set_irq_callback(ack);
        ack_vector = 0xFF;
        m.cpu->set_pc(0x1000);
        m.cpu->set_sp(0x8000);
        m.cpu->set_reg(Z80_BC, 0x1234);
        m.cpu->set_reg(Z80_IX, 0x5678);
        m.cpu->set_reg(Z80_IM, 1);
        m.cpu->set_reg(Z80_IFF1, 1);
        stack_writes.clear();
        if (c.how == 0) m.cpu->execute(1);
        if (c.how == 1) m.cpu->set_irq_line(0, 1);
        if (c.how == 2) m.cpu->set_nmi_line(1);
        const std::vector<std::pair<uint32_t, uint8_t>> expected = {{0x7FFF, uint8_t(c.word >> 8)},
                                                                    {0x7FFE, uint8_t(c.word)}};
        EXPECT_EQ(stack_writes, expected);
        EXPECT_EQ(m.cpu->get_sp(), 0x7FFEu);
    }
}

// A handler that counts its reads (a board's handler that logs the stack
// word would look at the stack again from inside it).
int stack_look_calls = 0;
uint32_t stack_look_r(uint32_t) {
    stack_look_calls++;
    return 0x55;
}
const ReadRange stack_look_read_map[] = {{0x0000, 0x0FFF, MAP_ROM}, {0x1000, 0x1FFF, stack_look_r}, {}};

TEST(Z80Registers, StackWordsAreLookedAtWithoutHandlers) {
    // The stack inside the handler's range: a look at it reads 0xFF and
    // calls nothing (a handler that logged the stack word called itself
    // without end); the stack in ROM reads its bytes.
    MapMachine m(stack_look_read_map, 0x10000);
    m.rom[0x0800] = 0x34;
    m.rom[0x0801] = 0x12;
    ASSERT_TRUE(m.start());
    stack_look_calls = 0;
    m.cpu->set_reg(Z80_SP, 0x1000);
    EXPECT_EQ(m.cpu->get_reg(-2), 0xFFFFu);
    EXPECT_EQ(stack_look_calls, 0);
    m.cpu->set_reg(Z80_SP, 0x0800);
    EXPECT_EQ(m.cpu->get_reg(-2), 0x1234u);
}

}  // namespace

}  // namespace z80_test
