// The decode table: rows, defaults, the rotate-by-two rows and building once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu/z8000/z8000tables.h"
#include "z8000_machine.h"

namespace {

TEST(Z8000Table, RowsOverlapNowhereAndLeaveTheDocumentedDefaults) {
    std::vector<int> covered(65536, 0);
    for (const Z8000OpcodeRow& row : z8000_rows) {
        ASSERT_TRUE(row.step == 1 || row.step == 16) << std::hex << row.first;
        ASSERT_GE(row.words, 1u);
        ASSERT_LE(row.words, 3u);
        for (uint32_t w = row.first; w <= row.last; w += row.step) covered[w]++;
    }
    int defaults = 0, below = 0;
    for (uint32_t w = 0; w < 65536; w++) {
        EXPECT_LE(covered[w], 1) << "word " << std::hex << w << " covered twice";
        if (!covered[w]) {
            defaults++;
            if (w < 0x5000) below++;
        }
    }
    EXPECT_EQ(defaults, 5672);
    EXPECT_EQ(below, 2154);
}

TEST(Z8000Table, EntriesAfterReset) {
    z8ktest::Z8000Machine m;
    m.reset(0x4000, 0x0100);
    const Z8000OpcodeEntry* t = z8000_decode_table();
    ASSERT_NE(t, nullptr);
    struct Case {
        uint16_t w1;
        const char* format;
        uint32_t words, cycles;
    };
    const Case cases[] = {
        {0x0C00, ".word   %#w0", 1, 4}, {0x3600, "bpt", 1, 2}, {0x3601, "rsvd36", 1, 10},
        {0x4E11, "ldb     %a1(%rw2),%rb3", 2, 12}, {0x4EF1, ".word   %#w0", 1, 4},
        {0xB302, "rl      %rw2,%?3", 1, 6}, {0xF07F, "dbjnz   %rb1,%d0", 1, 11}, {0xFF80, "djnz    %rw1,%d0", 1, 11},
        {0x5C01, "ldm     %rw5,%a2,n", 3, 14},
        // Bytes take the time of words; a store's indexed form is one
        // cycle slower than its direct form.
        {0x0C15, "ldb     @%rw2,%#b3", 2, 11}, {0x3A04, "%R %rb2,%#w1", 2, 12}, {0x3A05, "%R %rb2,%#w1", 2, 12},
        {0x6E10, "ldb     %a1(%rw2),%rb3", 2, 12}, {0xB208, "rlcb    %rb2,%?3", 1, 6},
        {0xB20E, "rrcb    %rb2,%?3", 1, 6}, {0x5D00, "ldl     %a1,%rl3", 2, 14},
        {0x5D10, "ldl     %a1(%rw2),%rl3", 2, 15},
        // Block compare and load rows charge their one-element time.
        {0xBA11, "ldirb   @%rw6,@%rw2,rr", 2, 20}, {0xBB10, "cpi     %rw6,@%rw2,rr,%c7", 2, 20},
        {0xBA16, "cpsirb  @%rw6,@%rw2,rr,%c7", 2, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w1);
        EXPECT_EQ(std::string(t[c.w1].format), c.format);
        EXPECT_EQ(t[c.w1].words, c.words);
        EXPECT_EQ(t[c.w1].cycles, c.cycles);
    }
    EXPECT_EQ(t[0x0C00].handler, z8000_invalid_opcode);
    // The rotate by two shares the rotate row's operation.
    EXPECT_EQ(t[0xB302].handler, t[0xB300].handler);
    EXPECT_EQ(t[0x7A00].handler, z8k::halt);
}

TEST(Z8000Table, ASecondResetDoesNotRebuild) {
    z8ktest::Z8000Machine m;
    m.reset(0x4000, 0x0100);
    uint32_t builds = z8000_table_builds();
    m.cpu->exit();
    m.reset(0x4000, 0x0100);
    EXPECT_EQ(z8000_table_builds(), builds);
    EXPECT_EQ(builds, 1u);
}

TEST(Z8000Table, ByteFlagTable) {
    z8ktest::Z8000Machine m;
    m.reset(0x4000, 0x0100);
    // P/V is the parity flag: set when the byte has an even number of 1 bits.
    EXPECT_EQ(z8000_zsp_table[0x00], Z8000_F_Z | Z8000_F_V);
    EXPECT_EQ(z8000_zsp_table[0x01], 0);
    EXPECT_EQ(z8000_zsp_table[0x03], Z8000_F_V);
    EXPECT_EQ(z8000_zsp_table[0x80], Z8000_F_S);
    EXPECT_EQ(z8000_zsp_table[0xFF], Z8000_F_S | Z8000_F_V);
}

}  // namespace
