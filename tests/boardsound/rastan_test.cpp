// The Rastan-family sound link's protocol on both sides: nibble transfers,
// the status byte, the NMI bookkeeping and accesses outside a transfer.
#include <gtest/gtest.h>

#include <string>

#include "boardsound/rastan.h"
#include "core/errorlog.h"
#include "core/timer.h"

namespace {

class RastanLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        rastan_link_reset_for_test();
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override { errorlog_capture(false); }
    bool logged(const std::string& start) {
        for (const auto& l : errorlog_captured())
            if (l.rfind(start, 0) == 0) return true;
        return false;
    }
};

TEST_F(RastanLinkTest, CommandTravelsAsTwoNibblesAndArmsOneNmi) {
    rastan_link_slave_mode_w(0, 0x02);  // data mode, NMI enabled
    rastan_link_main_word_w(0, 0xF8);   // bits above bit 2 ignored: data mode
    rastan_link_main_word_w(2, 0x35);   // only the low nibble travels
    rastan_link_main_word_w(2, 0xFA);
    EXPECT_EQ(rastan_link.to_sound, 0xA5);
    EXPECT_EQ(rastan_link.status, 0x01);
    EXPECT_EQ(rastan_link.nmi_pending, 1);
    EXPECT_EQ(rastan_link_slave_data_r(0), 0x05u);
    EXPECT_EQ(rastan_link.nmi_pending, 0);  // taken at the first access, once
    EXPECT_EQ(rastan_link_slave_data_r(0), 0x0Au);
    EXPECT_EQ(rastan_link.status, 0x00);
    EXPECT_FALSE(logged("Slave unexpected receiving!"));
    EXPECT_EQ(rastan_link_slave_data_r(0), 0x0Au);  // a third read repeats the last
    EXPECT_TRUE(logged("Slave unexpected receiving!"));

    // NMI disabled: the command waits without an NMI being taken.
    rastan_link_slave_mode_w(0, 0x01);
    rastan_link_main_mode_w(0, 0);
    rastan_link_main_data_w(0, 1);
    rastan_link_main_data_w(0, 2);
    rastan_link_slave_data_r(0);
    EXPECT_EQ(rastan_link.nmi_pending, 1);
}

TEST_F(RastanLinkTest, ReplyAndStatusPolls) {
    rastan_link_slave_mode_w(0, 0x00);
    rastan_link_slave_data_w(0, 0x0C);
    rastan_link_slave_data_w(0, 0x03);
    EXPECT_EQ(rastan_link.to_main, 0x3C);
    rastan_link_main_mode_w(0, 0x04);  // status poll
    EXPECT_EQ(rastan_link_main_word_r(2), 0x04u);
    EXPECT_EQ(rastan_link_main_word_r(0), 0u);
    rastan_link_slave_mode_w(0, 0x04);
    EXPECT_EQ(rastan_link_slave_data_r(0), 0x04u);
    rastan_link_main_mode_w(0, 0x00);
    EXPECT_EQ(rastan_link_main_data_r(0), 0x0Cu);
    EXPECT_EQ(rastan_link.status, 0x00);  // each data read clears bit 2
    EXPECT_EQ(rastan_link_main_data_r(0), 0x03u);
    EXPECT_EQ(rastan_link_main_data_r(0), 0x03u);  // count runs negative
    rastan_link_main_data_w(0, 0x07);              // changes nothing
    EXPECT_EQ(rastan_link.status & 0x01, 0);
}

TEST_F(RastanLinkTest, AccessesOutsideATransferAreLogged) {
    rastan_link_main_data_w(0, 0x05);
    EXPECT_TRUE(logged("Main unexpected transmission!"));
    EXPECT_EQ(rastan_link.to_sound, 0);
    rastan_link_slave_data_w(0, 0x05);
    EXPECT_TRUE(logged("Slave unexpected transmission!"));
    rastan_link_slave_mode_w(0, 0x00);
    rastan_link_slave_mode_w(0, 0x03);  // mid-transfer; int mode 3
    EXPECT_TRUE(logged("Slave mode changed while expecting to transmit!"));
    EXPECT_TRUE(logged("Int mode = 3!"));
    EXPECT_EQ(rastan_link.slave_count, 2);
}

}  // namespace
