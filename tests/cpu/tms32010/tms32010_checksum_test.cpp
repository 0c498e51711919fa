// The checksum program against the model written from the user's guide: the
// sum and the cycle total, run in one-instruction slices and in long slices
// on two contexts in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/tms32010_checksum.h"
#include "tms32010_machine.h"

using namespace c10test;

namespace {

using namespace vt::c10sum;

void load(C10Machine& m, const vt::Tms32010Emitter& e) {
    m.load_image(e);
    const std::vector<uint16_t> d = initial_data();
    for (size_t i = 0; i < d.size(); i++) m.set_data(uint32_t(i), d[i]);
}

uint32_t sum_of(const C10Machine& m) { return uint32_t(m.data(SUMH)) << 16 | m.data(SUML); }

TEST(Tms32010Checksum, MatchesTheModel) {
    uint16_t done = 0;
    const vt::Tms32010Emitter e = build(&done);
    ASSERT_TRUE(e.complete());
    const ModelResult want = model(e, done);
    ASSERT_TRUE(want.ok);
    C10Machine m;
    load(m, e);
    int64_t cycles = 0, steps = 0;
    while (m.reg(TMS32010_PC) != done && steps < 200000) {
        cycles += m.step();
        steps++;
    }
    EXPECT_EQ(sum_of(m), want.sum);
    EXPECT_EQ(steps, want.instructions);
    EXPECT_EQ(cycles, want.cycles);
    EXPECT_NE(want.sum, 0u);
    EXPECT_GT(want.instructions, 2000);
}

TEST(Tms32010Checksum, TwoContextsInAlternatingSlices) {
    uint16_t done = 0;
    const vt::Tms32010Emitter e = build(&done);
    const ModelResult want = model(e, done);
    C10Machine m;
    load(m, e);
    // Two processors, each with its own data memory, swapped in turn with
    // their contexts; the second starts with T, P and AR values of its own.
    std::vector<uint8_t> ram_a(m.ram + 0x8000, m.ram + 0x8200), ram_b = ram_a;
    Tms32010Context a{}, b{};
    m.cpu->get_context(&a);
    m.set(TMS32010_TREG, 0x1234);
    m.set(TMS32010_AR1, 0x0177);
    m.cpu->get_context(&b);
    for (int slice = 0; slice < 20000 && !(a.pc == done && b.pc == done); slice++) {
        const bool second = slice & 1;
        Tms32010Context& s = second ? b : a;
        std::vector<uint8_t>& r = second ? ram_b : ram_a;
        std::copy(r.begin(), r.end(), m.ram + 0x8000);
        m.cpu->set_context(&s);
        m.run(97 + 13 * (slice & 3));
        m.cpu->get_context(&s);
        std::copy(m.ram + 0x8000, m.ram + 0x8200, r.begin());
    }
    EXPECT_EQ(a.pc, done);
    EXPECT_EQ(b.pc, done);
    EXPECT_EQ(uint32_t(ram_a[2 * SUMH] << 24 | ram_a[2 * SUMH + 1] << 16 | ram_a[2 * SUML] << 8 | ram_a[2 * SUML + 1]),
              want.sum);
    EXPECT_EQ(ram_a, ram_b);
}

}  // namespace
