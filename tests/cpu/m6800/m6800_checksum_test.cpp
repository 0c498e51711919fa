// The checksum program on an M6800, an M6803 and an HD63701 row against the
// reference model of the data sheets: the same checksum in RAM and the same
// cycle total.
#include <gtest/gtest.h>

#include "cpu/m6800/m6800.h"
#include "m6800_machine.h"
#include "m6800_model.h"
#include "support/m6800_checksum.h"

using m6800test::M6800Machine;

namespace {

struct Row {
    uint32_t type;
    m6800model::Chip chip;
};

TEST(M6800Checksum, MatchesTheDataSheetModel) {
    using L = vt::M6800ChecksumLayout;
    for (Row row : {Row{CPU_M6800, m6800model::Chip::MC6800}, Row{CPU_M6803, m6800model::Chip::MC6801},
                    Row{CPU_HD63701, m6800model::Chip::HD6301}}) {
        SCOPED_TRACE(row.type);
        vt::M6800Emitter e(L::ORIGIN);
        vt::build_m6800_checksum(e, row.type != CPU_M6800);
        ASSERT_TRUE(e.complete());

        m6800model::Model model(row.chip);
        e.copy_to(model.mem.data());
        model.run(L::ORIGIN, L::STOP, 100000000);
        ASSERT_EQ(model.error, "");
        ASSERT_TRUE(model.stopped);

        M6800Machine m(row.type, row.type != CPU_M6800);
        e.copy_to(m.ram);
        m.cpu->set_pc(L::ORIGIN);
        int64_t cycles = 0;
        while (m6800test::stops == 0 && cycles < int64_t(model.cycles) * 2) cycles += m.run(100000);
        ASSERT_EQ(m6800test::stops, 1);
        cycles -= m6800test::left_at_stop;

        EXPECT_EQ(m.ram[L::SUM1], model.mem[L::SUM1]);
        EXPECT_EQ(m.ram[L::SUM2], model.mem[L::SUM2]);
        EXPECT_EQ(cycles, int64_t(model.cycles));
        EXPECT_EQ(m.ram[L::VA], 0) << "every a was run";
    }
}

}  // namespace
