// The checksum program against the model written from the user's manual:
// the folded sum, the log it folds and the instruction count (one cycle
// each), run in one-instruction slices; and two CPUs run side by side in
// slices with their contexts swapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "adsp2100_machine.h"
#include "support/adsp2100_checksum.h"

using namespace adsptest;

namespace {

using namespace vt::adspsum;

void load(AdspMachine& m, const Program& p) {
    m.load_image(p.e);
    const std::vector<uint16_t> d = initial_data();
    for (size_t i = 0; i < d.size(); i++) m.set_dm(uint32_t(i), d[i]);
    m.cpu->reset(nullptr);
}

// Ends an IDLE with IRQ1, as the program expects.
void wake(AdspMachine& m) {
    Adsp2100Context c{};
    m.cpu->get_context(&c);
    if (!c.idle) return;
    m.cpu->set_irq_line(1, 1);
    m.cpu->set_irq_line(1, 0);
}

uint64_t sum_of(const AdspMachine& m) {
    return uint64_t(m.reg(ADSP2100_AR)) << 48 | uint64_t(m.reg(ADSP2100_MR2)) << 32 |
           uint64_t(m.reg(ADSP2100_MR1)) << 16 | m.reg(ADSP2100_MR0);
}

TEST(Adsp2100Checksum, MatchesTheModel) {
    const Program p = build();
    ASSERT_TRUE(p.e.complete());
    Model model(p.e.image(), initial_data());
    const ModelResult want = model.run(p.done);
    ASSERT_TRUE(want.ok);
    EXPECT_GT(want.to_idle, 0);
    AdspMachine m;
    load(m, p);
    int64_t cycles = 0, steps = 0;
    while (m.reg(ADSP2100_PC) != p.done && steps < 1000000) {
        cycles += m.step();
        steps++;
        wake(m);
    }
    // The log first, so that a difference shows where it starts.
    int first_difference = -1;
    for (int i = 0; i < p.log_words && first_difference < 0; i++)
        if (m.dm(LOG + i) != model.dm(LOG + i)) first_difference = i;
    EXPECT_EQ(first_difference, -1);
    EXPECT_EQ(sum_of(m), want.sum());
    EXPECT_EQ(steps, want.instructions);
    EXPECT_EQ(cycles, want.instructions);
    EXPECT_GT(p.log_words, 1000);
    EXPECT_NE(want.sum(), 0u);
    EXPECT_EQ(m.reg(ADSP2100_SSTAT) & 0x02, 0x02u);  // the recursion overflowed the PC stack
    EXPECT_EQ(m.reg(ADSP2100_AX1), 0x4242u);          // IRQ1 ended the IDLE
}

TEST(Adsp2100Checksum, TwoCpusKeepTheirRegistersApart) {
    const Program p = build();
    const ModelResult want = model(p);
    AdspMachine m;
    load(m, p);
    // Two CPUs at different points of the program in every slice, each with
    // its own data memory: any register, stack or bank state leaking through
    // the swap would change a sum.
    Adsp2100Context a{}, b{};
    m.cpu->get_context(&a);
    m.cpu->get_context(&b);
    std::vector<uint8_t> dm_a(m.ram, m.ram + 0x8000), dm_b = dm_a;
    for (int slice = 0; slice < 100000 && !(a.pc == p.done && b.pc == p.done); slice++) {
        const bool second = slice & 1;
        Adsp2100Context& s = second ? b : a;
        std::vector<uint8_t>& dm = second ? dm_b : dm_a;
        std::copy(dm.begin(), dm.end(), m.ram);
        m.cpu->set_context(&s);
        m.run(31 + 17 * (slice & 3));
        wake(m);
        m.cpu->get_context(&s);
        std::copy(m.ram, m.ram + 0x8000, dm.begin());
    }
    ASSERT_EQ(a.pc, p.done);
    ASSERT_EQ(b.pc, p.done);
    for (const Adsp2100Context* c : {&a, &b}) {
        const uint16_t* r = c->bank[0].r;
        const uint64_t sum = uint64_t(r[ADSP_AR]) << 48 | uint64_t(r[ADSP_MR2]) << 32 | uint64_t(r[ADSP_MR1]) << 16 |
                             r[ADSP_MR0];
        EXPECT_EQ(sum, want.sum());
    }
    EXPECT_EQ(dm_a, dm_b);
}

}  // namespace
