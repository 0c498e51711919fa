// T-11 core: instruction results and flags, traps, interrupts, cycles and the
// fetch banks, through row 35 and the real memory system.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/errorlog.h"
#include "t11_machine.h"

using namespace t11test;
using vt::opd;

namespace {

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

// One instruction (or a short run) from 0x8000: registers (by register
// number), memory words and the PSW before; the same after.
struct Case {
    // Shown by SCOPED_TRACE when a check in this case fails.
    const char* name;
    // Stored as consecutive words from 0x8000. The first is the opcode and the rest are its
    // operand words, since run_cases asks for a budget of one cycle and so gets one instruction.
    std::vector<uint16_t> program;
    Pairs regs_in;
    Pairs mem_in;
    uint32_t psw_in;
    // Only the registers and words listed are compared. A side effect elsewhere goes unnoticed
    // unless the case names it, so a stepped pointer has to be listed here to be tested.
    Pairs regs_out;
    Pairs mem_out;
    int32_t psw_out;  // -1: not checked
};

// Builds a new machine for each case, so nothing carries over from one to the next. The PC is not
// set here: cases rely on reset leaving it at 0x8000, and those that push without setting SP rely
// on reset leaving it at 0x0400.
void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T11Machine m;
        uint16_t at = 0x8000;
        for (uint16_t w : c.program) {
            m.put(at, w);
            at = uint16_t(at + 2);
        }
        m.set(T11_PSW, c.psw_in);
        for (auto [r, v] : c.regs_in) m.set(int32_t(r), v);
        for (auto [a, v] : c.mem_in) m.put(uint16_t(a), uint16_t(v));
        // One cycle is less than any instruction costs, but the core finishes what it starts, so
        // this budget steps exactly one instruction.
        m.run(1);
        for (auto [r, v] : c.regs_out) EXPECT_EQ(m.reg(int32_t(r)), v) << "register " << r;
        for (auto [a, v] : c.mem_out) EXPECT_EQ(m.word(uint16_t(a)), v) << "word at " << std::hex << a;
        // The whole PSW is compared, not just the condition codes, so a case that starts with
        // priority bits set must list them in its result too.
        if (c.psw_out >= 0) {
            EXPECT_EQ(m.reg(T11_PSW), uint32_t(c.psw_out));
        }
    }
}

// Short names for the condition code bits, so that the PSW columns of the tables below stay
// readable.
constexpr uint32_t N = T11_N, Z = T11_Z, V = T11_V, C = T11_C;

// Opcodes are octal, as the leading zero says. The last two digits are the addressing mode and the
// register: 0005220 is INC in mode 2 on R0, that is (R0)+. A leading 01, as in 0105220, selects
// the byte form.
TEST(T11Ops, OneOperandWordAndByte) {
    // The PSW before an instruction often holds the opposite of the expected flags, to show that
    // they are really written. For shifts and rotates V is N xor C after the shift: ROL of 0x8000
    // gives 0 with C set and N clear, so V is set. In the relative case the index is added to the
    // PC after the operand word: 0x8004 + 0x10 = 0x8014.
    run_cases({
        {"CLR R0", {0005000}, {{T11_R0, 0x1234}}, {}, N | V | C, {{T11_R0, 0}}, {}, Z},
        {"COM R0", {0005100}, {{T11_R0, 0x00FF}}, {}, 0, {{T11_R0, 0xFF00}}, {}, N | C},
        {"INC 0x7FFF", {0005200}, {{T11_R0, 0x7FFF}}, {}, C, {{T11_R0, 0x8000}}, {}, N | V | C},
        {"DEC 0x8000", {0005300}, {{T11_R0, 0x8000}}, {}, 0, {{T11_R0, 0x7FFF}}, {}, V},
        {"NEG 0x8000", {0005400}, {{T11_R0, 0x8000}}, {}, 0, {{T11_R0, 0x8000}}, {}, N | V | C},
        {"NEG 0", {0005400}, {{T11_R0, 0}}, {}, C, {{T11_R0, 0}}, {}, Z},
        {"ADC 0xFFFF C=1", {0005500}, {{T11_R0, 0xFFFF}}, {}, C, {{T11_R0, 0}}, {}, Z | C},
        {"ADC 0x7FFF C=1", {0005500}, {{T11_R0, 0x7FFF}}, {}, C, {{T11_R0, 0x8000}}, {}, N | V},
        {"SBC 0 C=1", {0005600}, {{T11_R0, 0}}, {}, C, {{T11_R0, 0xFFFF}}, {}, N | C},
        {"SBC 0x8000 C=1", {0005600}, {{T11_R0, 0x8000}}, {}, C, {{T11_R0, 0x7FFF}}, {}, V},
        {"TST keeps value", {0005700}, {{T11_R0, 0x8000}}, {}, V | C, {{T11_R0, 0x8000}}, {}, N},
        {"ROR through C", {0006000}, {{T11_R0, 0x0001}}, {}, C, {{T11_R0, 0x8000}}, {}, N | C},
        {"ROL through C", {0006100}, {{T11_R0, 0x8000}}, {}, 0, {{T11_R0, 0}}, {}, Z | V | C},
        {"ASR keeps sign", {0006200}, {{T11_R0, 0x8001}}, {}, 0, {{T11_R0, 0xC000}}, {}, N | C},
        {"ASL", {0006300}, {{T11_R0, 0x4000}}, {}, 0, {{T11_R0, 0x8000}}, {}, N | V},
        {"SXT N", {0006700}, {{T11_R0, 0}}, {}, N | V | C, {{T11_R0, 0xFFFF}}, {}, N | C},
        {"SXT clear", {0006700}, {{T11_R0, 5}}, {}, V, {{T11_R0, 0}}, {}, Z},
        {"SWAB flags from low byte", {0000300}, {{T11_R0, 0x8001}}, {}, V | C, {{T11_R0, 0x0180}}, {}, N},
        {"CLRB keeps high byte", {0105000}, {{T11_R0, 0x12FF}}, {}, 0, {{T11_R0, 0x1200}}, {}, Z},
        {"INCB 0x7F", {0105200}, {{T11_R0, 0x007F}}, {}, 0, {{T11_R0, 0x0080}}, {}, N | V},
        {"NEGB 0x80", {0105400}, {{T11_R0, 0x0080}}, {}, 0, {{T11_R0, 0x0080}}, {}, N | V | C},
        {"COMB odd byte in memory", {0105110}, {{T11_R0, 0x1001}}, {{0x1000, 0x0F34}}, 0, {}, {{0x1000, 0xF034}}, N | C},
        {"INC (R0)+ steps 2", {0005220}, {{T11_R0, 0x1000}}, {{0x1000, 1}}, 0, {{T11_R0, 0x1002}}, {{0x1000, 2}}, 0},
        {"INCB (R0)+ steps 1", {0105220}, {{T11_R0, 0x1000}}, {{0x1000, 1}}, 0, {{T11_R0, 0x1001}}, {{0x1000, 2}}, 0},
        {"INCB (SP)+ steps 2", {0105226}, {{T11_SP, 0x1000}}, {{0x1000, 1}}, 0, {{T11_SP, 0x1002}}, {{0x1000, 2}}, 0},
        {"DECB -(R1) steps 1", {0105341}, {{T11_R1, 0x1002}}, {{0x1000, 0x0100}}, 0, {{T11_R1, 0x1001}}, {{0x1000, 0}}, Z},
        {"CLR @(R0)+", {0005030}, {{T11_R0, 0x1000}}, {{0x1000, 0x2000}, {0x2000, 7}}, 0, {{T11_R0, 0x1002}}, {{0x2000, 0}}, Z},
        {"CLR @-(R0)", {0005050}, {{T11_R0, 0x1002}}, {{0x1000, 0x2000}, {0x2000, 7}}, 0, {{T11_R0, 0x1000}}, {{0x2000, 0}}, Z},
        {"CLR 4(R0)", {0005060, 4}, {{T11_R0, 0x1000}}, {{0x1004, 7}}, 0, {{T11_PC, 0x8004}}, {{0x1004, 0}}, Z},
        {"CLR @4(R0)", {0005070, 4}, {{T11_R0, 0x1000}}, {{0x1004, 0x2000}, {0x2000, 7}}, 0, {}, {{0x2000, 0}}, Z},
        {"CLR (PC)+ clears the next word", {0005027, 0x5555, 0}, {}, {}, 0, {{T11_PC, 0x8004}}, {{0x8002, 0}}, Z},
        {"CLR @#addr", {0005037, 0x1000}, {}, {{0x1000, 9}}, 0, {{T11_PC, 0x8004}}, {{0x1000, 0}}, Z},
        {"CLR relative", {0005067, 0x0010}, {}, {{0x8014, 9}}, 0, {}, {{0x8014, 0}}, Z},
        {"word access ignores bit 0", {0005210}, {{T11_R0, 0x1001}}, {{0x1000, 0x00FF}}, 0, {{T11_R0, 0x1001}}, {{0x1000, 0x0100}}, 0},
        {"INC (R1)+ of an odd R1 steps 2", {0005221}, {{T11_R1, 0x1001}}, {{0x1000, 7}}, 0, {{T11_R1, 0x1003}}, {{0x1000, 8}}, 0},
        {"(R0)+ at FFFE wraps to 0", {0005020}, {{T11_R0, 0xFFFE}}, {{0xFFFE, 7}}, 0, {{T11_R0, 0}}, {{0xFFFE, 0}}, Z},
        {"-(R0) at 0 wraps to FFFE", {0005040}, {{T11_R0, 0}}, {{0xFFFE, 7}}, 0, {{T11_R0, 0xFFFE}}, {{0xFFFE, 0}}, Z},
        {"X(R0) wraps", {0005060, 0x0010}, {{T11_R0, 0xFFF8}}, {{0x0008, 7}}, 0, {}, {{0x0008, 0}}, Z},
        {"JSR pushes at FFFE from SP 0", {0004537, 0x2000}, {{T11_SP, 0}, {T11_R5, 0x1234}}, {}, 0, {{T11_SP, 0xFFFE}}, {{0xFFFE, 0x1234}}, 0},
    });
}

// CMP subtracts the destination from the source, SUB the source from the destination. So CMP
// 0x7FFF,0xFFFF gives 0x8000 with a borrow and an overflow (N, V and C), while SUB of 1 from 0
// gives 0xFFFF with N and C.
TEST(T11Ops, TwoOperand) {
    // A register source is read after the destination's address step. ADD R0,(R0)+ with R0 at
    // 0x1000 adds 0x1002 to the 1 in memory and stores 0x1003; XOR R1,(R1)+ likewise uses 0x2002,
    // and 0xF00F becomes 0xD00D. SOB's offset counts words back from the next instruction: 0x8002
    // - 2 * 1 = 0x8000.
    run_cases({
        {"MOV #5,R0", {0012700, 5}, {}, {}, C, {{T11_R0, 5}, {T11_PC, 0x8004}}, {}, C},
        {"MOV keeps C, clears V", {0010001}, {{T11_R0, 0x8000}}, {}, V | C, {{T11_R1, 0x8000}}, {}, N | C},
        {"MOV (R1)+,(R1)+", {0012121}, {{T11_R1, 0x1000}}, {{0x1000, 0xABCD}}, 0, {{T11_R1, 0x1004}}, {{0x1002, 0xABCD}}, N},
        {"MOV R0,(R0)+ stores the stepped R0", {0010020}, {{T11_R0, 0x1000}}, {}, 0, {{T11_R0, 0x1002}}, {{0x1000, 0x1002}}, 0},
        {"MOV R0,-(R0)", {0010040}, {{T11_R0, 0x1002}}, {}, 0, {{T11_R0, 0x1000}}, {{0x1000, 0x1000}}, 0},
        {"ADD R0,(R0)+", {0060020}, {{T11_R0, 0x1000}}, {{0x1000, 1}}, 0, {}, {{0x1000, 0x1003}}, 0},
        {"MOV (R0)+,R0 source completes first", {0012000}, {{T11_R0, 0x1000}}, {{0x1000, 0x4444}}, 0, {{T11_R0, 0x4444}}, {}, 0},
        {"MOVB to register sign-extends", {0112700, 0x0080}, {{T11_R0, 0x1234}}, {}, 0, {{T11_R0, 0xFF80}}, {}, N},
        {"MOVB to memory keeps the other byte", {0110011}, {{T11_R0, 0x00AA}, {T11_R1, 0x1001}}, {{0x1000, 0x1234}}, 0, {}, {{0x1000, 0xAA34}}, N},
        {"MOVB #imm takes the low byte", {0112700, 0x1201}, {}, {}, 0, {{T11_R0, 0x0001}}, {}, 0},
        {"CMP 0x7FFF,0xFFFF", {0020001}, {{T11_R0, 0x7FFF}, {T11_R1, 0xFFFF}}, {}, 0, {{T11_R0, 0x7FFF}, {T11_R1, 0xFFFF}}, {}, N | V | C},
        {"CMP equal", {0020001}, {{T11_R0, 5}, {T11_R1, 5}}, {}, N | V | C, {}, {}, Z},
        {"CMPB 0x80,1", {0120001}, {{T11_R0, 0x80}, {T11_R1, 1}}, {}, 0, {}, {}, V},
        {"BIT", {0030001}, {{T11_R0, 0x8000}, {T11_R1, 0x8001}}, {}, V | C, {{T11_R1, 0x8001}}, {}, N | C},
        {"BITB", {0130001}, {{T11_R0, 0x0100}, {T11_R1, 0x0100}}, {}, 0, {}, {}, Z},
        {"BIC", {0040001}, {{T11_R0, 0x00FF}, {T11_R1, 0x12FF}}, {}, C, {{T11_R1, 0x1200}}, {}, C},
        {"BICB keeps high byte", {0140001}, {{T11_R0, 0x000F}, {T11_R1, 0x12FF}}, {}, 0, {{T11_R1, 0x12F0}}, {}, N},
        {"BIS", {0050001}, {{T11_R0, 0x8000}, {T11_R1, 1}}, {}, 0, {{T11_R1, 0x8001}}, {}, N},
        {"BISB", {0150001}, {{T11_R0, 0x0080}, {T11_R1, 0xFF00}}, {}, 0, {{T11_R1, 0xFF80}}, {}, N},
        {"ADD overflow", {0060001}, {{T11_R0, 0x7FFF}, {T11_R1, 1}}, {}, 0, {{T11_R1, 0x8000}}, {}, N | V},
        {"ADD carry", {0060001}, {{T11_R0, 0xFFFF}, {T11_R1, 1}}, {}, 0, {{T11_R1, 0}}, {}, Z | C},
        {"SUB borrow", {0160001}, {{T11_R0, 1}, {T11_R1, 0}}, {}, 0, {{T11_R1, 0xFFFF}}, {}, N | C},
        {"SUB overflow", {0160001}, {{T11_R0, 1}, {T11_R1, 0x8000}}, {}, 0, {{T11_R1, 0x7FFF}}, {}, V},
        {"XOR", {0074001}, {{T11_R0, 0xFFFF}, {T11_R1, 0x0F0F}}, {}, V | C, {{T11_R1, 0xF0F0}}, {}, N | C},
        {"XOR R1,(R1)+", {0074121}, {{T11_R1, 0x2000}}, {{0x2000, 0xF00F}}, 0, {{T11_R1, 0x2002}}, {{0x2000, 0xD00D}}, N},
        {"SOB loops", {0077101}, {{T11_R1, 2}}, {}, 0, {{T11_R1, 1}, {T11_PC, 0x8000}}, {}, 0},
        {"SOB falls through at 0", {0077101}, {{T11_R1, 1}}, {}, 0, {{T11_R1, 0}, {T11_PC, 0x8002}}, {}, 0},
    });
}

// A device handler may look at the CPU's registers during a read, so the moment of the
// autoincrement is visible. dev_r records R1 when it is called, which shows whether the step came
// first.
TEST(T11Ops, RegisterStepsComeBeforeTheMemoryRead) {
    T11Machine m;
    m.words(0x8000, {0012100});  // MOV (R1)+,R0
    m.set(T11_R1, DEVICE);
    m.run(1);
    // One word read must reach the handler once, not once per byte. ASSERT rather than EXPECT,
    // because the next line indexes the vector.
    ASSERT_EQ(device_reads.size(), 1u);
    EXPECT_EQ(device_reads[0], DEVICE + 2u);
    // R0 takes what dev_r returns, the offset into its range, which is 0 for the first address.
    EXPECT_EQ(m.reg(T11_R0), 0u);
}

TEST(T11Ops, BranchesAndControl) {
    // Branch table: opcode base, PSW, taken?
    struct B { uint16_t op; uint32_t psw; bool taken; };
    // Signed branches compare N with V instead of testing N alone: 0002000 is taken with both set
    // but not with N only, and 0002400 is taken with V only. 0003000 also needs Z clear, and
    // 0003400 is its opposite.
    const B cases[] = {
        {0000400, 0, true},      {0001000, Z, false},     {0001000, 0, true},     {0001400, Z, true},
        {0002000, N | V, true},  {0002000, N, false},     {0002400, V, true},     {0003000, Z, false},
        {0003000, 0, true},      {0003400, Z, true},      {0003400, N, true},     {0100000, N, false},
        {0100400, N, true},      {0101000, C, false},     {0101000, 0, true},     {0101400, Z, true},
        {0102000, V, false},     {0102400, V, true},      {0103000, C, false},    {0103400, C, true},
    };
    for (const B& b : cases) {
        // The trace prints the opcode in decimal, so a failure of 0000400 shows as 256.
        SCOPED_TRACE(b.op);
        T11Machine m;
        // The low byte 0xFE is a signed offset of -2 words, or -4 bytes, counted from the PC after
        // the fetch: 0x8002 - 4 = 0x7FFE when taken, 0x8002 when not. The backward target also
        // tests the sign extension.
        m.words(0x8000, {uint16_t(b.op | 0xFE)});  // offset -2 words
        m.set(T11_PSW, b.psw);
        m.run(1);
        EXPECT_EQ(m.reg(T11_PC), b.taken ? 0x7FFEu : 0x8002u);
    }
    // JSR pushes the old link register, puts the return address 0x8004 in it and then jumps; RTS
    // undoes this, taking the PC from R5 and R5 from the stack. In the MTPS cases the word 0x8341
    // at 0x1000 holds 0x41 in its even byte and 0x83 in its odd byte, so the resulting PSW tells
    // which byte was read.
    run_cases({
        {"JMP (R0)", {0000110}, {{T11_R0, 0x1234}}, {}, 0, {{T11_PC, 0x1234}}, {}, 0},
        {"JMP @#", {0000137, 0x2000}, {}, {}, 0, {{T11_PC, 0x2000}}, {}, 0},
        {"JSR R5,@#; RTS", {0004537, 0x2000}, {{T11_R5, 0x1111}}, {}, 0,
         {{T11_PC, 0x2000}, {T11_R5, 0x8004}, {T11_SP, 0x03FE}}, {{0x03FE, 0x1111}}, 0},
        {"RTS R5", {0000205}, {{T11_R5, 0x1234}, {T11_SP, 0x03FE}}, {{0x03FE, 0x5555}}, 0,
         {{T11_PC, 0x1234}, {T11_R5, 0x5555}, {T11_SP, 0x0400}}, {}, 0},
        {"SCC", {0000277}, {}, {}, 0, {}, {}, N | Z | V | C},
        {"CLC", {0000241}, {}, {}, 0xEF, {}, {}, 0xEE},
        {"MFPT", {0000007}, {{T11_R0, 9}}, {}, 0xE5, {{T11_R0, 4}}, {}, 0xE5},
        {"RESET changes nothing", {0000005}, {{T11_R0, 9}}, {}, 0x05, {{T11_R0, 9}}, {}, 0x05},
        {"MTPS cannot set T", {0106427, 0x00FF}, {}, {}, 0, {}, {}, 0xEF},
        // MTPS takes a byte operand: R0-R5 step by 1, SP by 2, odd addresses read the odd byte.
        {"MTPS (R0)+ odd byte", {0106420}, {{T11_R0, 0x1001}}, {{0x1000, 0x8341}}, 0, {{T11_R0, 0x1002}}, {}, 0x83},
        {"MTPS -(R1) odd byte", {0106441}, {{T11_R1, 0x1002}}, {{0x1000, 0x8341}}, 0, {{T11_R1, 0x1001}}, {}, 0x83},
        {"MTPS (SP)+ steps 2", {0106426}, {{T11_SP, 0x1000}}, {{0x1000, 0x8341}}, 0, {{T11_SP, 0x1002}}, {}, 0x41},
        {"MTPS @#odd", {0106437, 0x1001}, {}, {{0x1000, 0x8341}}, 0, {{T11_PC, 0x8004}}, {}, 0x83},
        {"MTPS 1(R2)", {0106462, 1}, {{T11_R2, 0x1000}}, {{0x1000, 0x8341}}, 0, {{T11_R2, 0x1000}}, {}, 0x83},
        {"MFPS to register sign-extends", {0106700}, {}, {}, 0x89, {{T11_R0, 0xFF89}}, {}, 0x89 & ~V & ~Z},
    });
}

// A trap pushes the PSW and then the PC, and loads the new PC from the vector and the new PSW from
// the word after it. With SP at 0x0400 the PSW lands at 0x03FE and the PC at 0x03FC. JMP and JSR
// to a plain register have no address to go to and trap through 0x04.
TEST(T11Traps, VectorsAndFrames) {
    struct T { const char* name; uint16_t op; uint16_t vector; };
    const T cases[] = {
        {"EMT", 0104001, 0x18}, {"TRAP", 0104401, 0x1C}, {"BPT", 0000003, 0x0C}, {"IOT", 0000004, 0x10},
        {"reserved 000010", 0000010, 0x08}, {"reserved 170000", 0170000, 0x08}, {"MARK reserved", 0006400, 0x08},
        {"JMP R3", 0000103, 0x04}, {"JSR R5,R0", 0004500, 0x04},
    };
    for (const T& t : cases) {
        SCOPED_TRACE(t.name);
        T11Machine m;
        m.words(0x8000, {t.op});
        m.put(t.vector, 0x3000);
        m.put(uint16_t(t.vector + 2), 0x0040);
        // Differs from the vector's 0x40 in every flag that is set, so the checks can tell the
        // stacked PSW from the loaded one.
        m.set(T11_PSW, 0xE5);
        m.run(1);
        EXPECT_EQ(m.reg(T11_PC), 0x3000u);
        EXPECT_EQ(m.reg(T11_PSW), 0x40u);
        EXPECT_EQ(m.reg(T11_SP), 0x03FCu);
        EXPECT_EQ(m.word(0x03FE), 0x00E5);
        // The stacked PC is that of the next instruction, for the reserved and illegal opcodes
        // too.
        EXPECT_EQ(m.word(0x03FC), 0x8002);
    }
}

// HALT stacks a frame as a trap does, but goes on at the start address plus 4, here 0x8004, with
// PSW 0xE0, and not through a vector the test sets up.
TEST(T11Traps, HaltStacksAndEntersStartPlusFour) {
    T11Machine m;
    m.put(0x9000, 0000000);
    // Starting away from 0x8000 keeps the restart address 0x8004 distinct from the address after
    // the HALT, 0x9002.
    m.set(T11_PC, 0x9000);
    m.set(T11_PSW, 0x03);
    m.run(1000);
    EXPECT_EQ(m.reg(T11_PC), 0x8004u);
    EXPECT_EQ(m.reg(T11_PSW), 0xE0u);
    EXPECT_EQ(m.word(0x03FC), 0x9002);
    EXPECT_EQ(m.word(0x03FE), 0x0003);
}

// Both instructions pop a PSW with T set. After RTI the trace trap comes at once, before the NOP,
// and stacks 0x2000; after RTT one instruction runs first, so the stacked PC is 0x2002.
TEST(T11Traps, TraceThroughRtiAndRtt) {
    for (bool rtt : {false, true}) {
        SCOPED_TRACE(rtt ? "RTT" : "RTI");
        T11Machine m;
        m.words(0x8000, {uint16_t(rtt ? 0000006 : 0000002)});
        m.set(T11_SP, 0x03FC);
        m.put(0x03FC, 0x2000);  // PC
        m.put(0x03FE, 0x0010);  // PSW with T
        m.put(0x2000, 0000240);  // NOP
        // Trace shares the vector at 0x0C with BPT. Its new PSW of 0 has T clear, so the handler
        // is not traced itself.
        m.put(0x000C, 0x3000);
        m.put(0x000E, 0x0000);
        // For RTI this single step covers both the return and the trap that follows it.
        m.run(1);
        if (!rtt) {
            EXPECT_EQ(m.reg(T11_PC), 0x3000u);
            EXPECT_EQ(m.word(0x03FC), 0x2000);
        } else {
            EXPECT_EQ(m.reg(T11_PC), 0x2000u);
            m.run(1);  // the NOP runs, then the trace trap
            EXPECT_EQ(m.reg(T11_PC), 0x3000u);
            EXPECT_EQ(m.word(0x03FC), 0x2002);
        }
        // The stacked PSW still has T set, so a handler that returns with it goes on tracing.
        EXPECT_EQ(m.word(0x03FE), 0x0010);
        EXPECT_EQ(m.reg(T11_PSW), 0u);
    }
}

// Only the frame is checked here, so the EMT vector is left unset.
TEST(T11Traps, EmtFrameAtTheStack) {
    T11Machine m;
    m.words(0x8000, {0104000});
    m.set(T11_PSW, 0xE5);
    m.run(1);
    EXPECT_EQ(m.word(0x03FE), 0x00E5);
    EXPECT_EQ(m.word(0x03FC), 0x8002);
}

// Interrupt lines: vectors 0x38 + 16 * line, priority test on the vector PSW.
TEST(T11Irq, NestingAndPriority) {
    struct L { uint32_t p0, p2; bool both; };
    for (L l : {L{0x80, 0xC0, true}, L{0xC0, 0x80, false}}) {
        T11Machine m;
        m.words(0x8000, {0000240});
        m.set(T11_PSW, 0);
        m.put(0x38, 0x1000);
        m.put(0x3A, uint16_t(l.p0));
        m.put(0x58, 0x2000);
        m.put(0x5A, uint16_t(l.p2));
        // Lines asserted in one check, as a context load does.
        T11State s{};
        // Reads the full state first, so that writing it back changes nothing but the two lines.
        m.cpu->get_context(&s);
        s.irq_state[0] = s.irq_state[2] = 1;
        // Loading the context takes the interrupts itself, so the results can be checked without a
        // call to run.
        m.cpu->set_context(&s);
        if (l.both) {
            EXPECT_EQ(m.reg(T11_PC), 0x2000u);
            // Two frames of two words each: 0x0400 - 8 = 0x03F8.
            EXPECT_EQ(m.reg(T11_SP), 0x03F8u);
            EXPECT_EQ(m.word(0x03F8), 0x1000);  // line 2's frame on line 0's
            EXPECT_EQ(m.word(0x03FC), 0x8000);
            EXPECT_EQ(m.reg(T11_PSW), 0xC0u);
        } else {
            EXPECT_EQ(m.reg(T11_PC), 0x1000u);
            EXPECT_EQ(m.reg(T11_SP), 0x03FCu);
        }
    }
}

// An interrupt needs a priority above the current one, and an equal one is not enough. RTI then
// lowers the priority to 0, and the waiting line is taken before the instruction at 0x4000 runs,
// which is why 0x4000 is the stacked PC.
TEST(T11Irq, EqualPriorityWaitsForRti) {
    T11Machine m;
    m.words(0x8000, {0000002});  // RTI
    m.set(T11_PSW, 0x80);
    m.put(0x48, 0x1000);
    m.put(0x4A, 0x0080);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.reg(T11_PC), 0x8000u);
    m.set(T11_SP, 0x03FC);
    m.put(0x03FC, 0x4000);
    m.put(0x03FE, 0x0000);
    int32_t used = m.run(1);
    EXPECT_EQ(m.reg(T11_PC), 0x1000u);
    EXPECT_EQ(m.word(0x03FC), 0x4000);
    // The interrupt is taken inside this call, so its cost is part of what the call returns.
    EXPECT_EQ(used, T11_INSTRUCTION_CYCLES + T11_INTERRUPT_CYCLES);
}

// WAIT leaves the PC on the next instruction, so the interrupt stacks 0x8002 and its handler would
// return past the WAIT.
TEST(T11Irq, WaitEndedByALine) {
    T11Machine m;
    m.words(0x8000, {0000001, 0000240});
    m.put(0x1000, 0000240);
    m.set(T11_PSW, 0);
    m.put(0x38, 0x1000);
    m.put(0x3A, 0x00E0);
    EXPECT_EQ(m.run(100), 100);  // WAIT ends the call
    EXPECT_EQ(m.run(500), 500);  // waiting: the whole budget, nothing run
    EXPECT_EQ(m.reg(T11_PC), 0x8002u);
    m.cpu->set_irq_line(0, 1);
    // The line is taken as soon as it is set, between calls to run. Its cycles are owed and are
    // charged to the next call, as the last check shows.
    EXPECT_EQ(m.reg(T11_PC), 0x1000u);
    EXPECT_EQ(m.word(0x03FC), 0x8002);
    EXPECT_EQ(m.run(1), T11_INSTRUCTION_CYCLES + T11_INTERRUPT_CYCLES);
}

// Cycles owed for an interrupt may exceed the next call's budget. The call must still run one
// instruction, or small budgets would make no progress, and it reports the owed cycles along with
// that instruction's.
TEST(T11Cycles, BudgetBelowOwedRunsOneInstruction) {
    T11Machine m;
    m.words(0x8000, {0000240, 0000240, 0000240, 0000240, 0000240, 0000240, 0000240});
    m.set(T11_PSW, 0);
    // The vector leads back to the NOPs at 0x8000, so one instruction after the interrupt puts the
    // PC at 0x8002.
    m.put(0x38, 0x8000);
    m.put(0x3A, 0x00E0);
    m.cpu->set_irq_line(0, 1);  // 50 owed
    EXPECT_EQ(m.run(10), T11_INTERRUPT_CYCLES + T11_INSTRUCTION_CYCLES);
    EXPECT_EQ(m.reg(T11_PC), 0x8002u);
    // The debt was settled by the call before and is not charged again: this budget ends within
    // the fifth NOP.
    EXPECT_EQ(m.run(100), 5 * T11_INSTRUCTION_CYCLES);
}

// Negative register numbers reach words on the stack: -2 is the word at SP and -3 the one after
// it, so with SP at 0x1000 a write to -3 lands at 0x1002. When that address lies past 0xFFFF the
// read gives 0.
TEST(T11Regs, StackWordsBanksAndTexts) {
    T11Machine m;
    m.set(T11_SP, 0x1000);
    m.put(0x1000, 0xBEEF);
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    m.set(-3, 0x1234);
    EXPECT_EQ(m.word(0x1002), 0x1234);
    m.set(T11_SP, 0xFFFF);
    EXPECT_EQ(m.reg(-3), 0u);
    // Each of the eight banks covers 8 KiB, and at first each fetches from its own place in the
    // CPU's memory.
    for (int i = 0; i < 8; i++) EXPECT_EQ(m.reg(T11_BANK0 + i), 0x2000u * i);
    m.set(T11_PSW, 0xE9);
    // One character per PSW bit from bit 7 down: 0xE9 is 1110 1001, which sets the first three, N
    // and C.
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "?II.N..C");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "T11");
    EXPECT_STREQ(m.cpu->describe(nullptr, 8), "PC:8000");

    errorlog_capture(true);
    errorlog_clear_captured();
    // A bank needs 0x2000 bytes, and 0xF000 + 0x2000 runs past the 0x10000 of the region. The
    // write is refused, the bank stays at 0 and one line is logged.
    m.set(T11_BANK0, 0xF000);  // past the region
    EXPECT_EQ(m.reg(T11_BANK0), 0u);
    EXPECT_EQ(errorlog_captured().size(), 1u);
    // Capture is global, so it is switched off again for the tests that follow.
    errorlog_capture(false);
}

// Immediate and absolute operands come through the fetch banks; JMP's
// absolute address, and writes, go through the memory map.
TEST(T11Fetch, OperandWordsThroughTheBanks) {
    T11Machine m;
    static uint8_t other[0x2000];
    std::memset(other, 0, sizeof other);
    // Turns a CPU address into an offset in its 8 KiB piece: 0x400A goes to 0x0A. The buffer is
    // static, so the lambda needs no capture.
    auto put_other = [](uint16_t at, uint16_t v) {
        other[at & 0x1FFF] = uint8_t(v);
        other[(at & 0x1FFF) + 1] = uint8_t(v >> 8);
    };
    const uint16_t program[] = {0012700, 5,       // MOV #5,R0
                                0013701, 0x1000,  // MOV @#1000,R1
                                0005027, 0x7777,  // CLR (PC)+
                                0000137, 0x4100};  // JMP @#4100
    for (int i = 0; i < 8; i++) {
        put_other(uint16_t(0x4000 + 2 * i), program[i]);
        // Each word in the map is 2 more than its twin in the bank, so every result tells where
        // the word was read: 5 or 7 for the immediate, 0x1111 or 0x2222 for the absolute operand,
        // 0x4100 or 0x4102 for the jump.
        m.put(uint16_t(0x4000 + 2 * i), uint16_t(program[i] + 2));  // what the memory map holds
    }
    m.put(0x1000, 0x1111);
    m.put(0x1002, 0x2222);
    t11_set_bank(0x4000, other);
    m.set(T11_PC, 0x4000);
    m.run(1);
    EXPECT_EQ(m.reg(T11_R0), 5u);
    m.run(1);
    EXPECT_EQ(m.reg(T11_R1), 0x1111u);
    m.run(1);
    EXPECT_EQ(m.word(0x400A), 0u) << "the write goes through the map";
    // The bank's copy of the word keeps its old value, since writes do not follow the fetch bank.
    EXPECT_EQ(other[0x0A], 0x77);
    m.run(1);
    EXPECT_EQ(m.reg(T11_PC), 0x4102u) << "JMP's address word through the map";
    // Points the piece back at the machine's own RAM, so that nothing later fetches from the
    // test's buffer.
    t11_set_bank(0x4000, m.ram + 0x4000);
}

// Bit 0 of the PC is ignored on fetches: from 0x8001 the opcode comes from 0x8000 and the
// immediate from 0x8002.
TEST(T11Fetch, OddPcAndBanks) {
    T11Machine m;
    m.put(0x8000, 0012700);  // MOV #imm,R0
    m.put(0x8002, 0x0042);
    m.set(T11_PC, 0x8001);
    m.run(1);
    EXPECT_EQ(m.reg(T11_R0), 0x42u);

    // Fetches of the piece at 0x4000 follow the bank; data reads do not.
    // The new memory holds MOV @#4000,R1, the old MOV #77,R0.
    static uint8_t other[0x2000];
    const uint16_t moved[] = {0013701, 0x4000};
    // Both functions must behave the same, so each goes through the whole switch and back.
    for (auto set : {t11_set_bank, t11_set_bank_base}) {
        SCOPED_TRACE(set == t11_set_bank ? "t11_set_bank" : "t11_set_bank_base");
        std::memset(other, 0, sizeof other);
        for (int i = 0; i < 2; i++) {
            other[2 * i] = uint8_t(moved[i]);
            other[2 * i + 1] = uint8_t(moved[i] >> 8);
        }
        m.put(0x4000, 0012700);
        m.put(0x4002, 0x0077);
        // A marker: the old program would load 0x77 here, so a 9 that survives shows that the new
        // one ran.
        m.set(T11_R0, 9);
        set(0x5000, other);  // any address in the piece
        m.set(T11_PC, 0x4000);
        m.run(1);
        // The new program reads address 0x4000, where its own opcode was fetched, but gets the old
        // opcode that RAM still holds there.
        EXPECT_EQ(m.reg(T11_R1), 0012700u) << "the data read comes from the memory map";
        EXPECT_EQ(m.reg(T11_R0), 9u);
        EXPECT_EQ(m.reg(T11_PC), 0x4004u);
        set(0x4000, m.ram + 0x4000);
        m.set(T11_PC, 0x4000);
        m.run(1);
        // With the bank back on RAM, the same PC runs the old program again, so no fetch still
        // uses the other buffer.
        EXPECT_EQ(m.reg(T11_R0), 0x77u);
    }
}

}  // namespace
