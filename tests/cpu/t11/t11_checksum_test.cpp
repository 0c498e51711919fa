// The checksum program against its handbook model, on one context and on two
// T-11 contexts in alternating slices.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/t11_checksum.h"
#include "t11_machine.h"

using namespace t11test;
using vt::opd;

namespace {

using namespace vt::t11sum;

void load(T11Machine& m, const vt::T11Emitter& e) { copy_to(m.ram, e); }

TEST(T11Checksum, MatchesTheModel) {
    uint16_t done = 0;
    vt::T11Emitter e = build(&done);
    ASSERT_TRUE(e.complete());
    ModelResult want = model();
    T11Machine m;
    load(m, e);
    m.cpu->set_pc(ORIGIN);
    int64_t cycles = 0, steps = 0;
    while (m.reg(T11_PC) != done && steps < 100000) {
        cycles += m.run(1);
        steps++;
    }
    EXPECT_EQ(m.word(0x0400), want.sum);
    EXPECT_EQ(steps, want.instructions);
    EXPECT_EQ(cycles, want.instructions * T11_INSTRUCTION_CYCLES);
}

TEST(T11Checksum, TwoContextsInAlternatingSlices) {
    uint16_t done = 0;
    vt::T11Emitter e = build(&done);
    const uint16_t want = model().sum;
    T11Machine m;
    load(m, e);
    T11State a{}, b{};
    m.cpu->set_pc(ORIGIN);
    m.cpu->get_context(&a);
    m.cpu->set_sp(0x0500);
    m.cpu->get_context(&b);
    for (int slice = 0; slice < 4000; slice++) {
        T11State& s = (slice & 1) ? b : a;
        m.cpu->set_context(&s);
        m.run(1000 + 7 * (slice & 3));
        m.cpu->get_context(&s);
        if (a.reg[7] == done && b.reg[7] == done) break;
    }
    EXPECT_EQ(a.reg[7], done);
    EXPECT_EQ(b.reg[7], done);
    EXPECT_EQ(m.word(0x0400), want);
    EXPECT_EQ(m.word(0x0500), want);
}

}  // namespace
