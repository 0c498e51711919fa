// The checksum program against its model of the manual's rules, on one CPU
// instruction by instruction, and on two 2650s of one machine under the CPU
// loop, each running it from its own memory.
#include <gtest/gtest.h>

#include <cstring>

#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/timer.h"
#include "s2650_machine.h"
#include "support/loop_machine.h"
#include "support/s2650_checksum.h"

using namespace s2650test;

namespace {

namespace sum = vt::s2650sum;

TEST(S2650Checksum, MatchesTheModel) {
    const sum::Program p = sum::build();
    const sum::Model want = sum::model();
    S2650Machine m;
    m.load_image(p.e);
    m.cpu->set_pc(p.start);
    int64_t cycles = 0, steps = 0;
    while (m.cpu->get_pc() != p.done && steps < 400000) {
        cycles += m.step();
        steps++;
    }
    EXPECT_EQ(m.ram[sum::SUMA], want.sum_a);
    EXPECT_EQ(m.ram[sum::SUMB], want.sum_b);
    EXPECT_EQ(steps, want.instructions);
    EXPECT_EQ(cycles, want.cycles);
}

void quit(int32_t) { quit_requested = 1; }

TEST(S2650Checksum, TwoCpusOfOneMachineKeepTheirOwnRegisters) {
    const sum::Program p = sum::build();
    const sum::Model want = sum::model();
    static const ReadRange reads[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
    static const WriteRange writes[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
    vt::LoopMachine loop("s2650pair");
    // Different clocks and many slices a frame, so that the two interleave
    // often; a shared register would derail both loops.
    const int32_t clocks[2] = {1000000, 700000};
    for (int c = 0; c < 2; c++) {
        loop.desc.cpu[c].cpu_type = CPU_S2650;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = reads;
        loop.desc.cpu[c].write_map = writes;
    }
    loop.desc.cpu_slices_per_frame = 20;
    for (int c = 0; c < 2; c++) {
        ASSERT_EQ(memory_region_create(c, 0x8000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        uint8_t* ram = memory_region_base(c);
        std::memcpy(ram, p.e.image().data(), 0x8000);
        // Reset starts at 0: BCTA UN to the program.
        ram[0] = 0x1F, ram[1] = uint8_t(p.start >> 8), ram[2] = uint8_t(p.start);
    }
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    timer_arm_once(10.5 / 60, 0, quit);
    run_cpu_loop();
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        const uint8_t* ram = memory_region_base(c);
        EXPECT_EQ(ram[sum::SUMA], want.sum_a);
        EXPECT_EQ(ram[sum::SUMB], want.sum_b);
        EXPECT_GT(cpu_run_state[c].total_cycles, double(want.cycles));
    }
}

}  // namespace
