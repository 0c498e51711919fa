// The Taito 8741 controllers driven through their host ports: a master and
// a slave joined by the serial link (the block moves on a zero-delay timer,
// fired here by a scheduling step with no CPU), and a port-mode chip.
#include <gtest/gtest.h>

#include "boardlogic/tait8741.h"
#include "core/timer.h"

namespace tait8741_test {

namespace {

uint32_t master_ports(uint32_t port) { return 0xA0 + port; }
uint32_t slave_ports(uint32_t port) { return 0xB0 + port; }
uint32_t input_ports(uint32_t port) { return 0xC0 + port; }

const Tait8741Interface link_and_port = {
    3, {TAIT8741_MASTER, TAIT8741_SLAVE, TAIT8741_PORT}, {1, 0, -1}, {master_ports, slave_ports, input_ports}};

void fire_timers() {
    int32_t cpu = 0, cycles = 0;
    timer_schedule_cpu(&cpu, &cycles);
}

class Tait8741 : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        ASSERT_EQ(tait8741_start(&link_and_port), 0);
    }
};

TEST_F(Tait8741, MasterAndSlaveSwapBlocks) {
    for (uint32_t b = 1; b <= 8; b++) tait8741_0_w(0, 0x10 + b);  // the eighth is dropped
    EXPECT_EQ(tait8741_chips[0].tx_index, 8);
    tait8741_1_w(0, 0x21);
    tait8741_0_w(1, 0x08);
    tait8741_1_w(1, 0x08);
    EXPECT_EQ(tait8741_0_r(1) & 0x04, 0x04u);  // transfer in progress
    fire_timers();
    EXPECT_EQ(tait8741_0_r(1) & 0x04, 0u);  // the master finishes once its block is sent
    // The slave left phase 1 because the master's block arrived.
    EXPECT_EQ(tait8741_1_r(1) & 0x04, 0u);
    EXPECT_EQ(tait8741_chips[0].tx_index, 1);  // back to 1 after each transfer
    EXPECT_EQ(tait8741_chips[1].tx_index, 1);

    // Block = port value 0, then the host bytes: the slave reads the master's.
    const uint8_t from_master[7] = {0xA0, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16};
    for (int i = 1; i <= 7; i++) {
        tait8741_1_w(1, static_cast<uint32_t>(i));
        EXPECT_EQ(tait8741_1_r(1) & 0x01, 0x01u);
        EXPECT_EQ(tait8741_1_r(1) & 0x01, 0x01u);  // a status read keeps bit 0
        EXPECT_EQ(tait8741_1_r(0), from_master[i - 1]) << i;
        EXPECT_EQ(tait8741_1_r(1) & 0x01, 0u);
    }
    tait8741_0_w(1, 0x02);
    EXPECT_EQ(tait8741_0_r(0), 0x21u);  // the slave's first host byte
}

TEST_F(Tait8741, SlaveWaitsForTheMastersNextBlock) {
    tait8741_0_w(1, 0x08);
    fire_timers();
    tait8741_0_r(1);
    tait8741_1_w(1, 0x08);  // clears the flag the master's block set
    fire_timers();
    EXPECT_EQ(tait8741_1_r(1) & 0x04, 0x04u);  // still waiting
    tait8741_1_w(1, 0x80);                     // ignored while waiting
    EXPECT_EQ(tait8741_1_r(1) & 0x01, 0u);
    tait8741_0_w(1, 0x08);
    fire_timers();
    EXPECT_EQ(tait8741_1_r(1) & 0x04, 0u);
}

TEST_F(Tait8741, SyncCommandGivesZeroAndFixedAnswers) {
    tait8741_0_w(1, 0x4A);
    EXPECT_EQ(tait8741_0_r(1), 0x01u);  // status: a byte waits
    EXPECT_EQ(tait8741_0_r(0), 0x00u);
    tait8741_0_w(1, 0x80);
    EXPECT_EQ(tait8741_0_r(0), 0x66u);
    tait8741_0_w(1, 0x81);
    EXPECT_EQ(tait8741_0_r(0), 0x48u);
    tait8741_2_w(1, 0x4A);  // no partner: nothing
    EXPECT_EQ(tait8741_2_r(1), 0x00u);
    tait8741_2_w(1, 0x08);  // no partner: only the port value is taken
    EXPECT_EQ(tait8741_chips[2].tx_buffer[0], 0xC0);
    EXPECT_EQ(tait8741_2_r(1), 0x00u);
}

TEST_F(Tait8741, PortModeReloadsTheSelectedPort) {
    tait8741_2_w(0, 3);
    EXPECT_EQ(tait8741_2_r(0), 0xC3u);
    EXPECT_EQ(tait8741_2_r(0), 0xC3u);  // reloaded at each read
    tait8741_2_w(0, 8);                 // out of range: ignored
    EXPECT_EQ(tait8741_2_r(0), 0xC3u);
    // A link chip switched to port mode starts at port 1.
    tait8741_0_w(1, 0x3F);
    tait8741_0_r(0);
    EXPECT_EQ(tait8741_0_r(0), 0xA1u);
}

TEST_F(Tait8741, ConfigurationsAreChecked) {
    Tait8741Interface five = link_and_port;
    five.chip_count = 5;
    EXPECT_EQ(tait8741_start(&five), 1);
    Tait8741Interface stray = link_and_port;
    stray.partner[0] = 3;  // not a configured chip
    EXPECT_EQ(tait8741_start(&stray), 1);
    EXPECT_EQ(tait8741_0_r(1), 0u);  // nothing configured answers 0
}

}  // namespace

}  // namespace tait8741_test
