// The checksum program on an M68705 row against the reference model of the
// data sheet: the same checksum in RAM and the same cycle total.
#include <gtest/gtest.h>

#include "cpu/m6805/m6805.h"
#include "m6805_machine.h"
#include "m6805_model.h"
#include "support/m6805_checksum.h"

using m6805test::M6805Machine;

namespace {

// Both sides run the same emitted image, each in its own memory. The model goes first because its
// cycle total also limits how long the core may run.
TEST(M6805Checksum, MatchesTheDataSheetModel) {
    using L = vt::M6805ChecksumLayout;
    vt::M6805Emitter e(L::ORIGIN, 0x800);
    vt::build_m6805_checksum(e);
    ASSERT_TRUE(e.complete());
    EXPECT_FALSE(e.used(0x7F9)) << "program and vectors apart";

    m6805model::Model model;
    e.copy_to(model.mem.data());
    model.stop = L::STOP;
    model.run(100000000);
    ASSERT_EQ(model.error, "");
    ASSERT_TRUE(model.stopped);

    M6805Machine m(CPU_M68705);
    e.copy_to(m.ram);
    // The constructor's reset used its own vector, so the core is reset again now that the image
    // is in RAM.
    m.cpu->reset(nullptr);
    opcode_base_update_a16(m.cpu->get_pc());
    int64_t cycles = 0;
    while (m6805test::stops == 0 && cycles < int64_t(model.cycles) * 2) cycles += m.run(100000);
    ASSERT_EQ(m6805test::stops, 1);
    // The stop handler zeroes the slice's counter, so cycles not executed were counted as run.
    cycles -= m6805test::left_at_stop;

    EXPECT_EQ(m.ram[L::SUM1], model.mem[L::SUM1]);
    EXPECT_EQ(m.ram[L::SUM2], model.mem[L::SUM2]);
    EXPECT_EQ(cycles, int64_t(model.cycles));
    EXPECT_EQ(m.ram[L::VA], 0) << "every a was run";
    // Two zero sums would also match, so equality alone proves little.
    EXPECT_NE(model.mem[L::SUM1] | model.mem[L::SUM2] << 8, 0);
    std::printf("checksum %02X%02X, %llu instructions, %llu cycles, program ends at 0x%03X\n", model.mem[L::SUM2],
                model.mem[L::SUM1], (unsigned long long)model.instructions, (unsigned long long)model.cycles,
                unsigned(e.address_of("btab") + 16));
}

}  // namespace
