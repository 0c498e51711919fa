// The checksum program against the model written from the handbook: the
// sum and the cycle total, run in one-instruction slices, and two CPUs run
// side by side in slices with their contexts and memories swapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "pdp1_machine.h"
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
