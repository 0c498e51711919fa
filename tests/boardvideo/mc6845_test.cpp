// The MC6845 register file: field widths, the 14-bit addresses split over
// register pairs, the register-12 bit-6 flag and indexes past the file.
#include <gtest/gtest.h>

#include "boardvideo/mc6845.h"

namespace {

void put(uint32_t index, uint32_t value) {
    MC6845_register_index_w(0, index);
    MC6845_register_value_w(0, value);
}
uint32_t get(uint32_t index) {
    MC6845_register_index_w(0, index);
    return MC6845_register_value_r(0);
}

class Mc6845 : public ::testing::Test {
protected:
    void SetUp() override { MC6845_reset_for_test(); }
};

TEST_F(Mc6845, RegistersKeepTheirFieldWidths) {
    const uint32_t masks[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x1F, 0x7F, 0x7F, 0xFF, 0x1F, 0x7F, 0x1F};
    for (uint32_t r = 0; r < 12; r++) {
        put(r, 0xFF);
        EXPECT_EQ(get(r), masks[r]) << r;
    }
    put(0x25, 0x03);  // the latch takes bits 0-4: register 5
    EXPECT_EQ(mc6845.reg[5], 0x03u);
    EXPECT_EQ(mc6845.index, 5u);
}

TEST_F(Mc6845, AddressPairsHoldFourteenBits) {
    put(12, 0x3F);
    put(13, 0x80);
    EXPECT_EQ(mc6845.start_address, 0x3F80u);
    EXPECT_EQ(get(12), 0x3Fu);
    EXPECT_EQ(get(13), 0x80u);
    EXPECT_EQ(mc6845.reg12_bit6, 0u);
    put(12, 0xC1);  // high part 0x01, bit 6 flagged, low part kept
    EXPECT_EQ(mc6845.start_address, 0x0180u);
    EXPECT_EQ(mc6845.reg12_bit6, 0x40u);
    EXPECT_EQ(get(12), 0x01u);

    put(15, 0x22);  // low part first: kept by the high write
    put(14, 0xFF);
    EXPECT_EQ(mc6845.cursor_address, 0x3F22u);
    put(17, 0x55);
    put(16, 0x12);
    EXPECT_EQ(get(16), 0x12u);
    EXPECT_EQ(get(17), 0x55u);
    EXPECT_EQ(mc6845.reg12_bit6, 0x40u);  // only register 12 changes the flag
}

TEST_F(Mc6845, IndexesPastTheFileChangeNothingAndReadZero) {
    put(4, 0x11);
    MC6845_register_index_w(0, 0x14);  // index 20
    MC6845_register_value_w(0, 0xAA);
    MC6845_register_value_w(0, 0xBB);
    EXPECT_EQ(MC6845_register_value_r(0), 0u);
    EXPECT_EQ(mc6845.index, 20u);  // the latch keeps its index
    const Mc6845Registers& r = mc6845;
    for (uint32_t i = 0; i < 12; i++) EXPECT_EQ(r.reg[i], i == 4 ? 0x11u : 0u) << i;
    EXPECT_EQ(r.start_address | r.cursor_address | r.lightpen_address, 0u);
}

}  // namespace
