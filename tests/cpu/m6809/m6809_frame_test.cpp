// The M6809 frame and execution loop: reset, the NMI, IRQ and FIRQ entries
// with their check points, CWAI and SYNC waits, cycle charging per slice,
// the busy-loop cut, register access, the information texts and the rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "m6809_machine.h"

using namespace m6809test;

namespace {

// Register numbers as reg() and set() take them. They are signed because RegisterAccess also
// passes negative numbers, which name words on the stack.
[[maybe_unused]] constexpr int32_t rPC = M6809_PC, rS = M6809_S, rCC = M6809_CC, rA = M6809_A, rB = M6809_B, rX = M6809_X,
                  rDP = M6809_DP;

// All three handlers lie in the NOP fill below 0x7000, so the first instruction after an entry
// costs 2 cycles unless a test puts something else there. Sums such as 19 + 2 and 7 + 2 count on
// that.
constexpr uint16_t NMI_AT = 0x2000, FIRQ_AT = 0x2100, IRQ_AT = 0x2200;

// A machine with NOPs everywhere below 0x7000, the interrupt vectors set and
// the stack at 0x8000.
struct Rig : M6809Machine {
    explicit Rig(uint32_t type = CPU_M6809) : M6809Machine(type) {
        std::memset(ram, 0x12, 0x7000);
        poke16(0xFFFC, NMI_AT);
        poke16(0xFFF6, FIRQ_AT);
        poke16(0xFFF8, IRQ_AT);
        set(rS, 0x8000);
        cpu->set_pc(0x1000);
    }
    // Sets the armed bit in a copy of the whole context and writes it back, so the other registers
    // keep their values. Writing S through the register interface would not do, as RegisterAccess
    // shows.
    void arm_nmi() {
        M6809Context c = context();
        c.wait_state |= M6809_NMI_ARMED;
        set_context(c);
    }
};

// ---------------------------------------------------------------------------
// Interrupt entries.

TEST(M6809Interrupts, NmiNeedsArmingAndIgnoresTheMasks) {
    // Follows one line through three stages: an edge before arming, which is lost; a repeated
    // level, which is no edge; and a fall and rise after LDS, which enters the handler at once.
    Rig m;
    m.load(0x1000, {0x10, 0xCE, 0x80, 0x00});  // LDS #$8000
    m.cpu->set_nmi_line(1);                      // before LDS: only recorded
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    EXPECT_EQ(m.reg(M6809_NMI_STATE), 1u);
    m.step();
    EXPECT_EQ(m.reg(rPC), 0x1004u) << "the lost edge is not taken by LDS";
    m.cpu->set_nmi_line(1);                      // no edge: same state
    EXPECT_EQ(m.reg(rPC), 0x1004u);
    m.cpu->set_nmi_line(0);
    m.cpu->set_nmi_line(1);                      // I and F are set after reset
    EXPECT_EQ(m.reg(rPC), NMI_AT);
    EXPECT_EQ(m.reg(rCC) & 0xD0u, 0xD0u);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    // Reset leaves CC at 0x50, LDS of 0x8000 adds N for 0x58, and E makes the stacked byte 0xD8.
    EXPECT_EQ(m.ram[0x7FF4], 0xD8) << "entire state stacked with E set (N from LDS)";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1004);
    EXPECT_TRUE(acknowledged.empty()) << "no acknowledge for the NMI";
    // The 19 cycles are charged at the start of the next slice.
    EXPECT_EQ(m.run(1), 19 + 2);
    // Any change to another non-zero value is a new edge.
    m.cpu->set_nmi_line(2);
    // A second frame of 12 bytes goes below the first, 0x7FF4 - 12 = 0x7FE8, so an NMI can nest
    // inside the handler of another.
    EXPECT_EQ(m.reg(rS), 0x7FE8u);
}

TEST(M6809Interrupts, FirqBeforeIrq) {
    Rig m;
    m.set(M6809_IRQ_STATE, 1);
    m.set(M6809_FIRQ_STATE, 1);
    EXPECT_EQ(m.reg(rPC), 0x1000u) << "register writes take no interrupt";
    // Writing CC is a check point, unlike writing the line states. Both lines must therefore be
    // recorded before this write, or the test would not see them compete.
    m.set(rCC, 0x00);
    EXPECT_EQ(m.reg(rPC), FIRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FFDu) << "fast state: 3 bytes";
    EXPECT_EQ(m.ram[0x7FFD], 0x00) << "E clear in the stacked CC";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1000);
    EXPECT_EQ(m.reg(rCC), 0x50u);
    EXPECT_EQ(acknowledged, std::vector<int32_t>{1});
    // The entry happened outside a slice, so its 10 cycles are held here until the next run()
    // charges them.
    EXPECT_EQ(m.context().interrupt_cycles, 10);
    EXPECT_EQ(m.reg(M6809_IRQ_STATE), 1u) << "the IRQ stays pending";
}

TEST(M6809Interrupts, MaskedIrqWaitsForACheckPoint) {
    {
        Rig m;
        m.cpu->set_irq_line(0, 1);
        EXPECT_EQ(m.reg(rPC), 0x1000u) << "I is set: only recorded";
        EXPECT_EQ(m.reg(M6809_IRQ_STATE), 1u);
        m.step();  // a NOP runs no check
        EXPECT_EQ(m.reg(rPC), 0x1001u);
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> code;
        uint8_t cc;      // CC before the instruction (the IRQ is recorded, not taken)
        int32_t cycles;  // returned by a slice of 1: the instruction and the entry
    };
    const Case cases[] = {
        {"ANDCC #$EF", {0x1C, 0xEF}, 0x50, 3 + 19},
        {"ORCC #$00 with I already clear", {0x1A, 0x00}, 0x00, 3 + 19},
        {"TFR A,CC", {0x1F, 0x8A}, 0x50, 6 + 19},
        {"EXG A,CC", {0x1E, 0x8A}, 0x50, 8 + 19},
        {"PULS CC", {0x35, 0x01}, 0x50, 6 + 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig m;
        m.ram[0x7FFF] = 0x00;  // CC pulled by PULS
        // One byte below the usual top, so that PULS CC has the zero at 0x7FFF to pull. PULS
        // leaves S at 0x8000 before the entry, the other rows leave it at 0x7FFF.
        m.set(rS, 0x7FFF);
        m.set(rA, 0x00);
        m.set(rCC, c.cc);
        // Must follow the write of CC. In the ORCC row CC is 0x00, and with the line already
        // recorded that write would take the IRQ before the instruction ran.
        m.set(M6809_IRQ_STATE, 1);
        for (size_t i = 0; i < c.code.size(); i++) m.ram[0x1000 + i] = c.code[i];
        EXPECT_EQ(m.step(), c.cycles);
        EXPECT_EQ(m.reg(rPC), IRQ_AT);
        EXPECT_EQ(m.ram[m.reg(rS)] & 0x80, 0x80) << "entire state stacked";
        // The frame holds CC, A, B, DP, X, Y, U and PC from S upwards, which puts PC at offset 10.
        // It is found through S because the rows do not all start stacking at the same address.
        EXPECT_EQ(m.peek16(uint16_t(m.reg(rS) + 10)), 0x1000 + c.code.size());
        EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
    }
}

TEST(M6809Interrupts, RtiRetakesAStillAssertedLine) {
    Rig m;
    m.cpu->set_irq_line(0, 1);  // masked
    // An entire-state frame whose CC has I clear, then RTI.
    m.set(rS, 0x7FF4);
    m.ram[0x7FF4] = 0x80;
    m.poke16(0x7FFE, 0x3000);
    m.load(0x1000, {0x3B});
    EXPECT_EQ(m.step(), 15 + 19);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    EXPECT_EQ(m.peek16(0x7FFE), 0x3000);
}

TEST(M6809Interrupts, NullAcknowledgeCallbackIsSkipped) {
    Rig m;
    m.cpu->set_irq_callback(nullptr);
    m.set(rCC, 0x00);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
}

TEST(M6809Interrupts, SyncWaits) {
    Rig m;
    m.load(0x1000, {0x13});
    // No line: the slice ends and later slices run nothing.
    EXPECT_EQ(m.run(100), 104);
    EXPECT_EQ(m.reg(rPC), 0x1001u);
    // A waiting slice reports exactly its budget. The 104 above was the 4 cycles of SYNC on top of
    // the budget of 100.
    EXPECT_EQ(m.run(50), 50);
    EXPECT_EQ(m.reg(rPC), 0x1001u);
    // A masked FIRQ ends the wait without an entry.
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.context().wait_state & M6809_WAIT_SYNC, 0);
    EXPECT_EQ(m.reg(rPC), 0x1001u);
    EXPECT_EQ(m.run(4), 4);
    EXPECT_EQ(m.reg(rPC), 0x1003u);

    // With a masked line already asserted SYNC goes straight on.
    Rig n;
    // The line is raised while masked, before SYNC runs. SYNC then costs 4 cycles and three NOPs
    // use the other 6, which puts PC at 0x1004.
    n.cpu->set_irq_line(0, 1);
    n.load(0x1000, {0x13});
    EXPECT_EQ(n.run(10), 10);
    EXPECT_EQ(n.reg(rPC), 0x1004u);
    EXPECT_EQ(n.context().wait_state & M6809_WAIT_SYNC, 0);
}

TEST(M6809Interrupts, CwaiStacksOnceAndWaits) {
    Rig m;
    m.load(0x1000, {0x3C, 0xEF});  // CWAI #$EF: clears I
    m.ram[IRQ_AT] = 0x3B;          // RTI
    // CWAI's 20 cycles plus the budget of 100, which the wait uses up.
    EXPECT_EQ(m.run(100), 120);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
    EXPECT_EQ(m.ram[0x7FF4], 0xC0) << "CC & mask, with E";
    EXPECT_EQ(m.peek16(0x7FFE), 0x1002);
    EXPECT_EQ(m.run(30), 30);
    EXPECT_EQ(m.reg(rPC), 0x1002u);
    m.cpu->set_irq_line(0, 1);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FF4u) << "nothing more stacked";
    EXPECT_EQ(acknowledged, std::vector<int32_t>{0});
    m.cpu->set_irq_line(0, 0);
    // 7 for the entry, then RTI restores the entire state.
    EXPECT_EQ(m.run(1), 7 + 15);
    EXPECT_EQ(m.reg(rPC), 0x1002u);
    EXPECT_EQ(m.reg(rS), 0x8000u);

    // CWAI #$FF with nothing asserted; a later armed NMI costs 7.
    Rig n;
    n.arm_nmi();
    n.load(0x1000, {0x3C, 0xFF});
    EXPECT_EQ(n.run(50), 70);
    n.cpu->set_nmi_line(1);
    EXPECT_EQ(n.reg(rPC), NMI_AT);
    EXPECT_EQ(n.reg(rS), 0x7FF4u);
    EXPECT_EQ(n.reg(rCC) & 0x50u, 0x50u);
    EXPECT_EQ(n.run(1), 7 + 2);
}

TEST(M6809Interrupts, CwaiWithAPendingIrqEntersAtOnce) {
    Rig m;
    m.cpu->set_irq_line(0, 1);
    m.load(0x1000, {0x3C, 0xEF});
    // The entry costs 7 instead of 19 because CWAI has already stacked the state, and S shows a
    // single frame of 12 bytes.
    EXPECT_EQ(m.step(), 20 + 7);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
    EXPECT_EQ(m.reg(rS), 0x7FF4u);
}

TEST(M6809Frame, ResetClearsLinesAndWaits) {
    Rig m;
    M6809Context w = m.context();
    w.wait_state = M6809_NMI_ARMED | M6809_WAIT_SYNC;
    m.set_context(w);
    // 0xAF has every flag but F and I. Reset has to turn it into 0xFF, which shows that it adds
    // the two masks and leaves the other flags as they are. The write comes before the lines are
    // recorded, since writing CC with a line pending would take the interrupt.
    m.set(rCC, 0xAF);
    m.set(rDP, 0x12);
    m.set(rA, 0x34);
    // Register writes record the lines without taking them.
    m.set(M6809_NMI_STATE, 1);
    m.set(M6809_IRQ_STATE, 1);
    m.set(M6809_FIRQ_STATE, 1);
    m.cpu->reset(nullptr);
    M6809Context c = m.context();
    EXPECT_EQ(c.cc, 0xFF);
    EXPECT_EQ(c.dp, 0);
    EXPECT_EQ(c.d.r.a, 0x34) << "other registers keep their values";
    EXPECT_EQ(c.wait_state, 0);
    EXPECT_EQ(c.nmi_state, 0);
    EXPECT_EQ(c.line_state[0], 0);
    EXPECT_EQ(c.line_state[1], 0) << "a stale FIRQ cannot fire after a reset";
    EXPECT_EQ(c.pc, 0x1000);
}

TEST(M6809Frame, RegisterAccess) {
    Rig m;
    m.poke16(0xFFFE, 0xBEEF);
    // Register -2 is the word at S and -3 the word at S + 2. With S at 0xFFFF the second byte
    // would lie beyond the address space, so the read gives 0 and the write is dropped.
    m.set(rS, 0xFFFF);
    EXPECT_EQ(m.reg(-2), 0u);
    m.set(-2, 0x1234);
    EXPECT_EQ(m.ram[0xFFFF], 0xEF) << "not written";
    m.set(rS, 0xFFFE);
    EXPECT_EQ(m.reg(-2), 0xBEEFu);
    m.set(rS, 0x8000);
    m.set(-3, 0x1234);
    EXPECT_EQ(m.peek16(0x8002), 0x1234);
    EXPECT_EQ(m.reg(-3), 0x1234u);
    EXPECT_EQ(m.reg(13), 0u);
    m.set(rA, 0x1FF);
    EXPECT_EQ(m.reg(rA), 0xFFu);
    m.load(0x1000, {0x12});
    m.step();
    EXPECT_EQ(m.reg(REG_PREVIOUSPC), 0x1000u);
    // Setting S does not arm the NMI.
    m.cpu->set_sp(0x4000);
    EXPECT_EQ(m.cpu->get_sp(), 0x4000u);
    EXPECT_EQ(m.context().wait_state & M6809_NMI_ARMED, 0);
}

TEST(M6809Frame, RecordedIrqIsTakenAtTheNextCheck) {
    Rig m;
    m.set(rCC, 0x00);
    m.set(M6809_IRQ_STATE, 1);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    // A null context changes no register but still runs the interrupt check, so the IRQ recorded
    // above is taken here.
    m.cpu->set_context(nullptr);
    EXPECT_EQ(m.reg(rPC), IRQ_AT);
}

TEST(M6809Frame, InformationTexts) {
    Rig m;
    // Bits 7, 6 and 4, which print as E, F and I. The dot between them is the clear H.
    m.set(rCC, 0xD0);
    m.set(rX, 0xABCD);
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_FLAGS), "EF.I....");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6809_PC), "PC:1000");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6809_X), "X:ABCD");
    EXPECT_STREQ(m.cpu->describe(nullptr, M6809_FIRQ_STATE), "FIRQ:0");
    M6809Context saved = m.context();
    saved.dp = 0x7E;
    // The text comes from the record passed in, while the running CPU still has DP at 0.
    EXPECT_STREQ(m.cpu->describe(&saved, M6809_DP), "DP:7E");
    EXPECT_STREQ(m.cpu->describe(nullptr, 99), "");
    const CpuCoreOps* hd = cpu_type_table[CPU_HD6309];
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_NAME), "M6809");
    EXPECT_STREQ(hd->describe(nullptr, CORE_TEXT_NAME), "HD6309");
    EXPECT_STREQ(hd->describe(nullptr, CORE_TEXT_FAMILY), "Motorola 6809");
    EXPECT_STREQ(m.cpu->describe(nullptr, CORE_TEXT_SOURCE), "cpu/m6809/m6809");
    EXPECT_STREQ(hd->describe(nullptr, CORE_TEXT_SOURCE), "cpu/m6809/m6809");
    const char regs[] = {1, 2, 3, 4, 5, 7, -1, 8, 6, 9, 10, 11, 12, 0};
    const char wins[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};
    for (const CpuCoreOps* row : {m.cpu, hd}) {
        // Compared as bytes because the window layout holds zeros from its second element on,
        // where a string comparison would stop.
        EXPECT_EQ(std::memcmp(row->describe(nullptr, CORE_TEXT_REG_LAYOUT), regs, sizeof regs), 0);
        EXPECT_EQ(std::memcmp(row->describe(nullptr, CORE_TEXT_WIN_LAYOUT), wins, sizeof wins), 0);
    }
    // The ring keeps 16 texts alive.
    const char* first = m.cpu->describe(nullptr, M6809_A);
    std::string copy = first;
    // With the text held in first, these 15 calls make 16 in all. The copy is needed because a
    // reused slot would change the characters behind first, not the pointer.
    for (int i = 0; i < 15; i++) m.cpu->describe(nullptr, M6809_B);
    EXPECT_EQ(copy, first);
    char text[16];
    m.ram[0x1000] = 0x86;
    EXPECT_EQ(hd->disassemble(text, 0x1000), 1);
    EXPECT_STREQ(text, "$86");
}

TEST(M6809Frame, RowFields) {
    for (uint32_t type : {CPU_M6809, CPU_HD6309}) {
        const CpuCoreOps* row = cpu_type_table[type];
        EXPECT_EQ(row->cpu_type, type);
        EXPECT_EQ(row->irq_line_count, 2u);
        EXPECT_EQ(row->default_vector, 0);
        // Both rows count cycles in the same variable.
        EXPECT_EQ(row->icount, &m6809_cycles_left);
        EXPECT_EQ(row->no_int_code, 0);
        EXPECT_EQ(row->irq_int_code, 1);
        EXPECT_EQ(row->nmi_int_code, 4);
        EXPECT_EQ(row->address_bits, 16);
        EXPECT_EQ(row->endianness, 1);
        EXPECT_EQ(row->max_instruction_bytes, 4);
        EXPECT_EQ(row->abits1, 12);
        EXPECT_EQ(row->abits2, 4);
        EXPECT_EQ(row->burn, nullptr);
        EXPECT_GT(row->get_context(nullptr), 0u);
    }
}

// ---------------------------------------------------------------------------
// The execution loop.

TEST(M6809Loop, BudgetsAndInterruptCycles) {
    struct Case {
        const char* name;
        int32_t pending;  // interrupt_cycles at entry
        int32_t budget;
        int32_t result;
        uint16_t pc;      // after the slice, from 0x1000 over NOPs
    };
    // A NOP costs 2 cycles and is started while any budget is left: 7, 5, 3, 1 gives four NOPs and
    // 8 cycles. Pending cycles are taken off first but count in the result, so 4 pending and a
    // budget of 10 leave room for three NOPs. With 10 pending and a budget of 3, one instruction
    // still runs: 10 + 2.
    const Case cases[] = {
        {"budget 7", 0, 7, 8, 0x1004},
        {"budget 0 runs one instruction", 0, 0, 2, 0x1001},
        {"negative budget runs one instruction", 0, -5, 2, 0x1001},
        {"pending 4, budget 10", 4, 10, 10, 0x1003},
        {"pending 10, budget 3", 10, 3, 12, 0x1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig m;
        M6809Context ctx = m.context();
        ctx.interrupt_cycles = c.pending;
        m.set_context(ctx);
        EXPECT_EQ(m.run(c.budget), c.result);
        EXPECT_EQ(m.reg(rPC), c.pc);
        EXPECT_EQ(m.context().interrupt_cycles, 0);
    }
}

TEST(M6809Loop, WaitingSliceDropsPendingCycles) {
    Rig m;
    M6809Context ctx = m.context();
    ctx.wait_state |= M6809_WAIT_CWAI;
    ctx.interrupt_cycles = 4;
    m.set_context(ctx);
    // The result is 10 and not 14: a waiting CPU drops the 4 pending cycles instead of adding
    // them.
    EXPECT_EQ(m.run(10), 10);
    EXPECT_EQ(m.context().interrupt_cycles, 0);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
}

TEST(M6809Loop, BranchToItself) {
    Rig m;
    m.load(0x1000, {0x20, 0xFE});
    // The loop is cut after one pass, and the result is the branch's 3 cycles plus the budget.
    // Running it out would give 34 passes, or 102.
    EXPECT_EQ(m.run(100), 103);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    m.load(0x1000, {0x16, 0xFF, 0xFD});
    EXPECT_EQ(m.run(0), 5);
    EXPECT_EQ(m.reg(rPC), 0x1000u);
    EXPECT_EQ(m.run(50), 55);
    // LBSR to itself runs normally.
    m.load(0x1000, {0x17, 0xFF, 0xFD});
    // Three passes of 9 cycles. LBSR cannot be cut short, because each pass pushes a return
    // address: S falls by 6.
    EXPECT_EQ(m.run(20), 27);
    EXPECT_EQ(m.reg(rS), 0x8000u - 6);
    // A conditional branch to itself too.
    m.load(0x1000, {0x27, 0xFE});
    m.set(rCC, 0x04);
    // Four passes of 3 cycles. A cut loop would have returned 13.
    EXPECT_EQ(m.run(10), 12);
}

TEST(M6809Loop, UndefinedPrefixedBytesEndTheSlice) {
    for (uint8_t prefix : {uint8_t(0x10), uint8_t(0x11)}) {
        Rig m;
        for (uint32_t a = 0; a < 0x10000; a += 2) {
            m.ram[a] = prefix;
            m.ram[a + 1] = 0x00;
        }
        m.cpu->set_pc(0x1000);
        // These pairs cost no cycles, so the budget alone would not end the slice. After
        // M6809_ZERO_COST_LIMIT of them in a row it is given up and reported as fully used.
        EXPECT_EQ(m.run(1000), 1000);
        EXPECT_EQ(m.reg(rPC), uint32_t(0x1000 + 2 * M6809_ZERO_COST_LIMIT));
    }
    // The run counts only consecutive zero-cost instructions.
    Rig m;
    // One pair short of the limit, then the NOPs of the Rig. The first NOP costs cycles and so
    // ends the run of free instructions; two NOPs use up the budget of 3 and return 4.
    for (uint32_t a = 0x1000; a < 0x1000 + 2 * (M6809_ZERO_COST_LIMIT - 1); a += 2) m.poke(uint16_t(a), {0x10, 0x00});
    m.cpu->set_pc(0x1000);
    EXPECT_EQ(m.run(3), 4);
    EXPECT_EQ(m.reg(rPC), uint32_t(0x1000 + 2 * (M6809_ZERO_COST_LIMIT - 1) + 2));
}

}  // namespace
