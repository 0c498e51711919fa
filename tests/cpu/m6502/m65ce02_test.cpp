// The M65CE02 (row 7): a 6502 program of calls, BRK and interrupts (6502
// code runs unchanged), reset, the base page, Z and the word instructions,
// the two stack modes, long branches, BSR and RTN, pointer jumps, MAP, the
// chip's cycle counts and interrupt rules, register access, the context swap
// and the "m65ce02" state section.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/state.h"
#include "core/timer.h"
#include "cpu/m6502/m65ce02.h"
#include "m6502_machine.h"
#include "support/loop_machine.h"
#include "support/m65ce02_emitter.h"
#include "vector_program.h"

namespace m65ce02_test {

namespace {

using m6502test::M6502Machine;

// One M65CE02 on 64 KiB of RAM, reset from 0x0400; IRQ and BRK vector
// 0xF000, NMI vector 0xF100.
struct CeMachine : M6502Machine {
    CeMachine() : M6502Machine(CPU_M65CE02) {}
    uint8_t p() const { return uint8_t(reg(M65CE02_P)); }
};

// The stack and vector program: BRK and the interrupts clear D.
TEST(M65CE02, CallsBrkAndInterruptsAsThe6502) {
    CeMachine m;
    m6502test::expect_vector_program(m, 0, true);
}

// Line number last passed to record_callback; a test that reads it first sets it back to -1, so
// that a value left by another test cannot pass for a call.
int32_t callback_line = -1;
int32_t record_callback(int32_t line) {
    callback_line = line;
    return 0;
}

TEST(M65CE02, ResetClearsBAndZAndSetsEAndI) {
    CeMachine m;
    m.poke16(0xFFFC, 0x1234);
    for (int32_t r : {M65CE02_B, M65CE02_Z, M65CE02_A}) m.set(r, 0x5A);
    // 0xC9 is the complement of 0x36, the value expected after the reset, so a flag that the reset
    // left alone would show up. B is the exception, since it reads as 1 whatever is written.
    m.set(M65CE02_P, 0xC9);
    // Both halves of S differ from the reset value 0x01FF, so the checks below see the page byte
    // restored as well as the low byte.
    m.set(M65CE02_S, 0x0377);
    m.cpu->reset(nullptr);
    EXPECT_EQ(m.reg(M65CE02_P), 0x36u);
    EXPECT_EQ(m.reg(M65CE02_B), 0u);
    EXPECT_EQ(m.reg(M65CE02_Z), 0u);
    EXPECT_EQ(m.reg(M65CE02_A), 0x5Au) << "A is kept";
    EXPECT_EQ(m.cpu->get_pc(), 0x1234u);
    // get_sp gives the low byte of the stack pointer, while M65CE02_S gives all 16 bits.
    EXPECT_EQ(m.cpu->get_sp(), 0xFFu);
    EXPECT_EQ(m.reg(M65CE02_S), 0x01FFu);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "..EB.IZ.");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "M65ce02");
    EXPECT_STREQ(m.cpu->describe(nullptr, M65CE02_S), "S:01FF");
}

// One or more instructions from 0x0400 with registers and memory set
// before; the cycles of the run, PC, registers and memory after.
struct Case {
    const char* name;
    std::vector<uint8_t> code;
    std::vector<std::pair<int32_t, uint32_t>> regs;
    std::vector<std::pair<uint16_t, uint8_t>> memory;
    // Number of instructions to step through; cycles below is the sum over all of them.
    int steps;
    int32_t cycles;
    uint16_t pc_after;
    // Only the registers and addresses listed here and in memory_after are compared, so a case
    // says nothing about the others.
    std::vector<std::pair<int32_t, uint32_t>> regs_after;
    std::vector<std::pair<uint16_t, uint8_t>> memory_after;
};

// Builds a new machine for each case, so nothing carries over from one to the next. A register the
// case does not list keeps its reset value: P is 0x36, S is 0x01FF and B is 0, and many expected
// values rest on that.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CeMachine m;
        m.poke(0x0400, c.code);
        for (auto [r, v] : c.regs) m.set(r, v);
        // Written after the code and the registers, so an entry that overlaps the code would
        // replace it.
        for (auto [a, v] : c.memory) m.ram[a] = v;
        int32_t cycles = 0;
        for (int i = 0; i < c.steps; i++) cycles += m.step();
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(m.cpu->get_pc(), c.pc_after);
        for (auto [r, v] : c.regs_after) EXPECT_EQ(m.reg(r), v) << "register " << r;
        for (auto [a, v] : c.memory_after) EXPECT_EQ(m.ram[a], v) << "at " << std::hex << a;
    }
}

// Short names for the tables. Z and B here are the registers, not the flags of the same letters,
// which are bits 1 and 4 of P.
constexpr int32_t A = M65CE02_A, X = M65CE02_X, Y = M65CE02_Y, Z = M65CE02_Z, B = M65CE02_B, P = M65CE02_P,
                  S = M65CE02_S;

// Many cases plant a second value where a wrong address would land. With B = 0x12, LDA 0x34 must
// read 0x77 at 0x1234 and not 0x11 at 0x0034. With X = 0x20, 0xF0 + 0x20 wraps to 0x10, so the
// read is at 0x1210 and not at 0x1310.
TEST(M65CE02, BasePageAndIndexedModes) {
    // The (zp),Y case at 0xFF takes the pointer's low byte from 0x12FF and its high byte from
    // 0x1200, giving 0x30F0; adding Y = 0x20 gives 0x3110. In the stack-relative case S + 2 =
    // 0x01F2 holds the pointer 0x3000, and Y = 1 makes it 0x3001. A taken BBS7 counts from the
    // next instruction: 0x0403 + 0x10 = 0x0413.
    run_cases({
        {"LDA zp in page B", {0xA5, 0x34}, {{B, 0x12}}, {{0x1234, 0x77}, {0x0034, 0x11}}, 1, 3, 0x402, {{A, 0x77}}, {}},
        {"LDA zp,X wraps inside page B", {0xB5, 0xF0}, {{B, 0x12}, {X, 0x20}}, {{0x1210, 0x66}, {0x1310, 0x11}}, 1, 3, 0x402, {{A, 0x66}}, {}},
        {"LDA (zp),Y: pointer high from B:00, no page-cross cycle", {0xB1, 0xFF}, {{B, 0x12}, {Y, 0x20}},
         {{0x12FF, 0xF0}, {0x1200, 0x30}, {0x1300, 0x40}, {0x3110, 0x5C}}, 1, 5, 0x402, {{A, 0x5C}}, {}},
        {"STA (zp),Y across a page costs 5", {0x91, 0x40}, {{A, 0x99}, {Y, 0x20}}, {{0x0040, 0xF0}, {0x0041, 0x30}}, 1, 5, 0x402, {}, {{0x3110, 0x99}}},
        {"LDA (zp),Z", {0xB2, 0x40}, {{Z, 0x05}}, {{0x0040, 0x00}, {0x0041, 0x30}, {0x3005, 0x81}}, 1, 5, 0x402, {{A, 0x81}, {P, 0xB4}}, {}},
        {"STA (zp),Z", {0x92, 0x40}, {{A, 0x42}, {Z, 0x05}}, {{0x0040, 0x00}, {0x0041, 0x30}}, 1, 5, 0x402, {}, {{0x3005, 0x42}}},
        {"LDA (d,SP),Y", {0xE2, 0x02}, {{S, 0x01F0}, {Y, 0x01}}, {{0x01F2, 0x00}, {0x01F3, 0x30}, {0x3001, 0x3C}}, 1, 6, 0x402, {{A, 0x3C}}, {}},
        {"LDA abs,X across a page costs 4", {0xBD, 0xF0, 0x30}, {{X, 0x20}}, {{0x3110, 0x01}}, 1, 4, 0x403, {{A, 0x01}}, {}},
        {"STZ stores Z", {0x64, 0x10}, {{Z, 0x55}}, {}, 1, 3, 0x402, {}, {{0x0010, 0x55}}},
        {"LDZ #0 sets Z", {0xA3, 0x00}, {{Z, 0x55}}, {}, 1, 2, 0x402, {{Z, 0}, {P, 0x36}}, {}},
        {"CPZ #imm", {0xC2, 0x10}, {{Z, 0x10}, {P, 0x30}}, {}, 1, 2, 0x402, {{P, 0x33}}, {}},
        {"INZ wraps", {0x1B}, {{Z, 0xFF}, {P, 0x30}}, {}, 1, 2, 0x401, {{Z, 0}, {P, 0x32}}, {}},
        {"BIT #imm sets N, V and Z from the operand", {0x89, 0xC0}, {{A, 0x00}, {P, 0x30}}, {}, 1, 2, 0x402, {{P, 0xF2}}, {}},
        {"TSB zp", {0x04, 0x10}, {{A, 0x0F}, {P, 0x30}}, {{0x0010, 0xF0}}, 1, 4, 0x402, {{P, 0x32}}, {{0x0010, 0xFF}}},
        {"TRB abs", {0x1C, 0x00, 0x30}, {{A, 0x0F}, {P, 0x30}}, {{0x3000, 0xFF}}, 1, 5, 0x403, {{P, 0x30}}, {{0x3000, 0xF0}}},
        {"SMB5 and RMB0", {0xD7, 0x10, 0x07, 0x10}, {{B, 0x12}}, {{0x1210, 0x01}}, 2, 8, 0x404, {}, {{0x1210, 0x20}}},
        {"BBS7 taken", {0xFF, 0x10, 0x10}, {}, {{0x0010, 0x80}}, 1, 8, 0x413, {}, {}},
        {"BBR7 not taken", {0x7F, 0x10, 0x10}, {}, {{0x0010, 0x80}}, 1, 7, 0x403, {}, {}},
    });
}

// N and Z of the word instructions come from all 16 bits. INW of 0x00FF gives 0x0100, whose low
// byte is 0, yet Z stays clear. INW and DEW leave C alone, while ASW and ROW move bit 15 into it.
TEST(M65CE02, WordAndShiftInstructions) {
    // ROW takes the old C into bit 0: 0x8001 with C clear gives 0x0002 and sets C, and 0x0000 with
    // C set gives 0x0001 and clears it. PHW pushes the low byte first, so 0x1234 leaves 0x34 at
    // 0x01FF and 0x12 at 0x01FE, the reverse of the order JSR uses for its return address.
    run_cases({
        {"INW carries the high byte into the next page", {0xE3, 0xFF}, {{B, 0x12}, {P, 0x31}}, {{0x12FF, 0xFF}, {0x1300, 0x00}}, 1, 9, 0x402, {{P, 0x31}}, {{0x12FF, 0x00}, {0x1300, 0x01}}},
        {"INW FFFF gives 0, C kept", {0xE3, 0x10}, {{P, 0x31}}, {{0x10, 0xFF}, {0x11, 0xFF}}, 1, 9, 0x402, {{P, 0x33}}, {{0x10, 0}, {0x11, 0}}},
        {"DEW 0001 gives 0", {0xC3, 0x10}, {{P, 0x30}}, {{0x10, 0x01}, {0x11, 0x00}}, 1, 9, 0x402, {{P, 0x32}}, {{0x10, 0}, {0x11, 0}}},
        {"DEW 0000 gives FFFF with N", {0xC3, 0x10}, {{P, 0x30}}, {{0x10, 0x00}, {0x11, 0x00}}, 1, 9, 0x402, {{P, 0xB0}}, {{0x10, 0xFF}, {0x11, 0xFF}}},
        {"ASW 8000 gives 0 with C and Z", {0xCB, 0x00, 0x30}, {{P, 0x30}}, {{0x3000, 0x00}, {0x3001, 0x80}}, 1, 7, 0x403, {{P, 0x33}}, {{0x3000, 0}, {0x3001, 0}}},
        {"ROW 8001 with C clear", {0xEB, 0x00, 0x30}, {{P, 0x30}}, {{0x3000, 0x01}, {0x3001, 0x80}}, 1, 8, 0x403, {{P, 0x31}}, {{0x3000, 0x02}, {0x3001, 0}}},
        {"ROW 0000 with C set", {0xEB, 0x00, 0x30}, {{P, 0x31}}, {{0x3000, 0x00}, {0x3001, 0x00}}, 1, 8, 0x403, {{P, 0x30}}, {{0x3000, 0x01}, {0x3001, 0}}},
        {"NEG", {0x42}, {{A, 0x01}, {P, 0x31}}, {}, 1, 2, 0x401, {{A, 0xFF}, {P, 0xB1}}, {}},
        {"ASR A keeps bit 7", {0x43}, {{A, 0x81}, {P, 0x30}}, {}, 1, 2, 0x401, {{A, 0xC0}, {P, 0xB1}}, {}},
        {"ASR zp", {0x44, 0x10}, {{P, 0x30}}, {{0x10, 0x02}}, 1, 4, 0x402, {{P, 0x30}}, {{0x10, 0x01}}},
        {"ASL A costs 1", {0x0A}, {{A, 0x40}}, {}, 1, 1, 0x401, {{A, 0x80}}, {}},
        {"PHW #imm16 leaves the high byte lower", {0xF4, 0x34, 0x12}, {}, {}, 1, 5, 0x403, {{S, 0x01FD}}, {{0x01FF, 0x34}, {0x01FE, 0x12}}},
        {"PHW abs", {0xFC, 0x00, 0x30}, {}, {{0x3000, 0xCD}, {0x3001, 0xAB}}, 1, 7, 0x403, {{S, 0x01FD}}, {{0x01FF, 0xCD}, {0x01FE, 0xAB}}},
    });
}

// P = 0x38 is E, B and D with C clear, as ADC needs here; the subtractions start from 0x39 because
// a set C means no borrow. 99 + 01 wraps to 00 with C and Z set (0x3B), and 00 - 01 wraps to 99
// with C clear and N set (0xB8). Decimal mode costs no extra cycle.
TEST(M65CE02, DecimalMode) {
    run_cases({
        {"09 + 01", {0x69, 0x01}, {{A, 0x09}, {P, 0x38}}, {}, 1, 2, 0x402, {{A, 0x10}, {P, 0x38}}, {}},
        {"99 + 01", {0x69, 0x01}, {{A, 0x99}, {P, 0x38}}, {}, 1, 2, 0x402, {{A, 0x00}, {P, 0x3B}}, {}},
        {"10 - 01", {0xE9, 0x01}, {{A, 0x10}, {P, 0x39}}, {}, 1, 2, 0x402, {{A, 0x09}, {P, 0x39}}, {}},
        {"00 - 01", {0xE9, 0x01}, {{A, 0x00}, {P, 0x39}}, {}, 1, 2, 0x402, {{A, 0x99}, {P, 0xB8}}, {}},
    });
}

// With E set, S moves inside its page, and the page need not be 1. CLE clears E and makes S a full
// 16-bit pointer, so a push or pull carries into the next page.
TEST(M65CE02, TransfersAndStack) {
    // A push writes at S and then steps down, and a pull steps up before it reads. On the word
    // stack a push at 0x0200 therefore writes there and leaves 0x01FF, and a pull from 0x01FF
    // reads 0x0200. PLP of 0xEF leaves P at 0xDF: E stays clear as CLE left it, although the
    // pulled byte has it set, and B reads 1.
    run_cases({
        {"TAB changes no flag", {0x5B}, {{A, 0x00}, {P, 0xB0}}, {}, 1, 1, 0x401, {{B, 0}, {P, 0xB0}}, {}},
        {"TBA sets N and Z", {0x7B}, {{B, 0x80}, {P, 0x32}}, {}, 1, 1, 0x401, {{A, 0x80}, {P, 0xB0}}, {}},
        {"PLX of 0 sets Z", {0xFA}, {{S, 0x01FE}, {P, 0xB0}}, {{0x01FF, 0x00}}, 1, 3, 0x401, {{X, 0}, {P, 0x32}}, {}},
        {"PLZ sets N", {0xFB}, {{S, 0x01FE}, {P, 0x30}}, {{0x01FF, 0x80}}, 1, 3, 0x401, {{Z, 0x80}, {P, 0xB0}}, {}},
        {"TYS moves the stack page, TSY reads it", {0x2B, 0x48, 0x0B}, {{Y, 0x02}, {A, 0x5A}}, {}, 3, 5, 0x403, {{Y, 0x02}, {S, 0x02FE}}, {{0x02FF, 0x5A}}},
        {"a byte push wraps inside the page", {0x48}, {{S, 0x0100}, {A, 0x33}}, {}, 1, 3, 0x401, {{S, 0x01FF}}, {{0x0100, 0x33}}},
        {"after CLE a push at 0200 leaves 01FF", {0x02, 0x48}, {{S, 0x0200}, {A, 0x44}}, {}, 2, 5, 0x402, {{S, 0x01FF}, {P, 0x16}}, {{0x0200, 0x44}}},
        {"after CLE a pull steps into the next page", {0x02, 0x68}, {{S, 0x01FF}}, {{0x0200, 0x81}}, 2, 5, 0x402, {{S, 0x0200}, {A, 0x81}}, {}},
        {"SEE brings the byte stack back", {0x02, 0x03, 0x48}, {{S, 0x0200}}, {}, 3, 7, 0x403, {{S, 0x02FF}, {P, 0x36}}, {}},
        {"(d,SP),Y on the word stack", {0x02, 0xE2, 0x02}, {{S, 0x01FF}}, {{0x0201, 0x00}, {0x0202, 0x30}, {0x3000, 0x7E}}, 2, 8, 0x403, {{A, 0x7E}}, {}},
        {"PHP pushes B set", {0x08}, {{P, 0x00}}, {}, 1, 3, 0x401, {}, {{0x01FF, 0x10}}},
        {"PLP loads neither B nor E", {0x02, 0x28}, {{S, 0x01FE}}, {{0x01FF, 0xEF}}, 2, 5, 0x402, {{P, 0xDF}}, {}},
    });
}

// A 16-bit offset counts from the instruction's last byte, here 0x0402: 0 goes to 0x0402, 0xFFFD
// (-3) to 0x03FF, and BSR with 0x0BFE to 0x1000. The 8-bit branches count from the following
// instruction instead.
TEST(M65CE02, BranchesCallsAndJumps) {
    // The code after the table picks the two BPL rel8 cases by index, 5 and 6, so a case added or
    // removed ahead of them moves those indices.
    std::vector<Case> cases = {
        {"BPL rel16 with 0 goes to its last byte", {0x13, 0x00, 0x00}, {{P, 0x30}}, {}, 1, 4, 0x402, {}, {}},
        {"BPL rel16 with 1 goes on", {0x13, 0x01, 0x00}, {{P, 0x30}}, {}, 1, 4, 0x403, {}, {}},
        {"BPL rel16 backwards", {0x13, 0xFD, 0xFF}, {{P, 0x30}}, {}, 1, 4, 0x3FF, {}, {}},
        {"BPL rel16 not taken", {0x13, 0x00, 0x10}, {{P, 0xB0}}, {}, 1, 3, 0x403, {}, {}},
        {"BRA rel16 forwards", {0x83, 0x00, 0x10}, {}, {}, 1, 4, 0x1402, {}, {}},
        {"BPL taken across a page costs 3", {0x10, 0x7F}, {{P, 0x30}}, {}, 1, 3, 0x481, {}, {}},
        {"BPL not taken costs 2", {0x10, 0x7F}, {{P, 0xB0}}, {}, 1, 2, 0x402, {}, {}},
        {"JSR then RTS", {0x20, 0x00, 0x10}, {}, {{0x1000, 0x60}}, 2, 9, 0x403, {{S, 0x01FF}}, {{0x01FF, 0x04}, {0x01FE, 0x02}}},
        {"RTN #2 after a JSR", {0x20, 0x00, 0x10}, {{S, 0x01F0}}, {{0x1000, 0x62}, {0x1001, 0x02}}, 2, 12, 0x403, {{S, 0x01F2}}, {}},
        {"BSR then RTS", {0x63, 0xFE, 0x0B}, {}, {{0x1000, 0x60}}, 2, 9, 0x403, {{S, 0x01FF}}, {{0x01FF, 0x04}, {0x01FE, 0x02}}},
        {"JMP (10FF) reads 10FF and 1100", {0x6C, 0xFF, 0x10}, {}, {{0x10FF, 0x34}, {0x1100, 0x12}, {0x1000, 0x99}}, 1, 5, 0x1234, {}, {}},
        {"JMP (1000,X) reads 1002", {0x7C, 0x00, 0x10}, {{X, 0x02}}, {{0x1002, 0x78}, {0x1003, 0x56}}, 1, 2, 0x5678, {}, {}},
        {"JMP (10FF,X) carries into 1100", {0x7C, 0xFF, 0x10}, {{X, 0x01}}, {{0x1100, 0x00}, {0x1101, 0x20}}, 1, 2, 0x2000, {}, {}},
        {"JSR (10FF,X) carries, pushes its last byte", {0x23, 0xFF, 0x10}, {{X, 0x01}}, {{0x1100, 0x00}, {0x1101, 0x20}, {0x1000, 0x11}}, 1, 7, 0x2000, {}, {{0x01FF, 0x04}, {0x01FE, 0x02}}},
        {"JSR (abs)", {0x22, 0xFF, 0x10}, {}, {{0x10FF, 0x00}, {0x1100, 0x30}}, 1, 7, 0x3000, {}, {{0x01FE, 0x02}}},
    };
    // The taken BPL sits at 0x0480.
    cases[5].code.insert(cases[5].code.begin(), 0x80 - 0, 0xEA);
    cases[6].code.insert(cases[6].code.begin(), 0x80 - 0, 0xEA);
    // 0x81 steps are the 0x80 NOPs placed in front and then the branch itself.
    cases[5].steps = cases[6].steps = 0x81;
    // A NOP takes one cycle on this chip, so the padding adds as many cycles as it has bytes.
    cases[5].cycles += 0x80;
    cases[6].cycles += 0x80;
    // The branch ends at 0x0482, and 0x0482 + 0x7F = 0x0501 lies in the next page, where the taken
    // branch still costs 3 cycles.
    cases[5].pc_after = 0x0482 + 0x7F;
    cases[6].pc_after = 0x0482;
    run_cases(cases);
}

TEST(M65CE02, IrqEntryPushesBClearAndLeavesD) {
    CeMachine m;
    m.cpu->set_irq_callback(record_callback);
    callback_line = -1;
    m.poke(0x0400, {0xA9, 0x01});
    m.set(P, 0x38);  // E, B and D; I clear
    m.cpu->set_irq_line(0, 1);
    // The request is already there before the step, yet LDA runs first and the 7-cycle entry
    // follows it, so the return address pushed is 0x0402.
    EXPECT_EQ(m.step(), 2 + 7);
    EXPECT_EQ(m.cpu->get_pc(), 0xF000u);
    EXPECT_EQ(m.ram[0x01FF], 0x04);
    EXPECT_EQ(m.ram[0x01FE], 0x02);
    EXPECT_EQ(m.ram[0x01FD], 0x28) << "P with B clear";
    EXPECT_EQ(m.reg(P), 0x34u) << "I set, D cleared, B still reads 1";
    EXPECT_EQ(callback_line, 0);
}

// An IRQ waits while one-cycle instructions run. This keeps a TXS and TYS pair whole: an entry
// between the two would push through an S with a new low byte and an old page. The entry comes
// after LDA, the first instruction here that takes two cycles.
TEST(M65CE02, NoIrqAfterOneCycleInstructions) {
    CeMachine m;
    m.poke(0x0400, {0x9A, 0x2B, 0xA9, 0x00, 0xEA});  // TXS; TYS; LDA #0; NOP
    m.set(X, 0xF0);
    m.set(Y, 0x01);
    m.set(P, 0x30);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.step(), 1);
    EXPECT_EQ(m.cpu->get_pc(), 0x0401u);
    EXPECT_EQ(m.step(), 1);
    EXPECT_EQ(m.cpu->get_pc(), 0x0402u);
    EXPECT_EQ(m.step(), 2 + 7);
    EXPECT_EQ(m.cpu->get_pc(), 0xF000u);
    // The return address is pushed from 0x01F0 down, so both transfers had taken effect before the
    // entry.
    EXPECT_EQ(m.ram[0x01F0], 0x04);
    EXPECT_EQ(m.ram[0x01EF], 0x04) << "returns to the NOP";
}

TEST(M65CE02, CliPlpAndRtiLetAnIrqInAtOnce) {
    // Hides the larger Case of this file within this test.
    struct Case {
        const char* name;
        std::vector<uint8_t> code;  // the instruction at 0x0401, after a NOP
        uint16_t return_address;
    };
    const Case cases[] = {
        {"CLI", {0x58}, 0x0402},
        {"PLP", {0x28}, 0x0402},
        {"RTI", {0x40}, 0x0500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CeMachine m;
        m.poke(0x0400, {0xEA});
        m.poke(0x0401, c.code);
        // PLP pulls just the 0x30, while RTI pulls all three bytes and goes on at 0x0500. That is
        // why its expected return address differs from the other two.
        m.poke(0x01F1, {0x30, 0x00, 0x05});  // P with I clear, then 0x0500
        m.set(S, 0x01F0);
        m.set(P, 0x34);
        m.cpu->set_irq_line(0, 1);
        m.step();
        EXPECT_EQ(m.cpu->get_pc(), 0x0401u) << "dropped while I is set";
        m.step();
        EXPECT_EQ(m.cpu->get_pc(), 0xF000u) << "entered right after";
        // S ends in a different place in each case, so the return address is found from S itself.
        // After the entry P is at S + 1 and the address at S + 2 and S + 3. For CLI, S is 0x01F0 -
        // 3 = 0x01ED; for RTI, which first pulls three bytes, it is back at 0x01F0.
        uint16_t s = uint16_t(m.reg(S));
        EXPECT_EQ(m.ram[s + 2] | (m.ram[s + 3] << 8), c.return_address);
    }
}

TEST(M65CE02, SeiWithAnIrqDue) {
    CeMachine m;
    m.poke(0x0400, {0x78});
    m.set(P, 0x30);
    m.cpu->set_irq_line(0, 1);
    m.cpu->set_irq_line(0, 0);
    m.step();
    EXPECT_EQ(m.ram[0x01FE], 0x01) << "entered before SEI, returning after it";
    EXPECT_NE(m.reg(P) & 0x04, 0u);
}

TEST(M65CE02, BrkAndNmi) {
    CeMachine m;
    m.poke(0x0400, {0x00, 0xEA});
    // E clear selects the word stack, but S starts at 0x01FF and three pushes do not leave page 1,
    // so the addresses are the same as on the byte stack.
    m.set(P, 0x08);  // D; B reads as 1 all the same; E clear
    EXPECT_EQ(m.step(), 7);
    EXPECT_EQ(m.cpu->get_pc(), 0xF000u);
    EXPECT_EQ(m.ram[0x01FE], 0x02) << "BRK skips a byte";
    EXPECT_EQ(m.ram[0x01FD], 0x18) << "P with B set";
    EXPECT_EQ(m.reg(P), 0x14u) << "I set, D cleared";

    // The entry happens inside set_nmi_line, so PC can be checked without a step.
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.cpu->get_pc(), 0xF100u) << "NMI whatever I holds";
    // Moves PC away from the vector, so that a second entry would be seen.
    m.cpu->set_pc(0x0400);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.cpu->get_pc(), 0x0400u) << "the same state again takes nothing";
    // NMI answers to the change from 0 to 1, so the line has to go back to 0 before it can be
    // taken again.
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.cpu->get_pc(), 0xF100u);
}

// An NMI entry made between slices costs its 7 cycles in the next slice;
// they travel with the context, and a reset drops them.
TEST(M65CE02, NmiEntryBetweenSlicesIsChargedToTheNextSlice) {
    CeMachine m;
    m.poke(0xF100, {0xEA, 0xEA, 0xEA});  // NOP: one cycle on this chip
    m.cpu->set_pc(0x1000);
    m.cpu->set_nmi_line(1);
    EXPECT_EQ(m.step(), 7 + 1);
    // The 7 cycles are charged once; the second NOP costs its own cycle alone.
    EXPECT_EQ(m.step(), 1);
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);
    M65CE02Context saved;
    // The context is saved with PC at 0xF100 and the 7 entry cycles not yet paid. Restoring it
    // after the reset must bring both back.
    m.cpu->get_context(&saved);
    m.cpu->reset(nullptr);
    m.load(0x1000, {0xEA});
    EXPECT_EQ(m.step(), 1) << "dropped by the reset";
    m.cpu->set_context(&saved);
    EXPECT_EQ(m.step(), 7 + 1);
    EXPECT_EQ(m.cpu->get_pc(), 0xF101u);
}

TEST(M65CE02, JumpToItselfEndsTheSlice) {
    CeMachine m;
    m.poke(0x0400, {0x4C, 0x00, 0x04});
    // JMP takes 3 cycles, and 1000 is not a multiple of 3: running it over and over would stop at
    // 1002. A result of exactly 1000 shows that the core gives up the rest of the slice once it
    // sees the jump to itself.
    EXPECT_EQ(m.run(1000), 1000);
    EXPECT_EQ(m.cpu->get_pc(), 0x0400u);
}

// A, X, Y and Z of the last MAP; empty means that the function was not called.
std::vector<uint8_t> map_args;
void record_map(uint8_t a, uint8_t x, uint8_t y, uint8_t z) { map_args = {a, x, y, z}; }

TEST(M65CE02, MapCallsTheBoardsFunction) {
    const M65CE02Config config{record_map};
    // With no configuration MAP calls nothing, but it costs the same two cycles and leaves the
    // flags alone.
    for (bool with : {true, false}) {
        SCOPED_TRACE(with);
        CeMachine m;
        m.cpu->reset(with ? &config : nullptr);
        // Needed after the reset, which loads PC from the vector.
        m.cpu->set_pc(0x0400);
        m.poke(0x0400, {0x5C, 0xEA});
        for (auto [r, v] : {std::pair{A, 1u}, {X, 2u}, {Y, 3u}, {Z, 4u}}) m.set(r, v);
        map_args.clear();
        EXPECT_EQ(m.step(), 2);
        EXPECT_EQ(m.step(), 1) << "the NOP that ends a map";
        const std::vector<uint8_t> expected = with ? std::vector<uint8_t>{1, 2, 3, 4} : std::vector<uint8_t>{};
        EXPECT_EQ(map_args, expected);
        EXPECT_EQ(m.reg(P), 0x36u);
    }
}

int map_owner = -1;
void map_of_first(uint8_t, uint8_t, uint8_t, uint8_t) { map_owner = 0; }
void map_of_second(uint8_t, uint8_t, uint8_t, uint8_t) { map_owner = 1; }

// Two CPUs on the one core, each reset with a function of its own: MAP
// calls the running CPU's, whichever was reset last.
TEST(M65CE02, MapCallsTheRunningCpusFunction) {
    const M65CE02Config configs[2] = {{map_of_first}, {map_of_second}};
    CeMachine m;
    m.poke(0x0400, {0x5C, 0xEA});
    std::vector<uint8_t> contexts[2];
    // The second reset puts its own function in the core in place of the first one. Each context
    // is saved straight after its reset, so it holds the function given to that CPU. get_context
    // with a null pointer returns the size to allocate.
    for (int c = 0; c < 2; c++) {
        m.cpu->reset(&configs[c]);
        contexts[c].resize(m.cpu->get_context(nullptr));
        m.cpu->get_context(contexts[c].data());
    }
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        m.cpu->set_context(contexts[c].data());
        // Cleared for each CPU, so that a MAP which called nothing would fail the check.
        map_owner = -1;
        m.step();
        EXPECT_EQ(map_owner, c);
        m.cpu->get_context(contexts[c].data());
    }
}

// Registers -2 and -3 read the words on the stack, low byte first. With S = 0x0110 the offset 0x10
// gives 0x1234 from 0x0010 and 0x5678 from the two bytes after it.
TEST(M65CE02, StackRegisters) {
    CeMachine m;
    m.set(S, 0x0110);
    m.poke(0x0010, {0x34, 0x12, 0x78, 0x56});
    EXPECT_EQ(m.reg(-2), 0x1234u) << "the word at S, the stack page not added";
    EXPECT_EQ(m.reg(-3), 0x5678u);
    m.set(S, 0x01FF);
    EXPECT_EQ(m.reg(-2), 0u) << "none at 0x1FF";
}

TEST(M65CE02, TwoCpusKeepTheirRegistersThroughTheContextSwap) {
    CeMachine m;
    std::vector<uint8_t> a(m.cpu->get_context(nullptr)), b(a.size());
    m.set(Z, 0x11);
    m.set(B, 0x22);
    m.cpu->get_context(a.data());
    m.set(Z, 0x33);
    m.set(B, 0x44);
    m.set(S, 0x0345);
    m.cpu->get_context(b.data());
    m.cpu->set_context(a.data());
    EXPECT_EQ(m.reg(Z), 0x11u);
    EXPECT_EQ(m.reg(B), 0x22u);
    // The first context was saved before S was changed, so it still holds the reset value.
    EXPECT_EQ(m.reg(S), 0x01FFu);
    m.cpu->set_context(b.data());
    EXPECT_EQ(m.reg(Z), 0x33u);
    EXPECT_EQ(m.reg(B), 0x44u);
    EXPECT_EQ(m.reg(S), 0x0345u);
}

TEST(M65CE02, StateSectionRoundTrips) {
    CeMachine m;
    m.set(Z, 0x12);
    m.set(B, 0x34);
    m.set(S, 0x02E7);
    // Both E and B are clear in the value written. After the load P reads 0x14: E is still clear,
    // so the word stack mode survives, and B reads as 1 again.
    m.set(P, 0x04);
    m.cpu->set_pc(0x4321);
    StateFile* out = state_create_memory();
    m65ce02_cpu_state_save(out);
    std::string text = state_memory_text(out);
    state_close(out);
    EXPECT_NE(text.find("[m65ce02.0]"), std::string::npos) << text;

    // A new machine starts from reset values, so the numbers checked below must come from the
    // saved text.
    CeMachine fresh;
    StateFile* in = state_open_memory(text.data(), int32_t(text.size()));
    m65ce02_cpu_state_load(in);
    state_close(in);
    EXPECT_EQ(fresh.cpu->get_pc(), 0x4321u);
    EXPECT_EQ(fresh.reg(S), 0x02E7u);
    EXPECT_EQ(fresh.reg(Z), 0x12u);
    EXPECT_EQ(fresh.reg(B), 0x34u);
    EXPECT_EQ(fresh.reg(P), 0x14u);
}

// The self-checking program: a run of steps over the base page at B = 0x12,
// the Z-indexed modes, the word instructions, NEG and ASR, long branches
// both ways, BSR with RTN, PHW, both stack modes and MAP; after each step a
// subroutine folds A and P into a 16-bit checksum at 0x0300 (rotated left
// through C by ROW, plus A | P << 8). The model gives, from the chip's
// documents, each step's A and P and cycles.
uint8_t* map_ram = nullptr;
// Needs map_ram to point at the running machine's RAM before MAP is executed.
void map_sum(uint8_t a, uint8_t x, uint8_t y, uint8_t z) { map_ram[0x0305] = uint8_t(a + x + y + z); }

// Computes in C++ what the emitted program computes on the CPU. Each step mirrors one call of the
// program's fold routine and has to stay in the same order as those calls, because the rotation
// makes the sum depend on order.
struct ChecksumModel {
    uint16_t sum = 0;
    uint64_t cycles = 0;
    // Cycles of one fold, in the order the code runs: the JSR, the fifteen instructions of the
    // routine up to its RTS, 58 in all.
    static constexpr int FOLD_CYCLES = 5 + 4 + 3 + 3 + 4 + 8 + 1 + 4 + 4 + 4 + 4 + 4 + 4 + 1 + 1 + 4;
    // n is the cycle count of the instructions since the last fold, without the fold; a and p are
    // the values expected when it is called. From a sum of 0, A = 0x9C and P = 0xB4 give 0xB49C.
    // The next step, with A = 0x00 and P = 0x34, rotates that to 0x6938 and adds 0x3400, giving
    // 0x9D38.
    void step(int n, uint8_t a, uint8_t p) {
        cycles += uint64_t(n + FOLD_CYCLES);
        sum = uint16_t((sum << 1) | (p & 1));
        sum = uint16_t(sum + (a | (p << 8)));
    }
};

struct ChecksumProgram {
    std::vector<uint8_t> image;
    ChecksumModel model;
};

// Emits the program and feeds the model side by side, so an instruction added to a step needs its
// cycles and its effect on A and P added to the m.step after it. The fold leaves X, Y, Z and B
// alone but overwrites A, and it clears C and V, which the next step can rely on.
ChecksumProgram build_checksum_program() {
    vt::M65CE02Emitter e(0x0400);
    ChecksumModel m;
    auto fold = [&] { e.jsr("fold"); };
    // Setup: S = FF, B = 12, the checksum 0.
    e.ldx_imm(0xFF), e.txs(), e.lda_imm(0x12), e.tab(), e.lda_imm(0), e.sta_abs(0x0300), e.sta_abs(0x0301);
    m.cycles += 2 + 1 + 2 + 1 + 2 + 4 + 4;
    // (zp),Z through a pointer in the base page.
    e.lda_imm(0x9C), e.sta_abs(0x2005), e.lda_imm16_to_zp(0x40, 0x2000), e.ldz_imm(5), e.lda_izz(0x40), fold();
    m.step(2 + 4 + 2 + 3 + 2 + 3 + 2 + 5, 0x9C, 0xB4);
    // INW at B:FF carries into the next page.
    e.lda_imm(0xFF), e.sta_zp(0xFF), e.lda_imm(0), e.sta_abs(0x1300), e.inw(0xFF), fold();
    // A is 0x00 but Z is clear, since the flags come from INW, whose result is 0x0100. The next
    // step reads back the high byte at 0x1300.
    m.step(2 + 3 + 2 + 4 + 9, 0x00, 0x34);
    e.lda_abs(0x1300), fold();
    m.step(4, 0x01, 0x34);
    // DEW to zero.
    e.lda_imm16_to_zp(0x50, 0x0001), e.dew(0x50), fold();
    m.step(2 + 3 + 2 + 3 + 9, 0x00, 0x36);
    // ASW 4001 -> 8002; ROW with C set -> 0005, C set.
    e.lda_imm(0x01), e.sta_abs(0x0310), e.lda_imm(0x40), e.sta_abs(0x0311), e.asw(0x0310), fold();
    m.step(2 + 4 + 2 + 4 + 7, 0x40, 0xB4);
    e.sec(), e.row(0x0310), e.lda_abs(0x0310), fold();
    m.step(2 + 8 + 4, 0x05, 0x35);
    // NEG, ASR.
    e.lda_imm(0x05), e.neg(), fold();
    m.step(2 + 2, 0xFB, 0xB4);
    e.lda_imm(0x85), e.asr_a(), fold();
    m.step(2 + 2, 0xC2, 0xB5);
    // Long branches over 300 bytes, forwards and back; one not taken.
    e.bra16("over");
    e.label("back");
    e.lda_imm(0x33), e.bra16("after");
    // The filler puts the labels beyond the reach of an 8-bit offset.
    for (int i = 0; i < 300; i++) e.byte(0x00);
    e.label("over");
    // Loading 0x22 clears N, so the BPL to "back" is taken and the load of 0xEE is skipped.
    e.lda_imm(0x22), e.long_branch(0x13, "back"), e.lda_imm(0xEE);
    e.label("after");
    e.long_branch(0xF3, "back"), fold();
    // Counted in the order of execution and not of emission: BRA to "over", LDA, BPL to "back",
    // LDA, BRA to "after", then the branch on Z set, which is not taken because A is 0x33.
    m.step(4 + 2 + 4 + 2 + 4 + 3, 0x33, 0x34);
    // BSR to a routine that reads its argument through (d,SP),Y and drops
    // it with RTN #2.
    e.lda_imm(0x5A), e.sta_abs(0x2030), e.phw_imm(0x3020), e.bsr("sub"), e.lda_abs(0x0306), fold();
    m.step(2 + 4 + 5 + 5 + (2 + 6 + 4 + 7) + 4, 0x5A, 0x34);
    // S must be back at 0xFF: PHW and BSR took two bytes each, and RTN #2 gave back all four.
    e.tsx(), e.txa(), fold();
    m.step(1 + 1, 0xFF, 0xB4);
    // The word stack from 0x0200, and back.
    e.ldy_imm(0x02), e.tys(), e.ldx_imm(0x00), e.txs(), e.cle(), e.lda_imm(0x77), e.pha(), e.pha(), e.tsy(), e.tsx(),
        e.see(), e.txa(), fold();
    // From 0x0200 two pushes leave S at 0x01FE, so TSX gives 0xFE and TSY gives 0x01, which the
    // next fold checks. SEE comes before the fold, whose JSR then uses the byte stack in page 1.
    m.step(2 + 1 + 2 + 1 + 2 + 2 + 3 + 3 + 1 + 1 + 2 + 1, 0xFE, 0xB4);
    e.tya(), fold();
    m.step(1, 0x01, 0x34);
    // Drops the two bytes pushed above. There is no fold here, so only the cycles are counted.
    e.ldx_imm(0xFF), e.txs();
    m.cycles += 2 + 1;
    // MAP, with the board's function storing A + X + Y + Z.
    e.lda_imm(1), e.ldx_imm(2), e.ldy_imm(3), e.ldz_imm(4), e.map(), e.nop(), e.lda_abs(0x0305), fold();
    m.step(2 + 2 + 2 + 2 + 2 + 1 + 4, 10, 0x34);
    // PHW abs pushes the low byte first.
    e.phw_abs(0x0310), e.pla(), fold();
    m.step(7 + 3, 0x00, 0x36);
    e.pla(), fold();
    m.step(3, 0x05, 0x34);
    // STA (zp),Z, INZ, CPZ.
    e.lda_imm(0xA5), e.ldz_imm(0x10), e.sta_izz(0x40), e.inz(), e.op8(0xC2, 0x11), fold();
    // INZ makes Z 0x11, equal to the operand of CPZ, which sets Z and C. The store went to 0x2000
    // + 0x10 = 0x2010, before the increment.
    m.step(2 + 2 + 5 + 2 + 2, 0xA5, 0x37);
    // The jump to itself is what the test looks for as the end, and it keeps the CPU out of the
    // subroutines below.
    e.jmp_self();
    m.cycles += 3;

    e.label("sub");
    // BSR's return address lies at S + 1 and S + 2, so the argument starts at S + 3. PHW left the
    // high byte of 0x3020 at the lower address, so (3,SP) reads the pointer with its bytes
    // swapped, as 0x2030, where 0x5A was stored.
    e.ldy_imm(0), e.lda_isy(3), e.sta_abs(0x0306), e.rtn(2);
    e.label("fold");
    // A is stored first because PLA overwrites it. STA, PHP and PLA leave C alone, so ROW still
    // rotates in the C of the step being checked. CLC then starts the 16-bit addition without a
    // carry.
    e.sta_abs(0x0302), e.php(), e.pla(), e.sta_abs(0x0303), e.row(0x0300), e.clc(), e.lda_abs(0x0300);
    e.op16(0x6D, 0x0302), e.sta_abs(0x0300), e.lda_abs(0x0301), e.op16(0x6D, 0x0303), e.sta_abs(0x0301), e.clc();
    // 0xB8 is CLV. With the CLC before it, it keeps the flags of the addition out of the next
    // step's P.
    e.op(0xB8), e.rts();
    e.finish();
    return {e.image(), m};
}

TEST(M65CE02, ChecksumProgramMatchesTheModel) {
    const ChecksumProgram program = build_checksum_program();
    CeMachine m;
    map_ram = m.ram;
    const M65CE02Config config{map_sum};
    m.cpu->reset(&config);
    m.poke(0x0400, program.image);
    m.cpu->set_pc(0x0400);
    uint64_t cycles = 0;
    for (int i = 0; i < 100000; i++) {
        cycles += uint64_t(m.step());
        // The previous PC equals PC once the jump to itself has run. Its 3 cycles are already
        // added by then, as they are in the model. The loop's limit ends a run that never gets
        // there.
        if (m.reg(REG_PREVIOUSPC) == m.cpu->get_pc()) break;
    }
    EXPECT_EQ(m.ram[0x0300] | (m.ram[0x0301] << 8), program.model.sum);
    EXPECT_EQ(cycles, program.model.cycles);
    EXPECT_EQ(m.ram[0x1240] | (m.ram[0x1241] << 8), 0x2000) << "the pointer in the base page";
    EXPECT_EQ(m.ram[0x0041], 0) << "nothing in page 0";
    EXPECT_EQ(m.ram[0x0200], 0x77) << "the word stack's first push";
    EXPECT_EQ(m.ram[0x2010], 0xA5);
}

void quit(int32_t) { quit_requested = 1; }

// Two M65CE02s under the run loop, each with its own B, Z and stack: a main
// loop counting in its base page, and a vblank IRQ routine counting there and
// storing S, Z and B.
TEST(M65CE02, TwoCpusUnderTheRunLoopKeepTheirRegisters) {
    vt::LoopMachine loop("m65ce02pair");
    const int32_t clocks[2] = {1000000, 1500000};
    const uint8_t stacks[2] = {0xEF, 0x7F}, bases[2] = {0x12, 0x34}, zs[2] = {0x5A, 0xA5};
    const ReadRange reads[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
    const WriteRange writes[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
    uint8_t* ram[2];
    for (int c = 0; c < 2; c++) {
        loop.desc.cpu[c].cpu_type = CPU_M65CE02;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = reads;
        loop.desc.cpu[c].write_map = writes;
        loop.desc.cpu[c].vblank_interrupt = interrupt_gen_irq;
        loop.desc.cpu[c].vblank_interrupts_per_frame = 1;
        ASSERT_EQ(memory_region_create(c, 0x10000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        ram[c] = memory_region_base(c);
        vt::M65CE02Emitter e(0x0400);
        // CLI comes last, so no IRQ is taken before B, S and Z hold the values that the interrupt
        // routine stores.
        e.lda_imm(bases[c]), e.tab(), e.ldx_imm(stacks[c]), e.txs(), e.ldz_imm(zs[c]), e.cli();
        e.label("loop");
        // The two bytes form a 16-bit counter: 0x11 goes up when 0x10 wraps to 0.
        e.op8(0xE6, 0x10);  // INC $10
        e.bne("loop");
        e.op8(0xE6, 0x11);  // INC $11
        e.jmp("loop");
        std::memcpy(ram[c] + 0x0400, e.image().data(), e.image().size());
        vt::M65CE02Emitter irq(0x6000);
        irq.op8(0xE6, 0x20);  // INC $20
        // X and A are changed without being saved. The main loop works on memory alone after its
        // setup, and RTI restores the flags, so nothing is disturbed.
        irq.tsx(), irq.op8(0x86, 0x30);  // STX $30
        irq.op8(0x64, 0x40);  // STZ $40 (Z)
        irq.tba(), irq.sta_zp(0x50);
        irq.rti();
        std::memcpy(ram[c] + 0x6000, irq.image().data(), irq.image().size());
        ram[c][0xFFFC] = 0x00, ram[c][0xFFFD] = 0x04;
        ram[c][0xFFFE] = 0x00, ram[c][0xFFFF] = 0x60;
    }
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    // Ten and a half frames at 60 a second, so the run stops between two vblanks and the count of
    // ten does not hang on an exact tie.
    timer_arm_once(10.5 / 60, 0, quit);
    run_cpu_loop();
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        const uint8_t* page = ram[c] + bases[c] * 0x100;
        EXPECT_EQ(page[0x20], 10) << "one IRQ a frame";
        // The entry pushes three bytes, two of return address and one of P, before the routine
        // reads S: 0xEF gives 0xEC and 0x7F gives 0x7C.
        EXPECT_EQ(page[0x30], uint8_t(stacks[c] - 3)) << "on the CPU's own stack";
        EXPECT_EQ(page[0x40], zs[c]);
        EXPECT_EQ(page[0x50], bases[c]);
        EXPECT_GT(page[0x10] + 256 * page[0x11], 1000) << "the main loop ran";
    }
}

}  // namespace

}  // namespace m65ce02_test
