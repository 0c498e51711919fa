// The Data East 8-bit microcontroller link on its own: command building,
// each game's answers, coins counted once per press and reported in BCD,
// with the coin inputs set directly.
#include <gtest/gtest.h>

#include <vector>

#include "boardlogic/dec8mcu.h"
#include "core/inptport.h"

namespace {

using Handler = void (*)(uint32_t, uint32_t);

void command(Handler h, int c) {
    h(0, uint32_t(c >> 8));
    h(1, uint32_t(c & 0xFF));
}

int answer() { return int(dec8_mcu_high_r(0) << 8 | dec8_mcu_low_r(0)); }

class Dec8Mcu : public ::testing::Test {
protected:
    void SetUp() override {
        dec8_mcu_reset_state();
        for (int p = 0; p < 5; p++) input_port_set_value(p, 0xFF);
    }
    // A press of the coin bits `mask` of `port`, each seen by one command.
    static void press(int port, uint16_t mask, Handler h, int c) {
        input_port_set_value(port, uint16_t(0xFF & ~mask));
        command(h, c);
        input_port_set_value(port, 0xFF);
    }
};

TEST_F(Dec8Mcu, GhostbAnswersAndOneCoinPerPress) {
    const int cases[][2] = {{0x00AA, 0x0655}, {0x021A, 0x06E5}, {0x021B, 0x06E4}, {0x1234, 0}};
    for (const auto& c : cases) {
        command(ghostb_mcu_w, c[0]);
        EXPECT_EQ(answer(), c[1]) << std::hex << c[0];
    }
    ghostb_coin_check();  // coins up: armed
    input_port_set_value(4, 0xF7);  // coin 1 held
    ghostb_coin_check();
    EXPECT_EQ(answer(), 0x8001);
    command(ghostb_mcu_w, 0x1234);
    ghostb_coin_check();  // still held: nothing new
    EXPECT_EQ(answer(), 0);
    input_port_set_value(4, 0xFF);
    ghostb_coin_check();
    input_port_set_value(4, 0xF0);  // all four together: coin 4's answer is found last
    ghostb_coin_check();
    EXPECT_EQ(answer(), 0x1001);
}

TEST_F(Dec8Mcu, GondoCoinsAndCredits) {
    command(gondo_mcu_w, 0x0100);  // arms
    press(4, 0x01, gondo_mcu_w, 0x0100);
    command(gondo_mcu_w, 0x0100);
    press(4, 0x01, gondo_mcu_w, 0x0100);
    command(gondo_mcu_w, 0x0500);
    EXPECT_EQ(answer(), 0x0502);
    gondo_mcu_w(0, 0x0A);
    EXPECT_EQ(answer(), 0x0A01) << "the coin flag, then cleared";
    gondo_mcu_w(1, 0x00);
    EXPECT_EQ(answer(), 0x0A00);
    gondo_mcu_w(1, 0x00);  // 0x0600 with its low byte written last: nothing taken
    gondo_mcu_w(0, 0x06);
    EXPECT_EQ(answer(), 0x0600) << "taken at offset 0";
    gondo_mcu_w(1, 0x00);
    EXPECT_EQ(answer(), 0) << "offset 1 takes nothing";
    command(gondo_mcu_w, 0x0500);
    EXPECT_EQ(answer(), 0x0501);
    const int fixed[][2] = {{0x038A, 0x0375}, {0x038B, 0x0374}, {0x0400, 0x040F}, {0x0700, 0x0700}};
    for (const auto& c : fixed) {
        command(gondo_mcu_w, c[0]);
        EXPECT_EQ(answer(), c[1]) << std::hex << c[0];
    }
}

TEST_F(Dec8Mcu, SrdarwinCountsTenCoinsInBcd) {
    command(srdarwin_mcu_w, 0x0100);
    for (int i = 0; i < 10; i++) {
        press(4, 0x01, srdarwin_mcu_w, 0x0100);
        command(srdarwin_mcu_w, 0x0100);
    }
    command(srdarwin_mcu_w, 0x5000);
    EXPECT_EQ(answer(), 0x0010);
    srdarwin_mcu_w(0, 0x60);  // takes a credit; the latch is all ones
    EXPECT_EQ(dec8_mcu_command, 0xFFFF);
    srdarwin_mcu_w(1, 0x00);
    EXPECT_EQ(dec8_mcu_command, 0xFF00);
    command(srdarwin_mcu_w, 0x5000);
    EXPECT_EQ(answer(), 0x0009);
    const int fixed[][2] = {{0x3063, 0x009C}, {0x4012, 0x4012}, {0x8000, 0xF580}, {0x8009, 0xF5A8}, {0x800A, 0}};
    for (const auto& c : fixed) {
        command(srdarwin_mcu_w, c[0]);
        EXPECT_EQ(answer(), c[1]) << std::hex << c[0];
    }
    srdarwin_mcu_clear_w(0, 0);
    EXPECT_EQ(answer(), 0);
}

// lastmiss and csilver answer a press at the write that sees it, whatever
// the command; the next write answers the command again.
TEST_F(Dec8Mcu, LastmissShackledAndCsilverCoins) {
    command(lastmiss_mcu_w, 0x0100);
    input_port_set_value(2, 0xFE);
    lastmiss_mcu_w(0, 0x01);
    EXPECT_EQ(answer(), 0x0400);
    input_port_set_value(2, 0xFF);
    lastmiss_mcu_w(0, 0x02);
    EXPECT_EQ(answer(), 0x0401);
    lastmiss_mcu_w(1, 0x00);
    EXPECT_EQ(answer(), 0x0001) << "the base is cleared";
    command(lastmiss_mcu_w, 0x0000);
    EXPECT_EQ(answer(), 0x0184);

    command(shackled_mcu_w, 0x0100);  // arms
    press(2, 0x02, shackled_mcu_w, 0x8101);
    EXPECT_EQ(answer(), 0x0001) << "coin A";
    command(shackled_mcu_w, 0x8101);
    EXPECT_EQ(answer(), 0) << "reported once";

    command(csilver_mcu_w, 0x0100);
    input_port_set_value(2, 0xFE);
    csilver_mcu_w(0, 0x05);
    EXPECT_EQ(answer(), 0x1200) << "whatever the command";
    input_port_set_value(2, 0xFF);
    csilver_mcu_w(0, 0x02);
    EXPECT_EQ(answer(), 0x1201);
    command(csilver_mcu_w, 0x0003);
    EXPECT_EQ(answer(), 0);
    command(csilver_mcu_w, 0x0200);
    EXPECT_EQ(answer(), 0x0000) << "the coin taken";
    command(csilver_mcu_w, 0x054A);
    EXPECT_EQ(dec8_mcu_high_r(0), 0xFFu);
    EXPECT_EQ(dec8_mcu_low_r(0), 0xB5u);
}

}  // namespace
