// Graphics region interleaving: the two-way and four-way word shuffles and
// the regions they refuse.
#include "boardvideo/konami_romjoin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"

namespace konami_romjoin_test {

namespace {

// Runs the region joins on words that carry their own index and compares the order left behind.
// The fixture fills one region, a test joins it in place, and the indices are read back as a list.
// Refused regions are compared byte for byte with a copy instead. The region is global, so each
// case frees it before the next is made.
constexpr int REGION = 2;

class RomJoin : public ::testing::Test {
protected:
    void TearDown() override { memory_region_free_all(); }
    // A region of n words holding 0, 1, 2, ... (word k = bytes k, 0x80 + k).
    static void make(int n_bytes) {
        ASSERT_EQ(memory_region_create(REGION, n_bytes), 0);
        uint8_t* b = memory_region_base(REGION);
        // Word 5 becomes bytes 0x05, 0x85, so swapped bytes show up as well as misplaced words.
        for (int i = 0; i < n_bytes; i++) b[i] = static_cast<uint8_t>(i % 2 ? 0x80 + i / 2 : i / 2);
    }
    static std::vector<int> words() {
        const uint8_t* b = memory_region_base(REGION);
        std::vector<int> out;
        for (int i = 0; i + 1 < memory_region_size(REGION); i += 2) {
            EXPECT_EQ(b[i + 1], 0x80 + b[i]) << "bytes inside a word keep their order";
            out.push_back(b[i]);
        }
        return out;
    }
};

TEST_F(RomJoin, ShufflesWordsOfTwoAndFourRoms) {
    struct Case {
        int words;
        bool four;
        std::vector<int> want;
    };
    // The result takes one word from each half or quarter in turn: of 8 words in two halves, 0 is
    // followed by 4, then 1 by 5. Two words are already in order, yet the call must still succeed.
    const Case cases[] = {
        {2, false, {0, 1}},
        {4, false, {0, 2, 1, 3}},
        {8, false, {0, 4, 1, 5, 2, 6, 3, 7}},
        {16, true, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}},
    };
    for (const Case& c : cases) {
        make(c.words * 2);
        EXPECT_TRUE(c.four ? rom_region_join_4(REGION) : rom_region_join_2(REGION));
        EXPECT_EQ(words(), c.want) << c.words;
        memory_region_free_all();
    }
}

TEST_F(RomJoin, RefusesMissingAndNonPowerOfTwoRegionsLeavingThemUntouched) {
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_FALSE(rom_region_join_2(REGION));
    EXPECT_EQ(errorlog_captured().size(), 1u);
    // Twelve words divide evenly by four, so refusing them shows that a multiple of four is not
    // enough.
    for (int bytes : {24, 2, 7}) {  // 12 words, 1 word, an odd length
        make(bytes);
        std::vector<uint8_t> before(memory_region_base(REGION), memory_region_base(REGION) + bytes);
        errorlog_clear_captured();
        EXPECT_FALSE(rom_region_join_4(REGION)) << bytes;
        EXPECT_EQ(errorlog_captured().size(), 1u);
        EXPECT_EQ(std::memcmp(before.data(), memory_region_base(REGION), bytes), 0);
        memory_region_free_all();
    }
    errorlog_capture(false);
}

}  // namespace

}  // namespace konami_romjoin_test
