// The on-chip registers of the M6801, M6803 and HD63701: port latches and
// data direction, the free-running counter with its overflow, the output
// compare, the input capture, the flag-clearing sequences and the timer
// interrupts, down to a program whose compare interrupt re-aims itself.
#include <gtest/gtest.h>

#include <vector>

#include "cpu/m6800/m6800.h"
#include "m6800_machine.h"
#include "support/m6800_emitter.h"

namespace m6800_timer_test {

using m6800test::M6800Machine;

namespace {

constexpr uint8_t TOF = 0x20, OCF = 0x40, ICF = 0x80;

uint32_t r(uint32_t reg) { return m6803_on_chip_registers_r(reg); }
void w(uint32_t reg, uint32_t v) { m6803_on_chip_registers_w(reg, v); }

// Puts the counter at a value (its wraps cleared) with the events after it.
void set_counter(M6800Machine& m, uint32_t value) {
    M6800Context c = m.context();
    c.counter = value;
    m.set_context(c);
}

TEST(M6803Timer, OverflowAndCompareAtFFFFThenEvery65536Cycles) {
    M6800Machine m(CPU_M6803);
    m.load(0x1000, {0x20, 0xFE});  // BRA *
    m.run(0xFFF0);
    EXPECT_EQ(m.context().tcsr, 0);
    m.run(100);
    M6800Context c = m.context();
    EXPECT_EQ(c.tcsr, TOF | OCF) << "both at the cycle the counter reaches 0xFFFF";
    EXPECT_EQ(c.overflow_pos, 0x1FFFFu);
    EXPECT_EQ(c.compare_pos, 0x1FFFFu);
    r(0x08);
    r(0x09);
    EXPECT_EQ(m.context().tcsr, OCF) << "status then counter read clears TOF";
    m.run(60000);
    EXPECT_EQ(m.context().tcsr & TOF, 0) << "no overflow before the next period";
    m.run(10000);
    EXPECT_EQ(m.context().tcsr & TOF, TOF);
}

TEST(M6803Timer, PortLatchesAndDataDirection) {
    M6800Machine m(CPU_M6801);
    using m6800test::port_writes;
    w(0x00, 0x0F);
    w(0x02, 0xA5);
    ASSERT_EQ(port_writes.size(), 2u);
    EXPECT_EQ(port_writes[0], (std::pair<uint32_t, uint32_t>{0, 0xF0}));
    EXPECT_EQ(port_writes[1], (std::pair<uint32_t, uint32_t>{0, 0xF5})) << "input bits driven as 1";
    m6800test::port_inputs[0] = 0x3C;
    EXPECT_EQ(r(0x02), 0x35u) << "input bits from the port, output bits from the latch";
    w(0x00, 0x0F);
    EXPECT_EQ(port_writes.size(), 2u) << "an unchanged DDR writes nothing";
    w(0x01, 0xF0);
    w(0x03, 0x12);
    EXPECT_EQ(port_writes.back(), (std::pair<uint32_t, uint32_t>{1, 0x1F}));
    m6800test::port_inputs[1] = 0xFF;
    EXPECT_EQ(r(0x03), 0x1Fu);
    EXPECT_EQ(r(0x00), 0x0Fu);
    EXPECT_EQ(r(0x01), 0xF0u);
    EXPECT_EQ(r(0x05), 0u);
    w(0x14, 0x80);
    EXPECT_EQ(r(0x14), 0x80u);
}

TEST(M6803Timer, FlagsClearOnlyAfterAStatusRead) {
    M6800Machine m(CPU_M6803);
    m.load(0x1000, {0x20, 0xFE});
    set_counter(m, 0xFFF0);
    m.run(20);
    ASSERT_EQ(m.context().tcsr, TOF | OCF);
    // Data registers read before the status register leave the flags.
    r(0x09);
    EXPECT_EQ(m.context().tcsr & TOF, TOF);
    w(0x0B, 0x12);
    EXPECT_EQ(m.context().tcsr & OCF, OCF) << "a compare write before the status read";
    r(0x08);
    r(0x0B);
    r(0x0C);
    EXPECT_EQ(m.context().tcsr & OCF, OCF) << "reading the compare register clears nothing";
    w(0x0C, 0x34);
    EXPECT_EQ(m.context().tcsr & OCF, 0) << "status read, then a compare write";
    EXPECT_EQ(m.context().tcsr & TOF, TOF);
    r(0x09);
    EXPECT_EQ(m.context().tcsr & TOF, 0);
    EXPECT_EQ(m.context().compare_pos & 0xFFFF, 0x1234u);
}

TEST(M6803Timer, StatusWritesChangeOnlyTheControlBits) {
    M6800Machine m(CPU_M6803);
    m.poke(0xFFF2, {0x40, 0x00});
    m.set(M6800_S, 0x01FF);
    m.load(0x1000, {0x20, 0xFE});
    set_counter(m, 0xFFF0);
    m.run(20);
    ASSERT_EQ(m.context().tcsr & TOF, TOF);
    w(0x08, 0x04);
    M6800Context c = m.context();
    EXPECT_EQ(c.tcsr, TOF | OCF | 0x04) << "ETOI alone keeps TOF";
    EXPECT_EQ(c.unread_flags, TOF | OCF);
    EXPECT_EQ(c.timer_irq, 0x20);
    EXPECT_EQ(m.reg(M6800_PC), 0x1000u) << "I is set: nothing taken";
    m.set(M6800_CC, 0xC0);
    m.poke(0x4000, {0x20, 0xFE});
    w(0x08, 0x04);
    EXPECT_EQ(m.reg(M6800_PC), 0x1000u) << "not entered inside the write";
    m.run(1);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u) << "with I clear TOI is taken at the next boundary";
    EXPECT_EQ(m.reg(M6800_S), 0x01F8u);
    // Flags cannot be set by a write.
    r(0x08);
    r(0x09);
    w(0x08, 0x20);
    EXPECT_EQ(m.context().tcsr & TOF, 0);
}

// A status write that enables a pending interrupt enters it after the
// instruction, not inside the write: with S on the timer registers the
// entry's own pushes write the status register (X's low byte, ETOI again)
// and must not enter it once more. One interrupt, one 7-byte frame.
TEST(M6803Timer, InterruptEnabledByAWriteIsTakenAtTheBoundaryOnce) {
    for (uint32_t type : {CPU_M6803, CPU_HD63701}) {
        SCOPED_TRACE(type);
        M6800Machine m(type);
        m.poke(0xFFF2, {0x40, 0x00});
        m.poke(0x4000, {0x20, 0xFE});  // TOI handler: BRA *
        vt::M6800Emitter e(0x1000);
        using namespace vt::m68;
        e.imm16(LDX, 0x0004);
        e.imm16(LDS, 0x000A);  // the frame goes to 0x0A down to 0x04
        e.imm(LDAA, 0x04);
        e.dir(STAA, 0x08);  // ETOI with TOF set and I clear
        e.label("end");
        e.branch(BRA, "end");
        e.copy_to(m.ram);
        m.cpu->set_pc(0x1000);
        M6800Context c = m.context();
        c.tcsr = TOF;
        c.cc = 0xC0;
        m.set_context(c);
        m.run(40);
        EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
        EXPECT_EQ(m.reg(M6800_S), 0x0003u);
        EXPECT_EQ(m.cc() & 0x10, 0x10);
    }
}

TEST(M6803Timer, CounterAndCompareWrites) {
    M6800Machine m(CPU_HD63701);
    w(0x09, 0x12);
    w(0x0A, 0x34);
    EXPECT_EQ(m.context().counter, 0x1234u);
    EXPECT_EQ(r(0x09), 0x12u);
    EXPECT_EQ(r(0x0A), 0x34u);
    w(0x09, 0x55);
    M6800Context c = m.context();
    EXPECT_EQ(c.counter, 0xFFF8u) << "a write of the high byte alone";
    EXPECT_EQ(c.overflow_pos, 0xFFFFu) << "overflow 7 cycles later";
    // A compare below the counter's low half matches in the next period.
    set_counter(m, 0x1000);
    w(0x0B, 0x08);
    w(0x0C, 0x00);
    EXPECT_EQ(m.context().compare_pos, 0x10800u);
    w(0x0B, 0x20);
    EXPECT_EQ(m.context().compare_pos, 0x2000u);
    EXPECT_EQ(r(0x0B), 0x20u);
    EXPECT_EQ(r(0x0C), 0x00u);
}

// Two CPUs of the family on the one core: the high byte a CPU latched
// before a swap is the one its own low-byte write takes after it.
TEST(M6803Timer, CounterHighByteLatchStaysWithItsCpu) {
    M6800Machine m(CPU_M6803);
    const M6800Context second = m.context();
    w(0x09, 0x12);
    const M6800Context first = m.context();
    m.set_context(second);
    w(0x09, 0x34);
    w(0x0A, 0x56);
    EXPECT_EQ(m.context().counter & 0xFFFF, 0x3456u);
    m.set_context(first);
    w(0x0A, 0x78);
    EXPECT_EQ(m.context().counter & 0xFFFF, 0x1278u) << "the first CPU's high byte, not the second's";
}

int32_t ack_line = -1;
int32_t record_ack(int32_t line) {
    ack_line = line;
    return 0;
}

TEST(M6803Timer, InputCaptureOnTheChosenEdge) {
    M6800Machine m(CPU_M6803);
    w(0x08, 0x02);  // IEDG: rising edge
    set_counter(m, 0x1234);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.context().tcsr & ICF, ICF);
    EXPECT_EQ(r(0x0D), 0x12u);
    EXPECT_EQ(r(0x0E), 0x34u);
    r(0x08);
    r(0x0D);
    EXPECT_EQ(m.context().tcsr & ICF, 0);
    set_counter(m, 0x5678);
    m.cpu->set_irq_line(1, 1);  // no change
    m.cpu->set_irq_line(1, 0);  // the other edge
    EXPECT_EQ(m.context().capture, 0x1234);
    EXPECT_EQ(m.context().tcsr & ICF, 0);
    // Falling edge with IEDG = 0; with EICI and I clear the interrupt is taken.
    w(0x08, 0x10);
    m.poke(0xFFF6, {0x40, 0x00});
    m.set(M6800_S, 0x01FF);
    m.set(M6800_CC, 0xC0);
    ack_line = -1;
    m.cpu->set_irq_callback(record_ack);
    m.cpu->set_irq_line(1, 1);
    EXPECT_EQ(m.context().tcsr & ICF, 0);
    m.cpu->set_irq_line(1, 0);
    EXPECT_EQ(m.context().capture, 0x5678);
    EXPECT_EQ(m.reg(M6800_PC), 0x4000u);
    EXPECT_EQ(ack_line, 1);
}

// An entry made by the timer check at the start of a slice is charged like
// any other.
TEST(M6803Timer, AnEntryAtTheSliceStartIsCharged) {
    M6800Machine m(CPU_M6803);
    m.poke(0xFFF4, {0x40, 0x00});
    m.poke(0x4000, {0x01});
    m.set(M6800_S, 0x01FF);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 5;
    c.interrupt_cycles = 12;  // an entry made between slices
    c.tcsr = 0x08;
    c.cc = 0xC0;
    m.set_context(c);
    EXPECT_EQ(m.run(1), 12 + 2 + 12);
    EXPECT_EQ(m.reg(M6800_PC), 0x4001u);
}

// And one made by the check at the end of a slice is charged at the next.
TEST(M6803Timer, AnEntryAtTheSliceEndIsChargedInTheNextSlice) {
    M6800Machine m(CPU_HD63701);
    m.poke(0xFFEE, {0x50, 0x00});
    m.poke(0x5000, {0x3B});  // the TRAP handler returns at once, I clear
    m.poke(0xFFF4, {0x60, 0x00});
    m.poke(0x6000, {0x01});
    m.load(0x4000, {0x00, 0x01, 0x01, 0x01});
    m.set(M6800_S, 0x01FF);
    M6800Context c = m.context();
    c.counter = 0xFFFF - 20;
    c.tcsr = 0x08;
    c.cc = 0xC0;
    m.set_context(c);
    // TRAP (12 owed), RTI 10, two NOPs; the owed 12 at the end reach the match.
    EXPECT_EQ(m.run(12), 24);
    EXPECT_EQ(m.reg(M6800_PC), 0x6000u);
    EXPECT_EQ(m.run(1), 12 + 1);
}

// A program whose output-compare handler reads the status register, moves
// the compare 1,000 cycles on and logs the counter; the main program waits
// in WAI (M6803) or SLP (HD63701).
std::vector<uint16_t> run_compare_program(uint32_t type, int32_t slice, int32_t total) {
    M6800Machine m(type);
    vt::M6800Emitter e(0x1000);
    using namespace vt::m68;
    const bool sleep = type == CPU_HD63701;
    e.imm16(LDS, 0x01FF);
    e.imm16(LDX, 0x0200);
    e.dir(STX, 0x90);
    e.imm16(LDD, 1000);
    e.dir(STD, 0x0B);
    e.imm(LDAA, 0x08);
    e.dir(STAA, 0x08);
    e.inh(CLI);
    e.inh(NOP);
    e.label("loop");
    e.inh(sleep ? SLP : WAI);
    e.branch(BRA, "loop");
    e.org(0x1100);
    e.dir(LDAA, 0x08);
    e.dir(LDD, 0x0B);
    e.imm16(ADDD, 1000);
    e.dir(STD, 0x0B);
    e.dir(LDD, 0x09);
    e.dir(LDX, 0x90);
    e.idx(STD, 0);
    e.inh(INX);
    e.inh(INX);
    e.dir(STX, 0x90);
    e.inh(RTI);
    e.copy_to(m.ram);
    m.poke(0xFFF4, {0x11, 0x00});
    m.cpu->set_pc(0x1000);
    for (int32_t done = 0; done < total;) done += m.run(slice);
    std::vector<uint16_t> log;
    for (uint16_t a = 0x0200; a < m.peek16(0x90); a += 2) log.push_back(m.peek16(a));
    return log;
}

TEST(M6803Timer, CompareInterruptReaimedByItsHandler) {
    // The counter the handler reads: the match, then WAI's 9 (or SLP's 4),
    // then LDAA, LDD, ADDD and STD (3 + 4 + 4 + 4 on the M6803, 3 + 4 + 3 + 4
    // on the HD63701) before LDD reads it.
    struct Row {
        uint32_t type;
        int wait, handler, owed;
    };
    for (Row row : {Row{CPU_M6803, 9, 15, 4}, Row{CPU_HD63701, 4, 14, 12}}) {
        SCOPED_TRACE(row.type);
        std::vector<uint16_t> log = run_compare_program(row.type, 10500, 10500);
        ASSERT_EQ(log.size(), 10u);
        for (int k = 0; k < 10; k++) EXPECT_EQ(log[k], 1000 * (k + 1) + row.wait + row.handler) << k;
        // In short slices a match reached by a slice that starts waiting
        // ends that slice (WAI or SLP is not charged again), and the cycles
        // an entry owes are charged at a slice's end, inside the handler or
        // just before the match: the match itself stays where it was aimed.
        log = run_compare_program(row.type, 237, 10500);
        ASSERT_EQ(log.size(), 10u);
        for (int k = 0; k < 10; k++) {
            EXPECT_GE(log[k], 1000 * (k + 1) + row.handler) << k;
            EXPECT_LE(log[k], 1000 * (k + 1) + row.handler + row.wait + 2 * row.owed) << k;
        }
    }
}

}  // namespace

}  // namespace m6800_timer_test
