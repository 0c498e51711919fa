// The 4-bit NVRAM's addressing: which store byte and half a window offset
// reaches, the fresh store, and a window larger than the store repeating it.
#include <gtest/gtest.h>

#include "boardlogic/nibble_nvram.h"

namespace {

TEST(NibbleNvram, OffsetsReachTheirByteAndHalf) {
    struct Case {
        uint32_t offset;
        int byte;
        int shift;
    };
    for (const Case c : {Case{0, 3, 0}, Case{2, 3, 4}, Case{12, 0, 0}, Case{14, 0, 4}, Case{16, 7, 0},
                         Case{18, 7, 4}, Case{0x1FE, 124, 4}}) {
        SCOPED_TRACE(c.offset);
        nibble_nvram_reset_for_tests();
        EXPECT_EQ(nibble_nvram_r(c.offset), 0xFu) << "a fresh store reads 0xF";
        nibble_nvram_w(c.offset, 0xFFF6);  // only the low four bits are kept
        EXPECT_EQ(nibble_nvram_r(c.offset), 6u);
        EXPECT_EQ(nibble_nvram_store()[c.byte], uint8_t(0xFF & ~(0x9 << c.shift)));
        EXPECT_EQ(nibble_nvram_r(c.offset ^ 2), 0xFu) << "the other half is untouched";
    }
}

TEST(NibbleNvram, ALargerWindowRepeatsTheStore) {
    nibble_nvram_reset_for_tests();
    nibble_nvram_w(0, 0x3);
    EXPECT_EQ(nibble_nvram_r(0x200), 3u);
    nibble_nvram_w(0xE12, 0x9);  // Aztarac's 4 KB window
    EXPECT_EQ(nibble_nvram_r(0x12), 9u);
}

}  // namespace
