// The checksum program against its model: on one T-11 run an instruction at
// a time, and on two T-11s of one machine in alternating slices of the run
// loop, which swaps the core's one register record between them.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "support/t11_checksum.h"
#include "t11_machine.h"

using namespace t11test;

namespace {

using namespace vt::t11sum;

TEST(T11Checksum, MatchesTheModel) {
    const Program& p = program();
    T11Machine m;
    copy_to(m.ram, p);
    m.cpu->set_pc(ORIGIN);
    int64_t cycles = 0, steps = 0, waits = 0;
    size_t checkpoint = 0, first_wrong = p.checkpoints.size();
    while (m.reg(T11_PC) != p.done && steps < 100000) {
        cycles += m.run(1);
        steps++;
        if (checkpoint < p.checkpoints.size() && m.reg(T11_PC) == p.checkpoints[checkpoint].first) {
            if (m.word(SUM) != p.checkpoints[checkpoint].second && first_wrong == p.checkpoints.size()) {
                first_wrong = checkpoint;
            }
            checkpoint++;
        }
        T11State s{};
        m.cpu->get_context(&s);
        if (s.wait_state) {
            waits++;
            if (line_asked) m.cpu->set_irq_line(0, 1);  // ends the WAIT
        }
    }
    EXPECT_EQ(m.word(RESULT), p.sum);
    EXPECT_EQ(checkpoint, p.checkpoints.size());
    EXPECT_EQ(first_wrong, p.checkpoints.size())
        << "first wrong sum at " << std::hex << p.checkpoints[first_wrong].first << ", after the case before it";
    EXPECT_EQ(steps, p.instructions);
    EXPECT_EQ(waits, p.waits);
    // A call that meets WAIT returns its budget, here one cycle, in place of
    // the WAIT's own cost.
    EXPECT_EQ(cycles + waits * (T11_INSTRUCTION_CYCLES - 1), p.cycles(T11_INSTRUCTION_CYCLES, T11_INTERRUPT_CYCLES));
}

void quit(int32_t) { quit_requested = 1; }
void line_w(uint32_t, uint32_t data) { drive_irq_line(active_cpu_num(), 0, (data & 1) ? LINE_ASSERT : LINE_CLEAR); }
const ReadRange loop_reads[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
// The final store: the sum, and where the storing CPU's fetches come from.
uint32_t results[2], fetch_offsets[2];
void result_w(uint32_t, uint32_t data) {
    const int c = active_cpu_num();
    results[c] = data;
    fetch_offsets[c] = t11_cpu_get_reg(T11_BANK0 + 4);
}
const WriteRange loop_writes[] = {
    {RESULT, RESULT + 1, result_w}, {CTRL, CTRL + 1, line_w}, {0x0000, 0xFFFF, MAP_RAM}, {}};

TEST(T11Checksum, TwoCpusInAlternatingSlicesOfTheRunLoop) {
    const Program& p = program();
    vt::LoopMachine loop("t11pair");
    loop.desc.cpu_slices_per_frame = 40;
    const int32_t clocks[2] = {2500000, 1789773};
    for (int c = 0; c < 2; c++) {
        results[c] = fetch_offsets[c] = 0xFFFFFFFF;
        loop.desc.cpu[c].cpu_type = CPU_T11;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = loop_reads;
        loop.desc.cpu[c].write_map = loop_writes;
        ASSERT_EQ(memory_region_create(c, 0x10000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        copy_to(memory_region_base(c), p);
    }
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    // Long enough for the slower CPU, with a frame to spare.
    const double seconds = double(p.cycles(T11_INSTRUCTION_CYCLES, T11_INTERRUPT_CYCLES)) / clocks[1] + 1.0 / 60;
    timer_arm_once(seconds, 0, quit);
    run_cpu_loop();

    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(results[c], p.sum);
        EXPECT_EQ(fetch_offsets[c], 0x8000u) << "fetches from the CPU's own memory";
    }
}

}  // namespace
