// The execution loops carry every instruction in line; the opcode tables
// serve the step after TAP, CLI and SEI. The two must agree: every defined
// opcode of the three instruction sets runs both ways from random states
// (registers, flags, memory, on-chip timer) and leaves the same registers,
// memory and cycles. The M6800 loop's own 0xFC is the one exception.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "cpu/m6800/m6800.h"
#include "cpu/m6800/m6800tables.h"
#include "m6800_machine.h"

using m6800test::M6800Machine;

namespace {

void expect_same(const M6800Context& a, const M6800Context& b) {
    EXPECT_EQ(a.prev_pc, b.prev_pc);
    EXPECT_EQ(a.pc.d, b.pc.d);
    EXPECT_EQ(a.s.d, b.s.d);
    EXPECT_EQ(a.x.d, b.x.d);
    EXPECT_EQ(a.d.d, b.d.d);
    EXPECT_EQ(a.cc, b.cc);
    EXPECT_EQ(a.wait_state, b.wait_state);
    EXPECT_EQ(a.interrupt_cycles, b.interrupt_cycles);
    EXPECT_EQ(a.ddr1, b.ddr1);
    EXPECT_EQ(a.ddr2, b.ddr2);
    EXPECT_EQ(a.port1_out, b.port1_out);
    EXPECT_EQ(a.port2_out, b.port2_out);
    EXPECT_EQ(a.tcsr, b.tcsr);
    EXPECT_EQ(a.unread_flags, b.unread_flags);
    EXPECT_EQ(a.timer_irq, b.timer_irq);
    EXPECT_EQ(a.ram_control, b.ram_control);
    EXPECT_EQ(a.counter, b.counter);
    EXPECT_EQ(a.compare_pos, b.compare_pos);
    EXPECT_EQ(a.capture, b.capture);
    EXPECT_EQ(a.overflow_pos, b.overflow_pos);
}

void differential(uint32_t type, int set) {
    M6800Machine m(type, type != CPU_M6800);
    std::mt19937 rng(1234 + type);
    std::vector<uint8_t> memory(0x10000), after_loop(0x10000);
    const M6800Context reset_state = m.context();
    for (auto& b : memory) b = uint8_t(rng());
    for (int op = 0; op < 256; op++) {
        if (!m6800tab::defined_ops[set][op]) continue;
        if (set == m6800tab::M6800_SET && op == 0xFC) continue;
        for (int trial = 0; trial < 8; trial++) {
            SCOPED_TRACE(testing::Message() << "op " << std::hex << op << " trial " << trial);
            // Fresh operand bytes at the instruction; the rest of memory
            // stays random from the start.
            uint16_t pc = uint16_t(0x0100 + rng() % 0xFE00);
            for (int k = 1; k < 4; k++) memory[uint16_t(pc + k)] = uint8_t(rng());
            memory[pc] = uint8_t(op);
            M6800Context start = reset_state;
            start.pc.d = pc;
            start.s.d = rng() & 0xFFFF;
            start.x.d = rng() & 0xFFFF;
            start.d.d = rng() & 0xFFFF;
            start.cc = uint8_t(rng() | 0xC0);
            start.tcsr = uint8_t(rng() & 0x1F);
            start.counter = rng() % 0xF000;
            // Events well clear of the instruction, so that the charge of
            // owed cycles at the slice end crosses none.
            start.compare_pos = start.counter + 40 + rng() % 0x8000;
            start.overflow_pos = 0xFFFF;

            std::memcpy(m.ram, memory.data(), 0x10000);
            m.set_context(start);
            int32_t loop_cycles = m.run(0);
            M6800Context loop_state = m.context();
            std::memcpy(after_loop.data(), m.ram, 0x10000);

            std::memcpy(m.ram, memory.data(), 0x10000);
            m.set_context(start);
            *m.cpu->icount = 0;
            m6800_one_more_instruction();
            M6800Context table_state = m.context();
            // The loop charges entries owed at the slice's end.
            int32_t table_cycles = -*m.cpu->icount + table_state.interrupt_cycles;
            table_state.counter += uint32_t(table_state.interrupt_cycles);
            table_state.interrupt_cycles = 0;

            EXPECT_EQ(loop_cycles, table_cycles);
            expect_same(loop_state, table_state);
            if (std::memcmp(after_loop.data(), m.ram, 0x10000) != 0) {
                int a = 0;
                while (after_loop[a] == m.ram[a]) a++;
                ADD_FAILURE() << "memory differs at " << a;
            }
        }
    }
}

TEST(M6800Differential, M6800LoopAndTable) { differential(CPU_M6800, m6800tab::M6800_SET); }
TEST(M6800Differential, M6803LoopAndTable) { differential(CPU_M6803, m6800tab::M6803_SET); }
TEST(M6800Differential, HD63701LoopAndTable) { differential(CPU_HD63701, m6800tab::HD63701_SET); }

}  // namespace
