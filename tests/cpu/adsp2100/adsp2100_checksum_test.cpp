// The checksum program against the model written from the user's manual:
// the folded sum, the log it folds and the instruction count (one cycle
// each), run in one-instruction slices; and two CPUs run side by side, by
// hand with their contexts swapped and as two CPUs of one machine under the
// CPU loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "adsp2100_machine.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/timer.h"
#include "support/loop_machine.h"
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

namespace {

void quit(int32_t) { quit_requested = 1; }
void pulse_irq1(int32_t) {
    drive_irq_line(0, 1, LINE_PULSE);
    drive_irq_line(1, 1, LINE_PULSE);
}

TEST(Adsp2100Checksum, TwoCpusOfOneMachineUnderTheCpuLoop) {
    const Program p = build();
    const ModelResult want = model(p);
    static const ReadRange reads[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
    static const WriteRange writes[] = {{0x0000, 0x7FFF, MAP_RAM}, {}};
    vt::LoopMachine loop("adsp2100pair");
    // Different clocks and many slices a frame; IRQ1 pulses end the IDLEs.
    const int32_t clocks[2] = {8000000, 6000000};
    for (int c = 0; c < 2; c++) {
        loop.desc.cpu[c].cpu_type = CPU_ADSP2100;
        loop.desc.cpu[c].clock = clocks[c];
        loop.desc.cpu[c].read_map = reads;
        loop.desc.cpu[c].write_map = writes;
    }
    loop.desc.cpu_slices_per_frame = 40;
    const std::vector<uint16_t> d = initial_data();
    for (int c = 0; c < 2; c++) {
        ASSERT_EQ(memory_region_create(c, int32_t(ADSP2100_REGION_BYTES)), 0);
        Machine->memory_region_type[c] = c == 0 ? MEMREGION_CPU1 : MEMREGION_CPU2;
        uint8_t* ram = memory_region_base(c);
        std::memset(ram, 0, ADSP2100_REGION_BYTES);
        for (size_t i = 0; i < d.size(); i++) {
            ram[2 * i] = uint8_t(d[i]);
            ram[2 * i + 1] = uint8_t(d[i] >> 8);
        }
        for (uint32_t a = 0; a < 0x4000; a++) {
            const uint32_t w = p.e.image()[a];
            ram[0x10000 + 4 * a] = uint8_t(w);
            ram[0x10001 + 4 * a] = uint8_t(w >> 8);
            ram[0x10002 + 4 * a] = uint8_t(w >> 16);
        }
    }
    ASSERT_NE(memory_system_init(), 0);
    cpu_interface_init();
    timer_arm_repeating(1.0 / 600, 0, pulse_irq1);
    timer_arm_once(4.5 / 60, 0, quit);
    run_cpu_loop();
    Model reference(p.e.image(), d);
    reference.run(p.done);
    for (int c = 0; c < 2; c++) {
        SCOPED_TRACE(c);
        const uint8_t* ram = memory_region_base(c);
        auto word = [&](uint32_t a) { return uint64_t(ram[2 * a] | ram[2 * a + 1] << 8); };
        EXPECT_EQ(word(SUMS) << 48 | word(SUMS + 1) << 32 | word(SUMS + 2) << 16 | word(SUMS + 3), want.sum());
        int first_difference = -1;
        for (int i = 0; i < p.log_words && first_difference < 0; i++) {
            const uint32_t a = LOG + uint32_t(i);
            if (uint16_t(ram[2 * a] | ram[2 * a + 1] << 8) != reference.dm(a)) first_difference = i;
        }
        EXPECT_EQ(first_difference, -1);
    }
}

}  // namespace
