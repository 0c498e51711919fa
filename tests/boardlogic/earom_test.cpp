// The EAROM's latch, control and data registers.
#include <gtest/gtest.h>

#include "boardlogic/earom.h"

namespace {

class Earom : public ::testing::Test {
protected:
    void SetUp() override { earom_reset_for_tests(); }
    // The cell's value as a game reads it: latch, read command, data read.
    static uint32_t read_cell(uint32_t address) {
        earom_latch_w(address, 0x00);
        earom_control_w(0, 0x01);
        return earom_data_r(0);
    }
};

TEST_F(Earom, OnlyAControlWithBitsTwoAndThreeStores) {
    struct Case {
        uint32_t control;
        bool stores;
    };
    for (const Case c : {Case{0x00, false}, Case{0x04, false}, Case{0x08, false}, Case{0x02, false},
                         Case{0xF3, false}, Case{0x0C, true}, Case{0xFC, true}}) {
        SCOPED_TRACE(c.control);
        earom_reset_for_tests();
        earom_latch_w(0x12, 0xA5);
        EXPECT_EQ(earom_contents()[0x12], 0) << "the latch alone stores nothing";
        earom_control_w(0, c.control);
        EXPECT_EQ(earom_contents()[0x12], c.stores ? 0xA5 : 0x00);
    }
}

TEST_F(Earom, ReadsCellsAndKeepsTheLastLatchedValue) {
    earom_latch_w(63, 0x3C);
    earom_control_w(0, 0x0C);
    earom_latch_w(5, 0x77);
    EXPECT_EQ(earom_data_r(0), 0x77u) << "no read command: the value written to the latch";
    EXPECT_EQ(read_cell(63), 0x3Cu);
    EXPECT_EQ(earom_data_r(0), 0x3Cu) << "the last cell read stays";
    // Read and write back in one control value: unchanged.
    earom_latch_w(63, 0x99);
    earom_control_w(0, 0x0D);
    EXPECT_EQ(earom_contents()[63], 0x3C);
    EXPECT_EQ(earom_data_r(0), 0x3Cu);
}

TEST_F(Earom, TheLatchAddressStaysInsideTheDevice) {
    earom_latch_w(0x40 + 7, 0x11);  // a wider window folds onto the 64 cells
    earom_control_w(0, 0x0C);
    EXPECT_EQ(earom_contents()[7], 0x11);
}

}  // namespace
