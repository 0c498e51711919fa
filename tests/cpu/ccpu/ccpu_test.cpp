// The Cinematronics vector processor through row 43: the frame (context,
// register access, describe texts, cycle accounting, the wait), the
// instruction set with its latches and decoding states, and the vector and
// output instructions with the lines they hand to the board.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ccpu_machine.h"
#include "core/errorlog.h"

using namespace ccputest;
using namespace vt::cc;

namespace {

// Exercises the emulated processor by poking opcode bytes into program memory, presetting
// registers and latches, stepping, and reading back registers, ports, log lines and drawn lines.
// Table-driven instruction tests go through one runner, while tests that need ports, timing or
// context switching drive the machine themselves. The core, its data memory, the port tables and
// the recorded lines are globals. Constructing a machine resets the core and clears the recorders,
// so presets must come after construction and only one machine can be in use at a time. The last
// part runs whole emitted programs and compares the vectors they draw.
constexpr int32_t SUM = 100;  // pseudo register: the whole sum register

uint32_t value_of(const CcpuMachine& m, int32_t reg) {
    // The register file exposes only the upper part of the sum, as CCPU_C, so the full value has
    // to be read from the vector state.
    if (reg == SUM) return CcpuMachine::vs().sum;
    return m.reg(reg);
}

struct Case {
    const char* name;
    uint16_t at;
    std::vector<uint8_t> code;
    // Counts calls of step. Two-byte instructions take one: the add-byte row runs a single step
    // and ends at 0x102.
    int steps;
    std::vector<std::pair<int32_t, uint32_t>> set;     // registers before (S last)
    std::vector<std::pair<uint8_t, uint16_t>> ram;     // RAM words before
    std::vector<std::pair<int32_t, uint32_t>> expect;  // registers after
    // Selects how the page jump decodes P: 1 for 8 KB of program, 2 for 16 KB, 3 for 32 KB. Only
    // the page-jump rows depend on it.
    int32_t size_code = 3;
};

// Builds a new machine for a case, then fills program, data memory, PC and registers in that order
// before stepping. A case lists only what it cares about; anything not preset keeps its reset
// value, and registers it does not list under expect go unchecked.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CcpuMachine m(1, c.size_code, 0);
        m.poke(c.at, {});
        for (size_t i = 0; i < c.code.size(); ++i) m.ram[(c.at + i) & 0x7FFF] = c.code[i];
        // Data memory can only be filled once the machine exists, since the reset in its
        // constructor zeroes it.
        for (auto [i, v] : c.ram) ccpu_ram[i] = v;
        m.cpu->set_pc(c.at);
        for (auto [r, v] : c.set) m.set(r, v);
        for (int i = 0; i < c.steps; ++i) m.step();
        for (auto [r, v] : c.expect) EXPECT_EQ(value_of(m, r), v) << "register " << r;
    }
}

// An accumulator instruction leaves more than its result: ACC and PA0 take the accumulator from
// before it, CMP the operand, and the sum register the raw total. Carry is bit 12 of that total:
// 0xFFF + 1 gives 0x1000, so the JNC behind it stays. Subtraction adds the two's complement, so 5
// - 1 totals 0x1004 with carry and 0 - 1 totals 0xFFF without. Loads still total the old
// accumulator: loading 0xF00 over 0x123 leaves 0x123 in the sum.
TEST(Ccpu, AccumulatorInstructionsSetTheLatches) {
    // Shifts add a constant made from the opcode, its low nibble repeated on top: 0xEB adds 0xBEB,
    // 0xEC adds 0xCEC. A multiply step shifts B right keeping its sign, moves B bit 0 into A bit
    // 11, and adds the RAM word only if A bit 0 was set. With A 3, B 2 and RAM 0x10, B becomes 1 +
    // 0x10 = 0x11 and A becomes 1. With A bit 0 clear B is only shifted, yet the sum register
    // still takes 2 + 0x10 = 0x12.
    run_cases({
        {"load immediate", 0x100, {0x0F}, 1, {{CCPU_A, 0x123}}, {},
         {{CCPU_A, 0xF00}, {CCPU_CMP, 0xF00}, {CCPU_ACC, 0x123}, {CCPU_PA0, 0x23}, {SUM, 0x123}, {CCPU_S, 1}}},
        {"add nibble carries", 0x100, {0x21, 0x55}, 2, {{CCPU_A, 0xFFF}, {CCPU_J, 0x050}}, {},
         {{CCPU_A, 0x000}, {SUM, 0x1000}, {CCPU_PC, 0x102}}},
        {"add nibble without carry, JNC jumps", 0x100, {0x21, 0x55}, 2, {{CCPU_A, 0x7FE}, {CCPU_J, 0x050}}, {},
         {{CCPU_A, 0x7FF}, {SUM, 0x7FF}, {CCPU_PC, 0x050}}},
        {"add byte", 0x100, {0x20, 0x80}, 1, {{CCPU_A, 0x0FF}}, {}, {{CCPU_A, 0x17F}, {CCPU_CMP, 0x80}, {CCPU_PC, 0x102}}},
        {"subtract from 0 borrows", 0x100, {0x31}, 1, {{CCPU_A, 0x000}}, {}, {{CCPU_A, 0xFFF}, {SUM, 0xFFF}}},
        {"subtract carries", 0x100, {0x31}, 1, {{CCPU_A, 0x005}}, {}, {{CCPU_A, 0x004}, {SUM, 0x1004}}},
        {"compare RAM, then JLT and JEQ stay", 0x100, {0x83, 0xB4, 0x53, 0x5C}, 4, {{CCPU_A, 5}, {CCPU_J, 0x050}},
         {{0x34, 7}}, {{CCPU_A, 5}, {CCPU_CMP, 7}, {CCPU_ACC, 5}, {CCPU_I, 0x34}, {CCPU_PC, 0x104}}},
        {"compare RAM equal, JEQ jumps", 0x100, {0xB4, 0x54}, 2, {{CCPU_A, 7}, {CCPU_J, 0x050}}, {{0x04, 7}},
         {{CCPU_PC, 0x050}}},
        {"JLT jumps when CMP < ACC", 0x100, {0xB4, 0x53}, 2, {{CCPU_A, 9}, {CCPU_J, 0x050}}, {{0x04, 7}},
         {{CCPU_PC, 0x050}}},
        {"add and subtract RAM set I", 0x100, {0x81, 0x62, 0x73}, 3, {{CCPU_A, 0x100}}, {{0x12, 0x050}, {0x13, 0x010}},
         {{CCPU_A, 0x140}, {CCPU_I, 0x13}}},
        {"load RAM", 0x100, {0xA9}, 1, {{CCPU_A, 0x001}}, {{0x09, 0xABC}}, {{CCPU_A, 0xABC}, {SUM, 0x001}}},
        {"indirect add, subtract, AND, load", 0x100, {0xE7, 0xF8, 0xE9, 0xFA}, 2, {{CCPU_A, 0x0F0}, {CCPU_I, 0x20}},
         {{0x20, 0x00F}}, {{CCPU_A, 0x0F0}}},
        {"AND indirect", 0x100, {0xE9}, 1, {{CCPU_A, 0x0F3}, {CCPU_I, 0x20}}, {{0x20, 0x03C}},
         {{CCPU_A, 0x030}, {SUM, 0x0F3}}},
        {"ASR keeps the sign", 0x100, {0xED}, 1, {{CCPU_A, 0x800}}, {}, {{CCPU_A, 0xC00}, {SUM, 0x800}, {CCPU_CMP, 0xDED}}},
        {"LSR", 0x100, {0xEB}, 1, {{CCPU_A, 0x800}}, {}, {{CCPU_A, 0x400}, {SUM, 0x800 + 0xBEB}}},
        {"LSL", 0x100, {0xEC}, 1, {{CCPU_A, 0x801}}, {}, {{CCPU_A, 0x002}, {SUM, 0x801 + 0xCEC}}},
        {"ASRD", 0x100, {0xEE}, 1, {{CCPU_A, 0x001}, {CCPU_B, 0x801}}, {}, {{CCPU_A, 0x800}, {CCPU_B, 0xC00}}},
        {"LSLD passes no bit", 0x100, {0xEF}, 1, {{CCPU_A, 0x800}, {CCPU_B, 0x001}}, {},
         {{CCPU_A, 0x000}, {CCPU_B, 0x002}, {SUM, 0x800 + 0xFEF}}},
        {"0xFF shifts both", 0x100, {0xFF}, 1, {{CCPU_A, 0x801}, {CCPU_B, 0x801}}, {},
         {{CCPU_A, 0x002}, {CCPU_B, 0x002}, {SUM, 0x801 + 0xFFF}}},
        {"multiply step, A bit 0 set", 0x100, {0xE3}, 1, {{CCPU_A, 0x003}, {CCPU_B, 0x002}, {CCPU_I, 0x10}},
         {{0x10, 0x010}}, {{CCPU_B, 0x011}, {CCPU_A, 0x001}, {SUM, 0x011}, {CCPU_ACC, 0x2}, {CCPU_CMP, 0x010}}},
        {"multiply step, A bit 0 clear", 0x100, {0xF3}, 1, {{CCPU_A, 0x002}, {CCPU_B, 0x002}, {CCPU_I, 0x10}},
         {{0x10, 0x010}}, {{CCPU_B, 0x001}, {CCPU_A, 0x001}, {SUM, 0x012}, {CCPU_ACC, 0x002}}},
        {"multiply step carries B bit 0 into A bit 11", 0x100, {0xE3}, 1,
         {{CCPU_A, 0x002}, {CCPU_B, 0x801}, {CCPU_I, 0x10}}, {{0x10, 0}}, {{CCPU_B, 0xC00}, {CCPU_A, 0x801}}},
        {"multiply step, B-form", 0x100, {0xE3}, 1,
         {{CCPU_A, 0x001}, {CCPU_B, 0x802}, {CCPU_I, 0x10}, {CCPU_S, 2}}, {{0x10, 0x010}},
         {{CCPU_B, 0xC11}, {CCPU_A, 0x001}, {SUM, 0xFC11}, {CCPU_ACC, 0x802}}},
        {"state BB works on B", 0x100, {0x57, 0x21}, 2, {{CCPU_A, 0x010}, {CCPU_B, 0x020}}, {},
         {{CCPU_A, 0x010}, {CCPU_B, 0x021}, {CCPU_ACC, 0x020}, {CCPU_PA0, 0x10}, {CCPU_S, 1}}},
        {"state BB loads keep the sum from A", 0x100, {0x57, 0x05}, 2, {{CCPU_A, 0x010}, {CCPU_B, 0x020}}, {},
         {{CCPU_B, 0x500}, {SUM, 0x010}}},
        {"BB shifts", 0x100, {0x57, 0xEE}, 2, {{CCPU_A, 0x001}, {CCPU_B, 0x801}}, {},
         {{CCPU_A, 0x001}, {CCPU_B, 0xC00}, {SUM, 0x801 + 0xEEE}}},
        {"BB ASR sum takes A", 0x100, {0x57, 0xED}, 2, {{CCPU_A, 0x123}, {CCPU_B, 0x800}}, {},
         {{CCPU_B, 0xC00}, {SUM, 0x123}}},
    });
}

// Direct addresses join P and the opcode's low nibble: P 2 with 0xD5 stores at 0x25 and leaves
// that address in I. The J immediate is assembled from three nibbles: opcode 0x4A gives the
// lowest, and the byte 0x3C gives 3 for the middle and C for the top, making 0xC3A. An ordinary
// jump replaces the low twelve bits of the PC and takes the page from the opcode's own address, so
// 0x1FFF goes to 0x1123 and not to 0x2123.
TEST(Ccpu, LoadsStoresAndJumps) {
    // In the 8 KB rows a page jump lands one page below P: 2 goes to 0x1010, 1 to 0x0010, and 0
    // wraps to 0xF010. With P 6, 16 KB keeps only the low two bits and lands on page 2, while 32
    // KB uses page 6. The JA0 row loads A with 0x100 first, whose bit 0 is clear, and must still
    // jump, because the test looks at PA0, the copy of the earlier A.
    run_cases({
        {"load J immediate", 0x100, {0x4A, 0x3C}, 1, {}, {}, {{CCPU_J, 0xC3A}, {CCPU_PC, 0x102}, {CCPU_S, 0}}},
        {"load P", 0x100, {0x8B}, 1, {}, {}, {{CCPU_P, 0xB}}},
        {"load I from RAM", 0x100, {0xC5}, 1, {{CCPU_P, 1}}, {{0x15, 0x0ABC}}, {{CCPU_I, 0xBC}}},
        {"store direct", 0x100, {0xD5}, 1, {{CCPU_A, 0x321}, {CCPU_P, 2}}, {}, {{CCPU_I, 0x25}}},
        {"load J indirect", 0x100, {0xE1}, 1, {{CCPU_I, 0x40}}, {{0x40, 0x777}}, {{CCPU_J, 0x777}}},
        {"jump from 0x1FFF stays in its page", 0x1FFF, {0x58}, 1, {{CCPU_J, 0x123}}, {}, {{CCPU_PC, 0x1123}}},
        {"jump from 0x2000", 0x2000, {0x58}, 1, {{CCPU_J, 0x123}}, {}, {{CCPU_PC, 0x2123}}},
        {"page jump, 8K, P 2", 0x100, {0x50}, 1, {{CCPU_P, 2}, {CCPU_J, 0x010}}, {}, {{CCPU_PC, 0x1010}, {CCPU_S, 2}}, 1},
        {"page jump, 8K, P 1", 0x100, {0x50}, 1, {{CCPU_P, 1}, {CCPU_J, 0x010}}, {}, {{CCPU_PC, 0x0010}}, 1},
        {"page jump, 8K, P 0", 0x100, {0x50}, 1, {{CCPU_P, 0}, {CCPU_J, 0x010}}, {}, {{CCPU_PC, 0xF010}}, 1},
        {"page jump, 16K, P 6", 0x100, {0x50}, 1, {{CCPU_P, 6}, {CCPU_J, 0x010}}, {}, {{CCPU_PC, 0x2010}}, 2},
        {"page jump, 32K, P 6", 0x100, {0x50}, 1, {{CCPU_P, 6}, {CCPU_J, 0x010}}, {}, {{CCPU_PC, 0x6010}}, 3},
        {"JA0 on PA0", 0x100, {0x01, 0x56}, 2, {{CCPU_A, 0x003}, {CCPU_J, 0x040}}, {}, {{CCPU_PC, 0x040}}},
        {"sign jump on A bit 11", 0x100, {0x59}, 1, {{CCPU_A, 0x800}, {CCPU_J, 0x040}}, {}, {{CCPU_PC, 0x040}}},
        {"second sign jump in state A tests ACC", 0x100, {0x59}, 1,
         {{CCPU_A, 0x800}, {CCPU_ACC, 0x000}, {CCPU_J, 0x040}, {CCPU_S, 1}}, {}, {{CCPU_PC, 0x101}, {CCPU_S, 0}}},
        {"second sign jump in state B tests B", 0x100, {0x59}, 1,
         {{CCPU_B, 0x800}, {CCPU_J, 0x040}, {CCPU_S, 3}}, {}, {{CCPU_PC, 0x040}, {CCPU_S, 0}}},
    });
}

// The address is the opcode's 4 KB page with A as the offset: 0x1000 and 0x0F0 give 0x10F0. The
// byte 0xAA after the opcode must be passed over. Executed as an instruction it would be a RAM
// load and would overwrite the 0x5C in A.
TEST(Ccpu, TableLookupReadsThePageOfTheOpcode) {
    CcpuMachine m;
    m.poke(0x1005, {TAB, 0xAA, 0x00});
    m.ram[0x10F0] = 0x5C;
    m.cpu->set_pc(0x1005);
    m.set(CCPU_A, 0x0F0);
    m.step();
    EXPECT_EQ(m.reg(CCPU_A), 0x5Cu);
    EXPECT_EQ(m.reg(CCPU_PC), 0x1007u);
}

// S numbers the decoding states 0 for AA, 1 for A, 2 for BB and 3 for B. BB lasts for one
// accumulator instruction, which then falls back to A, whereas stores and outputs met in BB move
// on to B. Later opcodes decode differently by state, so a wrong transition here would corrupt the
// instructions that follow.
TEST(Ccpu, StateTransitions) {
    struct T {
        const char* name;
        uint8_t op;
        int32_t from, to;
    };
    const T cases[] = {
        {"accumulator from BB", 0x21, 2, 1}, {"store from BB", 0xD0, 2, 3}, {"store from B", 0xD0, 3, 0},
        {"output from B", 0x92, 3, 3},       {"output from A", 0x92, 1, 0}, {"output from BB", 0x92, 2, 3},
        {"first row from A", 0x57, 1, 2},    {"first row from BB", 0x57, 2, 3},
        {"0x52 from BB", 0x52, 2, 3},        {"vector load from BB", 0xF0, 2, 3},
        {"wait keeps BB", 0xE5, 2, 2},       {"wait keeps A", 0xF5, 1, 1},
        {"normalise", 0xE4, 0, 1},           {"vector draw", 0xE0, 3, 0},
    };
    for (const T& c : cases) {
        SCOPED_TRACE(c.name);
        CcpuMachine m;
        // The trailing 0x80 gives the zero-cycle opcodes something harmless to run into: loading P
        // does not alter S, so the state read afterwards is still the one the tested opcode left.
        m.poke(0x100, {c.op, 0x80});
        m.cpu->set_pc(0x100);
        m.set(CCPU_S, uint32_t(c.from));
        // The 0-cycle instructions run on into the load-P 0 behind them.
        if (c.op == 0xE4 || c.op == 0xE5 || c.op == 0xF5) {
            ccpu_cpu_execute(0);
        } else {
            m.step();
        }
        EXPECT_EQ(m.reg(CCPU_S), uint32_t(c.to));
    }
}

// The opcode's low nibble is the bit number. In the ordinary states all four bits count, so 0x1A
// reads bit 10 of port 1, which is 0x400. In state BB, entered through 0x57, only three count and
// port 0 is used: 10 becomes bit 2, or 0x04, and the result goes to B. The read counters confirm
// that an input touches only the port it selects.
TEST(Ccpu, InputBitReadsPortOneOrPortZeroInStateBB) {
    CcpuMachine m;
    ports[0] = 0x04;
    ports[1] = 0x400;
    m.poke(0x100, {0x1A, 0x57, 0x1A, 0x1B});
    m.cpu->set_pc(0x100);
    m.step();
    EXPECT_EQ(m.reg(CCPU_A), 1u);
    m.step();
    m.step();
    EXPECT_EQ(m.reg(CCPU_B), 1u) << "bit 2 of port 0";
    m.step();
    EXPECT_EQ(m.reg(CCPU_A), 0u) << "bit 11 of port 1";
    EXPECT_EQ(port_reads[0], 1);
    EXPECT_EQ(port_reads[1], 2);
}

// Jump variant 0 turns 0x59 into a comparison of an analog input with the start X. Bit 7 of the
// output latch selects port 3 when set and port 4 when clear, and the jump is taken if the input
// minus the sign-extended start X is below 0x800. The limit is exact: start X 0x800 is -2048, so 0
// minus it is 0x800 and stays, while 0x801 gives 0x7FF and jumps.
TEST(Ccpu, AnalogSignJumpComparesWithStartX) {
    struct T {
        uint32_t latch, p3, p4;
        uint16_t start_x;
        bool taken;
    };
    const T cases[] = {
        {0x80, 0x10, 0x00, 0x000, true},  // port 3 (latch bit 7): 0x10 - 0 < 0x800
        {0x00, 0x10, 0x00, 0x000, true},
        {0x00, 0x00, 0x00, 0x800, false},  // 0 - (-2048) = 0x800
        {0x80, 0x00, 0x00, 0x801, true},   // 0 - (-2047) = 0x7FF
        {0x00, 0x00, 0x20, 0x7F0, true},
    };
    for (const T& c : cases) {
        CcpuMachine m(0, 3, 0);
        // The ports are loaded after the machine is built because its constructor zeroes them
        // along with their read counters.
        ports[2] = c.latch;
        ports[3] = c.p3;
        ports[4] = c.p4;
        ccpu_set_vector_state({c.start_x, 0, 0, 0, false, 0});
        m.poke(0x100, {0x59});
        m.cpu->set_pc(0x100);
        m.set(CCPU_J, 0x040);
        EXPECT_EQ(m.step(), 4);
        EXPECT_EQ(m.reg(CCPU_PC), c.taken ? 0x040u : 0x101u) << std::hex << c.start_x;
        EXPECT_EQ(port_reads[3], c.latch & 0x80 ? 1 : 0);
        EXPECT_EQ(port_reads[4], c.latch & 0x80 ? 0 : 1);
        // The comparison writes the widened value back to the latch: 0x801 becomes 0xF801, while
        // values with bit 11 clear stay as they were.
        EXPECT_EQ(CcpuMachine::vs().start_x, (c.start_x & 0x800) ? (c.start_x | 0xF000) : c.start_x);
    }
}

TEST(Ccpu, UnfinishedAndDiagnosticOpcodesLogAndChangeNothing) {
    errorlog_capture(true);
    struct T {
        uint8_t op;
        int32_t state, variant;
        const char* line;
        int32_t next;
    };
    // Opcodes in these states log one line, advance the PC by one and move to the listed state,
    // nothing more. Callers that read the log depend on the exact text, newlines included.
    const T cases[] = {
        {0xFB, 0, 1, "UNFINISHED: opLSRf 1\n\n", 1},
        {0xFE, 2, 1, "UNFINISHED: opASRDf 2\n\n", 1},
        {0x51, 1, 1, "UNFINISHED: opJMI 3\n\n", 2},
        {0x51, 3, 1, "UNFINISHED: opJMI 4\n\n", 2},
        {0xE0, 2, 1, "UNFINISHED: opVDR B 1\n\n", 3},
        {0xEF, 2, 1, "UNFINISHED: opLSLD 1\n\n", 1},
        {0x52, 0, 1, "The hell? No PC incrementing?\n", 2},
    };
    for (const T& c : cases) {
        SCOPED_TRACE(c.line);
        CcpuMachine m(c.variant, 3, 0);
        m.poke(0x100, {c.op});
        m.cpu->set_pc(0x100);
        m.set(CCPU_A, 0x801);
        m.set(CCPU_B, 0x803);
        // A target away from the code makes a jump visible: if an opcode did jump, the PC would
        // read 0x040 and not 0x101.
        m.set(CCPU_J, 0x040);
        m.set(CCPU_S, uint32_t(c.state));
        // Cleared after the set-up and just before the step, so that the single line expected
        // below can only come from the tested opcode.
        errorlog_clear_captured();
        CcpuContext before{};
        ccpu_cpu_get_context(&before);
        m.step();
        CcpuContext after{};
        ccpu_cpu_get_context(&after);
        ASSERT_EQ(errorlog_captured().size(), 1u);
        EXPECT_EQ(errorlog_captured()[0], c.line);
        EXPECT_EQ(after.s, c.next);
        // S and PC are the two fields allowed to change, so they are levelled before the byte
        // comparison and checked on their own.
        after.s = before.s;
        after.pc = before.pc;
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
        EXPECT_EQ(m.reg(CCPU_PC), 0x101u);
    }
    // 0x52 in state BB writes nothing.
    CcpuMachine m;
    m.poke(0x100, {0x52});
    m.cpu->set_pc(0x100);
    m.set(CCPU_S, 2);
    errorlog_clear_captured();
    m.step();
    EXPECT_TRUE(errorlog_captured().empty());
    EXPECT_EQ(m.reg(CCPU_S), 3u);
    errorlog_capture(false);
}

// Size code 7 matches no program size. In the first state the jump logs but still goes, P 0x0A
// giving page 2; in state BB it logs, falls through to 0x101 and keeps the state. That makes two
// log lines for the two steps.
TEST(Ccpu, PageJumpWithABadSizeCodeLogs) {
    errorlog_capture(true);
    CcpuMachine m(1, 7, 0);
    errorlog_clear_captured();
    m.poke(0x100, {0x50});
    m.cpu->set_pc(0x100);
    m.set(CCPU_P, 0x0A);
    m.set(CCPU_J, 0x010);
    m.step();
    EXPECT_EQ(m.reg(CCPU_PC), 0x2010u);
    m.cpu->set_pc(0x100);
    m.set(CCPU_S, 2);
    m.step();
    EXPECT_EQ(m.reg(CCPU_PC), 0x101u);
    EXPECT_EQ(m.reg(CCPU_S), 2u);
    ASSERT_EQ(errorlog_captured().size(), 2u);
    EXPECT_EQ(errorlog_captured()[0], "Out of range JPP!\n");
    errorlog_capture(false);
}

// The PC may point beyond the program: P 0 sends the jump to 0xF010. With 4 KB fitted, the fetch
// drops the upper address bits and reads the byte at 0x0010, yet the PC keeps its full value and
// counts on to 0xF011. The page jump also leaves state BB, which is why 0x07 loads B.
TEST(Ccpu, FetchesWrapInsideTheProgramRom) {
    CcpuMachine m(1, 0, 0);  // 4 KB
    m.poke(0x0010, {0x07});
    m.poke(0x0100, {0x50});
    m.cpu->set_pc(0x100);
    m.set(CCPU_P, 0);
    m.set(CCPU_J, 0x010);
    m.step();
    EXPECT_EQ(m.reg(CCPU_PC), 0xF010u);
    m.step();
    EXPECT_EQ(m.reg(CCPU_B), 0x700u) << "the byte at 0x0010, in state BB";
    EXPECT_EQ(m.reg(CCPU_PC), 0xF011u);
    char text[16];
    // The disassembler has to wrap the address as the fetch does, or its text would not match what
    // was executed.
    EXPECT_EQ(ccpu_cpu_dasm(text, 0xF010), 1);
    EXPECT_STREQ(text, "$07");
}

// ---------------------------------------------------------------------------
// The frame.

TEST(Ccpu, ContextKeepsTheCarryOfTheSumRegister) {
    // The record stores the sum register shifted right by eight, so 0x1ABC is kept as 0x1A and
    // comes back as 0x1A00. The carry in bit 12 survives a context switch, the low byte does not.
    // A null pointer only returns the size on reading and changes nothing on writing.
    CcpuMachine m;
    EXPECT_EQ(ccpu_cpu_get_context(nullptr), sizeof(CcpuContext));
    ccpu_set_vector_state({0, 0, 0, 0, false, 0x1ABC});
    CcpuContext c{};
    EXPECT_EQ(ccpu_cpu_get_context(&c), sizeof(CcpuContext));
    EXPECT_EQ(c.c, 0x1A);
    ccpu_set_vector_state({0, 0, 0, 0, false, 0});
    ccpu_cpu_set_context(&c);
    EXPECT_EQ(CcpuMachine::vs().sum, 0x1A00);
    EXPECT_EQ(m.reg(CCPU_C), 0x1Au);
    ccpu_cpu_set_context(nullptr);
    EXPECT_EQ(CcpuMachine::vs().sum, 0x1A00);
    // A state past 3 is kept to the four states.
    c.s = 6;
    // Only the low two bits of the state count, so 6 becomes 2.
    ccpu_cpu_set_context(&c);
    EXPECT_EQ(m.reg(CCPU_S), 2u);
}

// Two CPUs on the one core, swapped through their records: each keeps its
// own data memory and vector latches.
TEST(Ccpu, TwoCpusOnTheCoreKeepTheirDataMemoryAndVectorLatches) {
    CcpuMachine m;
    m.poke(0x100, {VLD, 0xD5});     // start point from A, B; A to RAM 0x25
    m.poke(0x200, {LDJI, VDR});     // J from RAM at I; draw from the start point
    // Both reset as the run loop resets them, each record stored.
    CcpuContext first{}, second{};
    // Each record is loaded before the reset and stored after it, so both start from a reset core
    // without sharing what the other left.
    for (CcpuContext* c : {&first, &second}) {
        ccpu_cpu_set_context(c);
        m.cpu->reset(nullptr);
        ccpu_cpu_get_context(c);
    }
    ccpu_cpu_set_context(&first);
    // Must follow the loading of the record, which brings its own vector latches and would replace
    // these values. Count 3 and beam 15 differ from the second CPU's zeros, so a leak would be
    // seen in its line.
    ccpu_set_vector_state({0, 0, 3, 15, false, 0});
    m.cpu->set_pc(0x100);
    m.set(CCPU_A, 0x321);
    m.set(CCPU_B, 0x456);
    m.set(CCPU_P, 2);
    m.step(), m.step();
    ccpu_cpu_get_context(&first);

    ccpu_cpu_set_context(&second);
    m.cpu->set_pc(0x200);
    // Points the second CPU at the word the first has just stored. In its own memory that word is
    // 0, so J loads 0 and not 0x321.
    m.set(CCPU_I, 0x25);
    m.set(CCPU_A, 0x010);
    m.step(), m.step();
    EXPECT_EQ(m.reg(CCPU_J), 0u) << "a data memory of its own";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (Line{0, 0, 0x10, 0, 0})) << "the first CPU's start point, count or beam";
    ccpu_cpu_get_context(&second);

    // Loading the first record again must bring back the stored word and all four vector latches,
    // although the second CPU has run, drawn and been saved in between.
    ccpu_cpu_set_context(&first);
    EXPECT_EQ(ccpu_ram[0x25], 0x321);
    const CcpuVectorState v = CcpuMachine::vs();
    EXPECT_EQ(v.start_x, 0x321);
    EXPECT_EQ(v.start_y, 0x456);
    EXPECT_EQ(v.shift, 3);
    EXPECT_EQ(v.beam, 15);
}

TEST(Ccpu, RegisterAccessGoesThroughTheContextRecord) {
    CcpuMachine m;
    m.set(CCPU_A, 0x123);
    ccpu_set_vector_state({0, 0, 0, 0, false, 0x1ABC});
    m.cpu->set_pc(0x1234);
    EXPECT_EQ(m.cpu->get_pc(), 0x1234u);
    EXPECT_EQ(m.reg(CCPU_A), 0x123u);
    // Setting the PC passed the state through the record, which cost the sum its low byte: 0x1ABC
    // is now 0x1A00.
    EXPECT_EQ(CcpuMachine::vs().sum, 0x1A00);
    m.cpu->set_sp(0x105);
    EXPECT_EQ(m.cpu->get_sp(), 0x05u);
    EXPECT_EQ(m.reg(CCPU_P), 0x05u);
    m.set(CCPU_I, 0x1FF);
    EXPECT_EQ(m.reg(CCPU_I), 0xFFu);
    m.set(CCPU_S, 7);
    EXPECT_EQ(m.reg(CCPU_S), 3u);
    EXPECT_EQ(m.reg(-1), 0u);
    EXPECT_EQ(m.reg(12), 0u);
    m.set(12, 5);  // ignored
    EXPECT_EQ(m.reg(CCPU_A), 0x123u);
}

TEST(Ccpu, DescribeTexts) {
    CcpuMachine m;
    const CpuCoreOps* c = m.cpu;
    m.set(CCPU_S, 2);
    // No carry here, since 0x0080 has bit 12 clear, and the text shows a small c. The 0x1000
    // further down sets it and shows a capital C.
    ccpu_set_vector_state({0, 0, 0, 0, false, 0x0080});
    EXPECT_STREQ(c->describe(nullptr, CORE_TEXT_FLAGS), "c-  BB");
    m.set(CCPU_S, 0);
    ccpu_set_vector_state({0, 0, 0, 0, false, 0x1000});
    EXPECT_STREQ(c->describe(nullptr, CORE_TEXT_FLAGS), "C-AA  ");
    m.set(CCPU_A, 0xABC);
    m.cpu->set_pc(0x0123);
    // Two texts are fetched before either is compared, so describe may not build both in the same
    // buffer.
    const char* a = c->describe(nullptr, CCPU_A);
    const char* pc = c->describe(nullptr, CCPU_PC);
    EXPECT_STREQ(a, "A:ABC");
    EXPECT_STREQ(pc, "PC:0123");
    EXPECT_STREQ(c->describe(nullptr, CCPU_P), "P:0");
    // A saved record (another CPU of the core) shows its own registers.
    CcpuContext saved{};
    ccpu_cpu_get_context(&saved);
    // The live registers now differ from the saved record, so the next checks can tell which of
    // them a text was made from.
    m.set(CCPU_A, 0x111);
    m.set(CCPU_S, 3);
    ccpu_set_vector_state({0, 0, 0, 0, false, 0});
    EXPECT_STREQ(c->describe(&saved, CCPU_A), "A:ABC");
    EXPECT_STREQ(c->describe(&saved, CORE_TEXT_FLAGS), "C-AA  ");
    EXPECT_STREQ(c->describe(nullptr, CCPU_A), "A:111");
    EXPECT_STREQ(c->describe(nullptr, CORE_TEXT_NAME), "CCPU");
    EXPECT_STREQ(c->describe(nullptr, CORE_TEXT_FAMILY), "Cinematronics CPU");
    EXPECT_STREQ(c->describe(nullptr, 99), "");
    const auto* layout = reinterpret_cast<const uint8_t*>(c->describe(nullptr, CORE_TEXT_REG_LAYOUT));
    EXPECT_EQ(layout[6], 255);
    EXPECT_EQ(layout[12], 0);
    m.poke(0x0200, {0xE2});
    char text[16];
    EXPECT_EQ(c->disassemble(text, 0x200), 1);
    EXPECT_STREQ(text, "$E2");
}

// Execution goes on while cycles remain, so the last instruction may overrun the budget. Ten
// cycles of 3-cycle adds leave 7, 4, 1 and then -2: four instructions, twelve cycles charged, PC
// at 0x104.
TEST(Ccpu, ExecuteChargesTheCyclesOfEachInstruction) {
    CcpuMachine m;
    for (int i = 0; i < 10; ++i) m.ram[0x100 + i] = 0x60;  // add RAM: 3 cycles
    m.cpu->set_pc(0x100);
    EXPECT_EQ(m.run(10), 12);
    EXPECT_EQ(ccpu_icount, -2);
    EXPECT_EQ(m.reg(CCPU_PC), 0x104u);
    // Jumps that test a condition take 4, whether or not they jump.
    m.poke(0x200, {0x55, 0x5A});
    m.cpu->set_pc(0x200);
    // The target is also the address of the next byte, so the PC reaches 0x201 whether or not the
    // conditional jump is taken.
    m.set(CCPU_J, 0x201);
    EXPECT_EQ(m.step(), 4);
    EXPECT_EQ(m.step(), 2);
}

TEST(Ccpu, WaitChargesAHundredOnEveryInstructionOfTheCall) {
    CcpuMachine m;
    m.poke(0x100, {0xE5});
    for (int i = 0; i < 20; ++i) m.ram[0x101 + i] = 0x21;
    m.cpu->set_pc(0x100);
    // The wait opcode costs the first 100, and the adds behind it cost 1 + 100 apiece. Of the 900
    // left, eight adds use 808, and the remaining 92 still start a ninth, for a total of 1009 and
    // a PC of 0x10A.
    EXPECT_EQ(m.run(1000), 100 + 9 * 101);
    EXPECT_EQ(m.reg(CCPU_PC), 0x10Au);
    EXPECT_EQ(m.run(3), 3) << "the next call starts with the flag clear";
}

// Reset clears data memory, the registers and the start point but keeps the board options and also
// the shift count and beam. Code that needs a known beam or count after a reset has to set it
// itself.
TEST(Ccpu, ResetKeepsTheOptionsAndClearsTheRam) {
    CcpuMachine m(1, 1, 0);
    ccpu_ram[0x42] = 0x777;
    m.set(CCPU_A, 0x555);
    ccpu_set_vector_state({0x123, 0x456, 3, 15, false, 0x1000});
    m.cpu->reset(nullptr);
    EXPECT_EQ(ccpu_ram[0x42], 0);
    EXPECT_EQ(m.reg(CCPU_A), 0u);
    const CcpuVectorState v = CcpuMachine::vs();
    EXPECT_EQ(v.start_x, 0);
    EXPECT_EQ(v.shift, 3);
    EXPECT_EQ(v.beam, 15);
    m.poke(0x100, {0x50});
    m.cpu->set_pc(0x100);
    m.set(CCPU_P, 2);
    // With the 8 KB decoding P 2 lands on page 1, which shows that the size code given to the
    // constructor outlived the reset.
    m.set(CCPU_J, 0x010);
    m.step();
    EXPECT_EQ(m.reg(CCPU_PC), 0x1010u) << "still the 8 KB page jump";
}

// ---------------------------------------------------------------------------
// Vector, output and wait instructions.

TEST(Ccpu, VectorLoadAndDraw) {
    struct T {
        const char* name;
        uint16_t sx, sy, a, b;
        uint8_t shift;
        Line line;
    };
    // The end point is start + ((target - start) >> count). From 0x010 toward 0x110 with count 1
    // the distance 0x100 halves, ending at 0x90. Coordinates are 12-bit signed values widened to
    // 16 bits, so 0x800 becomes 0xF800. The addition itself is not cut back: 0xF800 + 0x800
    // reaches the board as 0x10000.
    const T cases[] = {
        {"count 0", 0x010, 0x000, 0x110, 0x000, 0, {0x10, 0, 0x110, 0, 7}},
        {"count 1", 0x010, 0x000, 0x110, 0x000, 1, {0x10, 0, 0x90, 0, 7}},
        {"-2048 to 0", 0x800, 0x000, 0x000, 0x000, 0, {0xF800, 0, 0x10000, 0, 7}},
        {"negative y widened", 0x000, 0xF80, 0x000, 0xF00, 0, {0, 0xFF80, 0, 0xFF00, 7}},
    };
    for (const T& c : cases) {
        SCOPED_TRACE(c.name);
        CcpuMachine m;
        ccpu_set_vector_state({c.sx, c.sy, c.shift, 7, false, 0});
        m.poke(0x100, {VDR});
        m.cpu->set_pc(0x100);
        m.set(CCPU_A, c.a);
        m.set(CCPU_B, c.b);
        m.step();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
        // Masked to twelve bits because drawing writes the start point back in widened form: the
        // bits above the mask may change, the point may not.
        EXPECT_EQ(CcpuMachine::vs().start_x & 0x0FFF, c.sx) << "the draw does not move the start point";
    }
    CcpuMachine m;
    m.poke(0x100, {VLD, VDR});
    m.cpu->set_pc(0x100);
    m.set(CCPU_A, 0x123);
    m.set(CCPU_B, 0xF80);
    m.step();
    EXPECT_EQ(CcpuMachine::vs().start_x, 0x123);
    EXPECT_EQ(CcpuMachine::vs().start_y, 0xF80);
    m.step();
    // The load kept the raw 0xF80; drawing replaced it with the sign-extended 0xFF80.
    EXPECT_EQ(CcpuMachine::vs().start_y, 0xFF80);
}

TEST(Ccpu, NormaliseCountsTheShifts) {
    struct T {
        uint16_t a, b;
        uint8_t count;
        uint16_t a_out, b_out;
    };
    // A and B shift left together until bits 11 and 9 differ in one of them. 0x001 needs 9 shifts
    // to reach 0x200, and 0x0FF in B needs 2 to reach 0x3FC. In 0xE00 both bits are set, so one
    // shift to 0xC00 is required. When both registers are zero no shift could end the search, so
    // the count keeps its earlier value.
    const T cases[] = {
        {0x001, 0x000, 9, 0x200, 0x000}, {0x555, 0x000, 11, 0x800, 0x000}, {0x400, 0x000, 1, 0x800, 0x000},
        {0x000, 0x0FF, 2, 0x000, 0x3FC}, {0xE00, 0x000, 1, 0xC00, 0x000}, {0x000, 0x000, 5, 0x000, 0x000},
    };
    for (const T& c : cases) {
        CcpuMachine m;
        // The count is preset to 5 so that the zero row can show it being left alone and not
        // cleared.
        ccpu_set_vector_state({0, 0, 5, 0, false, 0});
        m.poke(0x100, {LLT, 0x80});
        m.cpu->set_pc(0x100);
        m.set(CCPU_A, c.a);
        m.set(CCPU_B, c.b);
        m.set(CCPU_ACC, 0x321);
        // The step runs on through the load-P byte, and the single cycle reported belongs to that
        // instruction.
        EXPECT_EQ(m.step(), 1) << "the normalise costs nothing";
        EXPECT_EQ(CcpuMachine::vs().shift, c.count) << std::hex << c.a << " " << c.b;
        EXPECT_EQ(m.reg(CCPU_A), c.a_out);
        EXPECT_EQ(m.reg(CCPU_B), c.b_out);
        EXPECT_EQ(m.reg(CCPU_ACC), 0x321u);
    }
}

// The opcode's low three bits choose the latch bit, and the value written is the inverse of A bit
// 0. With A 0, opcode 0x92 sets bit 2 and turns 0xF0 into 0xF4; with A 1 it is cleared again. Bit
// 6 is diverted to the beam and never reaches the port, so the number of latch writes stays at
// two.
TEST(Ccpu, OutputWritesTheComplementOfBitZero) {
    CcpuMachine m;
    ports[2] = 0xF0;
    m.poke(0x100, {0x92, 0x9A, 0x96});
    m.cpu->set_pc(0x100);
    m.set(CCPU_A, 0);
    m.step();
    EXPECT_EQ(ports[2], 0xF4u);
    m.set(CCPU_A, 1);
    m.step();
    EXPECT_EQ(ports[2], 0xF0u) << "0x9A writes bit 2 as 0x92 does";
    m.step();
    EXPECT_EQ(latch_writes.size(), 2u) << "bit 6 sets the beam in mode 0";
    EXPECT_EQ(CcpuMachine::vs().beam, 15);
    // The B-form changes no output bit and stays in state B.
    m.poke(0x110, {0x92, 0x96});
    m.cpu->set_pc(0x110);
    m.set(CCPU_S, 3);
    // Decides the beam below: the B-form reads B and not A, which still holds 1 and would give 15
    // where 7 is expected.
    m.set(CCPU_B, 0);
    m.step();
    EXPECT_EQ(m.reg(CCPU_S), 3u);
    EXPECT_EQ(latch_writes.size(), 2u);
    m.step();
    EXPECT_EQ(CcpuMachine::vs().beam, 7);
    EXPECT_EQ(m.reg(CCPU_S), 3u);
}

TEST(Ccpu, BeamCodesByMonitorMode) {
    struct T {
        const char* name;
        int32_t mode, state;
        uint16_t a, b, start_x;
        uint16_t beam;  // before 0x55
    };
    // Mode 0 looks only at bit 0 of the accumulator. Mode 1 takes the low nibble of start X, with
    // 0 raised to 1, so 0x130 gives 1 and 0x13A gives 10. Mode 3 inverts start X and reads a
    // brightness from it: 0x777 becomes 0x888 and gives 15, 0xBBB becomes 0x444 and gives 7, 0x6FF
    // becomes 0x900 and gives 9. Inverted 0xCCC, or 0x333, matches no brightness and the old beam
    // stays.
    const T cases[] = {
        {"mode 0, A 1", 0, 0, 1, 0, 0, 15},         {"mode 0, A 0", 0, 0, 0, 0, 0, 7},
        {"mode 0, B-form B 1", 0, 3, 0, 1, 0, 15},  {"mode 1, 0x130", 1, 0, 0, 0, 0x130, 1},
        {"mode 1, 0x13A", 1, 0, 0, 0, 0x13A, 10},   {"mode 1, A 1 keeps", 1, 0, 1, 0, 0x13A, 0x55},
        {"mode 1, B-form", 1, 3, 0, 2, 0x13A, 10},  {"mode 1, B-form low byte 1", 1, 3, 0, 1, 0x13A, 0x55},
        {"mode 3, 0x777", 3, 0, 1, 0, 0x777, 15},   {"mode 3, 0xBBB", 3, 0, 1, 0, 0xBBB, 7},
        {"mode 3, 0xFFF", 3, 0, 1, 0, 0xFFF, 0},    {"mode 3, 0xCCC keeps", 3, 0, 1, 0, 0xCCC, 0x55},
        {"mode 3, 0x6FF", 3, 0, 1, 0, 0x6FF, 9},    {"mode 3, A 0 keeps", 3, 0, 0, 0, 0x777, 0x55},
        {"mode 3, B-form keeps", 3, 3, 1, 1, 0x777, 0x55}, {"mode 2 keeps", 2, 0, 1, 0, 0x777, 0x55},
    };
    for (const T& c : cases) {
        SCOPED_TRACE(c.name);
        CcpuMachine m(1, 3, c.mode);
        // The preset 0x55 is outside the 0 to 15 the codes produce, so rows that expect it prove
        // that the beam was not written.
        ccpu_set_vector_state({c.start_x, 0, 0, 0x55, false, 0});
        m.poke(0x100, {0x96});
        m.cpu->set_pc(0x100);
        m.set(CCPU_A, c.a);
        m.set(CCPU_B, c.b);
        m.set(CCPU_S, uint32_t(c.state));
        m.step();
        EXPECT_EQ(CcpuMachine::vs().beam, c.beam);
        EXPECT_TRUE(latch_writes.empty());
    }
}

// ---------------------------------------------------------------------------
// Synthetic vector programs, one per monitor mode: their lines worked out by
// hand.

struct Program {
    int32_t mode;
    // Holds the program bytes, and its current position is used later to find the stop address, so
    // nothing may be emitted after the wait.
    vt::CcpuEmitter e;
    std::vector<Line> expect;
};

// A frame: a square from (0x100, 0x100) at full length, the same corner to
// (-0x100, 0x080) scaled by the normalise, and the beam set between them.
Program vector_program(int32_t mode) {
    Program p{mode, vt::CcpuEmitter(0), {}};
    vt::CcpuEmitter& e = p.e;
    // start point (0x100, 0x100)
    e.load_a(0x100).load_b(0x100).byte(VLD);
    // beam: mode 0 bright (A bit 0 = 1); mode 1 from start-X (A bit 0 = 0:
    // 0x100 AND 0xF = 0 -> 1); mode 3 colour needs A bit 0 = 1 and start-X
    // 0x100: c = 0xEFF -> bits 3 of 0xF, 0xF, 0xE -> 8|4|2|1 = 15.
    e.load_a(mode == 1 ? 0 : 1).byte(0x96);
    // line to (0x300, 0x100)
    e.load_a(0x300).load_b(0x100).byte(VDR);
    // beam dim: A bit 0 = 0 in mode 0 (7); mode 1 keeps 1 with A 0 and the
    // same start; mode 3 with A 0 keeps 15.
    e.load_a(0).byte(0x96);
    // normalise (0x001, 0x000) -> count 9, A = 0x200; draw from (0x100, 0x100)
    // toward (0x200, 0x000): dx = 0x100 >> 9 = 0, dy = -0x100 >> 9 = -1.
    e.load_a(0x001).load_b(0x000).byte(LLT).byte(0x80).byte(VDR);
    // count 0 again: normalise 0x400 -> count 1; draw toward (0x800, 0x000) =
    // (-2048, 0): dx = -2048 - 256 = -2304 >> 1 = -1152; dy = -256 >> 1 = -128.
    e.load_a(0x400).load_b(0x000).byte(LLT).byte(0x80).byte(VDR);
    // Ends the program and serves as the stop marker: the test halts when the PC reaches this
    // byte, before executing it.
    e.byte(WAI);
    const int32_t bright = mode == 1 ? 1 : 15;
    // Only mode 0 has a second level here. In the other modes the second beam instruction leaves
    // the beam as it was, so the later lines keep the first value.
    const int32_t dim = mode == 0 ? 7 : bright;
    p.expect = {
        {0x100, 0x100, 0x300, 0x100, bright},
        {0x100, 0x100, 0x100, 0x100 - 1, dim},
        {0x100, 0x100, 0x100 - 1152, 0x100 - 128, dim},
    };
    return p;
}

TEST(Ccpu, SyntheticVectorProgramsDrawTheirLines) {
    // Mode 2 is left out because its beam instruction keeps the old value, as the beam table
    // shows.
    for (int32_t mode : {0, 1, 3}) {
        SCOPED_TRACE(mode);
        Program p = vector_program(mode);
        CcpuMachine m(1, 3, mode);
        m.load_image(p.e);
        m.cpu->set_pc(0);
        // The last emitted byte is the wait, one below the next free address. If the PC never gets
        // there, the step limit in run_to ends the loop and the line comparison fails instead of
        // the test hanging.
        m.run_to(uint16_t(p.e.here() - 1));
        EXPECT_EQ(lines, p.expect);
    }
}

}  // namespace
