// The checksum program against the model written from the handbook: the
// sum and the cycle total, run in one-instruction slices; and two CPUs run
// side by side, by hand with their contexts and memories swapped and as two
// CPUs of one machine under the CPU loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/cpuexec.h"
#include "core/timer.h"
#include "pdp1_machine.h"
#include "support/loop_machine.h"
#include "support/pdp1_checksum.h"

using namespace pdp1test;

namespace {

using namespace vt::p1sum;

TEST(Pdp1Checksum, MatchesTheModel) {
    uint16_t done = 0;
    const vt::Pdp1Emitter e = build(&done);
    ASSERT_TRUE(e.complete());
    const ModelResult want = model(e, done);
    ASSERT_TRUE(want.ok);
    Pdp1Machine m;
    m.load_image(e);
    int64_t cycles = 0, steps = 0;
    while (m.pc() != done && steps < 2000000 && !pdp1_stopped()) {
        cycles += m.step();
        steps++;
    }
    EXPECT_EQ(core[SUM], want.sum);
    EXPECT_EQ(steps, want.instructions);
    EXPECT_EQ(cycles, want.cycles);
    EXPECT_NE(want.sum, 0u);
    EXPECT_GT(want.instructions, 3000);
}

TEST(Pdp1Checksum, TwoCpusKeepTheirRegistersApart) {
    uint16_t done = 0;
    const vt::Pdp1Emitter e = build(&done);
    const ModelResult want = model(e, done);
    Pdp1Machine m;
    m.load_image(e);
    // The second CPU starts with a flag and a sense switch of its own, which
    // change its skips: its sum differs, and neither disturbs the other.
    std::vector<uint32_t> mem_a(core, core + 4096), mem_b = mem_a;
    Pdp1State a{}, b{};
    m.cpu->get_context(&a);
    m.set(PDP1_SENSE1, 1);
    m.set(PDP1_FLAG2, 1);
    m.cpu->get_context(&b);
    for (int slice = 0; slice < 200000 && !(a.PC == done && b.PC == done); slice++) {
        const bool second = slice & 1;
        Pdp1State& s = second ? b : a;
        std::vector<uint32_t>& mem = second ? mem_b : mem_a;
        std::copy(mem.begin(), mem.end(), core);
        m.cpu->set_context(&s);
        m.run(97 + 13 * (slice & 3));
        m.cpu->get_context(&s);
        std::copy(core, core + 4096, mem.begin());
    }
    EXPECT_EQ(a.PC, done);
    EXPECT_EQ(b.PC, done);
    EXPECT_EQ(mem_a[SUM], want.sum);
    EXPECT_NE(mem_b[SUM], want.sum);
    EXPECT_EQ(b.sense[1], 1u);
    EXPECT_EQ(a.sense[5], 1u);
}

}  // namespace

namespace {

uint32_t cores[2][4096];
template <int C>
uint32_t own_r(uint32_t offset) {
    return cores[C][offset & 0xFFF];
}
template <int C>
void own_w(uint32_t offset, uint32_t data) {
    cores[C][offset & 0xFFF] = data & 0x3FFFF;
}

void quit(int32_t) { quit_requested = 1; }

TEST(Pdp1Checksum, TwoCpusOfOneMachineUnderTheCpuLoop) {
    uint16_t done = 0;
    const vt::Pdp1Emitter e = build(&done);
    const ModelResult want = model(e, done);
    static const ReadRange reads0[] = {{0x0000, 0x0FFF, own_r<0>}, {}};
    static const WriteRange writes0[] = {{0x0000, 0x0FFF, own_w<0>}, {}};
    static const ReadRange reads1[] = {{0x0000, 0x0FFF, own_r<1>}, {}};
    static const WriteRange writes1[] = {{0x0000, 0x0FFF, own_w<1>}, {}};
    vt::LoopMachine loop("pdp1pair");
    // Different clocks and many slices a frame, so that the two interleave
    // often; a shared register would derail both programs.
    const int32_t clocks[2] = {200000, 150000};
    for (int c = 0; c < 2; c++) {
        loop.desc.cpu[c].cpu_type = CPU_PDP1;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = c ? reads1 : reads0;
        loop.desc.cpu[c].write_map = c ? writes1 : writes0;
        std::copy(e.image().begin(), e.image().end(), cores[c]);
        ASSERT_EQ(memory_region_create(c, 0x1000), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
    }
    loop.desc.cpu_slices_per_frame = 40;
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    timer_arm_once(double(want.cycles) / clocks[1] + 2.0 / 60, 0, quit);
    run_cpu_loop();
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        EXPECT_EQ(cores[c][SUM], want.sum);
    }
}

}  // namespace
