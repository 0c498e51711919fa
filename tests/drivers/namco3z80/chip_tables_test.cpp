// The custom I/O chips' commands driven directly, without CPUs: credits and
// their cap, start costs, coinage per board, free play, the direction
// tables, Bosconian's score bookkeeping and bonus flags, sample triggers,
// and the protocol's timer handling.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardlogic/bosco.h"
#include "boardlogic/digdug.h"
#include "boardlogic/galaga.h"
#include "boardlogic/namcoio.h"
#include "boardlogic/xevious.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/samples.h"
#include "core/timer.h"

namespace {

std::vector<std::pair<int, int>> started;  // (channel, sample)
void record_sample(int32_t channel, int32_t sample) { started.emplace_back(channel, sample); }

class Chips : public ::testing::Test {
protected:
    void SetUp() override {
        timer_system_init();
        bosco_reset_kept_state();
        galaga_reset_kept_state();
        digdug_reset_kept_state();
        xevious_reset_kept_state();
        for (int p = 0; p < 5; p++) input_port_set_value(p, 0xFF);
        started.clear();
        sample_start_observer = record_sample;
    }
    void TearDown() override {
        sample_start_observer = nullptr;
        timer_system_init();
    }
};

// Port 4 with the given active-low bits cleared.
void port4(uint8_t low_bits) { input_port_set_value(4, static_cast<uint16_t>(0xFF & ~low_bits)); }

// ---------------------------------------------------------------------------
// Protocol

TEST_F(Chips, CommandsKeepOneStreamAndStopOnlyWith0x10) {
    NamcoIoChip chip;
    namco_io_command_w(chip, 0x10, 0);  // no stream: only the register changes
    EXPECT_EQ(chip.command, 0x10);
    EXPECT_EQ(chip.nmi_timer, nullptr);
    auto nmi = [](int32_t) {};
    // Far more commands than the core has timers: each releases the last stream.
    for (int i = 0; i < 3 * MAX_TIMERS; i++) namco_io_command_w(chip, 0x71, 0);
    EXPECT_EQ(timer_arm_failures(), 0);
    ASSERT_NE(chip.nmi_timer, nullptr);
    EXPECT_DOUBLE_EQ(chip.nmi_timer->period, TIME_IN_USEC(50));
    namco_io_command_w(chip, 0x10, 0);
    EXPECT_EQ(chip.nmi_timer, nullptr);
    EXPECT_EQ(chip.command, 0x10);
    // A machine start ends a running stream.
    namco_io_command_w(chip, 0x94, 0);
    namco_io_machine_start(chip);
    EXPECT_EQ(chip.nmi_timer, nullptr);
    for (int i = 0; i < MAX_TIMERS; i++) ASSERT_NE(timer_arm_once(1.0, 0, nmi), nullptr) << i;
}

// ---------------------------------------------------------------------------
// Bosconian

TEST_F(Chips, BoscoCreditsCapAndStartCosts) {
    bosco_io_chip1_command_w(0, 0x91);
    bosco_io_chip1_command_w(0, 0x71);
    port4(0x10);  // coin 1
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x01u);
    port4(0x70);  // all three coins at once
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x04u);
    bosco_credits = 98;
    port4(0x70);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x99u);
    port4(0x10);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x99u);
    // One credit, both starts: start 1 takes it, start 2 finds too few.
    bosco_credits = 1;
    port4(0x0C);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x00u);
    bosco_credits = 3;
    port4(0x0C);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x00u);
    // Switch mode shows the service switch, yet still counts the coins.
    bosco_io_chip1_command_w(0, 0xA1);
    bosco_io_chip1_command_w(0, 0x71);
    port4(0x10);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x80u);
    EXPECT_EQ(bosco_credits, 1);
    input_port_set_value(4, 0x7F);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x00u);
}

TEST_F(Chips, BoscoEightWayDirectionsKeepTheButtons) {
    struct Case {
        uint8_t pressed;  // bits up 1, right 2, down 4, left 8
        uint8_t code;
    };
    const Case cases[] = {{0, 8},   {1, 0},   {1 | 2, 1}, {2, 2},     {2 | 4, 3},     {4, 4},
                          {4 | 8, 5}, {8, 6}, {1 | 8, 7}, {1 | 4, 0}, {2 | 8, 2},     {1 | 2 | 4 | 8, 1},
                          {4 | 2 | 8, 3}};
    bosco_io_chip1_command_w(0, 0x71);
    for (const Case& c : cases)
        for (uint8_t buttons : {0x30, 0x10, 0x00}) {
            input_port_set_value(2, static_cast<uint16_t>((0xC0 | buttons | 0x0F) & ~c.pressed));
            EXPECT_EQ(bosco_io_chip1_data_r(1), static_cast<uint32_t>(c.code | buttons)) << int(c.pressed);
        }
    EXPECT_EQ(bosco_io_chip1_data_r(2), 0xFFu);  // player 2 is not served
}

TEST_F(Chips, BoscoScoresBonusFlagsAndHighScore) {
    // First bonus and interval from 0x84: H x 100,000 + L x 10,000, then H x 1,000.
    bosco_io_chip1_command_w(0, 0x84);
    bosco_io_chip1_data_w(1, 0x20);
    bosco_io_chip1_data_w(2, 0x27);
    bosco_io_chip1_data_w(3, 0x50);
    EXPECT_EQ(bosco_scores.first_bonus, 275000);
    bosco_io_chip1_data_w(2, 0x02);
    EXPECT_EQ(bosco_scores.first_bonus, 20000);
    bosco_io_chip1_data_w(1, 0x30);
    bosco_io_chip1_data_w(2, 0x07);
    EXPECT_EQ(bosco_scores.interval, 70000);
    bosco_io_chip1_data_w(1, 0x40);  // neither: nothing changes
    bosco_io_chip1_data_w(2, 0x99);
    EXPECT_EQ(bosco_scores.first_bonus, 20000);
    EXPECT_EQ(bosco_scores.interval, 70000);

    bosco_scores.high = 1000000;
    bosco_io_chip1_command_w(0, 0xC1);  // score reset: next bonuses = first bonus
    EXPECT_EQ(bosco_scores.next_bonus, 20000);
    bosco_io_chip1_command_w(0, 0x64);
    auto add = [](uint8_t code, int times) {
        for (int i = 0; i < times; i++) bosco_io_chip1_data_w(0, code);
    };
    auto flags = [] {
        bosco_io_chip1_command_w(0, 0x94);
        const uint32_t v = bosco_io_chip1_data_r(0) & 0xE0;
        bosco_io_chip1_command_w(0, 0x64);
        return v;
    };
    add(0xA9, 2);  // 14,000
    EXPECT_EQ(flags(), 0u);
    add(0xA8, 1);  // 20,000: first bonus
    EXPECT_EQ(flags(), 0x40u);
    EXPECT_EQ(bosco_scores.next_bonus, 70000);
    add(0xA7, 10);  // 70,000
    EXPECT_EQ(flags(), 0x20u);
    EXPECT_EQ(bosco_scores.next_bonus, 140000);
    add(0xA9, 10);  // 140,000
    EXPECT_EQ(flags(), 0x20u);
    bosco_scores.high = bosco_scores.score;
    EXPECT_EQ(flags(), 0x80u);

    // Score codes, and a code that is not one.
    struct Code {
        uint8_t code;
        int points;
    };
    const Code codes[] = {{0x81, 10},   {0x83, 20},   {0x87, 50},   {0x88, 60},   {0x89, 70},   {0x8D, 200},
                          {0x93, 200},  {0x95, 300},  {0x96, 400},  {0x98, 600},  {0x9A, 800},  {0xA0, 500},
                          {0xA1, 1000}, {0xA2, 1500}, {0xA3, 2000}, {0xA5, 3000}, {0xA6, 4000}, {0xA7, 5000},
                          {0xA8, 6000}, {0xA9, 7000}, {0xB7, 100},  {0xB8, 120},  {0xB9, 140},  {0x82, 0}};
    for (const Code& c : codes) {
        const int before = bosco_scores.score;
        bosco_io_chip1_data_w(0, c.code);
        EXPECT_EQ(bosco_scores.score - before, c.points) << std::hex << int(c.code);
    }
    bosco_io_chip1_data_w(1, 0x81);  // only offset 0 scores
    // The digits of 1,234,567.
    bosco_scores.score = 1234567;
    bosco_scores.high = 9999999;
    bosco_scores.next_bonus = 9999999;
    bosco_io_chip1_command_w(0, 0x94);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0x01u);
    EXPECT_EQ(bosco_io_chip1_data_r(1), 0x23u);
    EXPECT_EQ(bosco_io_chip1_data_r(2), 0x45u);
    EXPECT_EQ(bosco_io_chip1_data_r(3), 0x67u);
    EXPECT_EQ(bosco_io_chip1_data_r(4), 0xFFu);
}

TEST_F(Chips, BoscoPlayerSwapsAndOtherReads) {
    bosco_scores.first_bonus = 20000;
    bosco_io_chip1_command_w(0, 0xC1);
    bosco_io_chip1_command_w(0, 0x64);
    bosco_io_chip1_data_w(0, 0xA1);  // player 1: 1,000
    bosco_io_chip1_data_w(0, 0x68);  // player 2 takes over
    EXPECT_EQ(bosco_scores.player1, 1000);
    EXPECT_EQ(bosco_scores.score, 0);
    bosco_io_chip1_data_w(0, 0xA0);  // player 2: 500
    bosco_io_chip1_data_w(0, 0x60);  // back to player 1
    EXPECT_EQ(bosco_scores.player2, 500);
    EXPECT_EQ(bosco_scores.score, 1000);

    bosco_io_chip1_command_w(0, 0x91);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0u);
    EXPECT_EQ(bosco_io_chip1_data_r(2), 0u);
    EXPECT_EQ(bosco_io_chip1_data_r(3), 0xFFu);
    bosco_io_chip1_command_w(0, 0xC8);
    EXPECT_EQ(bosco_io_chip1_data_r(0), 0xFFu);
    EXPECT_EQ(bosco_io_chip1_command_r(0), 0xC8u);
    bosco_io_chip2_command_w(0, 0x91);
    EXPECT_EQ(bosco_io_chip2_data_r(1), 0u);
    EXPECT_EQ(bosco_io_chip2_data_r(4), 0xFFu);
    bosco_io_chip2_command_w(0, 0x82);
    EXPECT_EQ(bosco_io_chip2_data_r(0), 0xFFu);
}

TEST_F(Chips, SampleTriggers) {
    bosco_io_chip1_command_w(0, 0x48);
    for (uint8_t r0 : {0x10, 0x20, 0x50, 0x30}) {
        bosco_io_chip1_data_w(0, r0);
        bosco_io_chip1_data_w(1, 0);
    }
    galaga_io_command_w(0, 0xA8);
    galaga_io_data_w(3, 0x20);
    galaga_io_data_w(3, 0x21);
    galaga_io_data_w(2, 0x20);
    // Xevious: a match needs all seven registers.
    auto xevious_sequence = [](std::vector<uint8_t> regs) {
        xevious_io_command_w(0, 0x68);
        for (size_t i = 0; i < regs.size(); i++) xevious_io_data_w(static_cast<uint32_t>(i), regs[i]);
    };
    xevious_sequence({0x40, 0x40, 0x40, 0x01, 0xFF, 0x00, 0x20});
    xevious_sequence({0x30, 0x40, 0x00, 0x02, 0xDF, 0x00, 0x10});
    xevious_sequence({0x30, 0x40, 0x00, 0x02, 0xDF, 0x01, 0x10});
    const std::vector<std::pair<int, int>> want = {{1, 1}, {0, 0}, {2, 2}, {0, 0}, {0, 0}, {0, 1}};
    EXPECT_EQ(started, want);
}

// ---------------------------------------------------------------------------
// Galaga

TEST_F(Chips, GalagaCoinageFreePlayCapAndModes) {
    auto setup = [](uint8_t coins, uint8_t credits) {
        galaga_io_command_w(0, 0xE1);
        galaga_io_data_w(1, coins);
        galaga_io_data_w(2, credits);
        galaga_io_data_w(7, 0);
        galaga_io_command_w(0, 0x71);
    };
    setup(2, 1);  // 2 coins / 1 credit
    port4(0x20);
    EXPECT_EQ(galaga_io_data_r(0), 0x00u);
    EXPECT_EQ(galaga_io_data_r(0), 0x01u);
    setup(1, 3);  // 1 coin / 3 credits: the command clears the credits
    port4(0x40);
    EXPECT_EQ(galaga_io_data_r(0), 0x03u);
    galaga_credits = 98;
    EXPECT_EQ(galaga_io_data_r(0), 0x99u);
    EXPECT_EQ(galaga_io_data_r(0), 0x99u);
    port4(0x0C);
    EXPECT_EQ(galaga_io_data_r(0), 0x96u);
    setup(0, 0);  // free play
    port4(0);
    EXPECT_EQ(galaga_io_data_r(0), 0x02u);
    port4(0x04);
    EXPECT_EQ(galaga_io_data_r(0), 0x01u);
    port4(0x08);
    EXPECT_EQ(galaga_io_data_r(0), 0x00u);
    port4(0x0C);  // start 1 takes one of the two, start 2 finds one left
    EXPECT_EQ(galaga_io_data_r(0), 0x01u);
    input_port_set_value(2, 0x12);
    input_port_set_value(3, 0x34);
    EXPECT_EQ(galaga_io_data_r(1), 0x12u);
    EXPECT_EQ(galaga_io_data_r(2), 0x34u);
    EXPECT_EQ(galaga_io_data_r(3), 0xFFu);
    galaga_io_command_w(0, 0xA1);  // switch mode: raw port 4
    galaga_io_command_w(0, 0xB1);
    input_port_set_value(4, 0x5A);
    EXPECT_EQ(galaga_io_data_r(0), 0x5Au);
    galaga_io_command_w(0, 0x94);
    EXPECT_EQ(galaga_io_data_r(0), 0xFFu);
}

// Every data read writes its diagnostic line, except under 0x71: under
// 0xB1 and under commands that read 0xFF alike.
TEST_F(Chips, GalagaReadLogLineForEveryCommandButTheCreditOne) {
    errorlog_capture(true);
    for (uint32_t command : {0x71u, 0xB1u, 0x94u, 0xA8u}) {
        galaga_io_command_w(0, command);
        errorlog_clear_captured();
        galaga_io_data_r(2);
        const std::vector<std::string> want =
            command == 0x71 ? std::vector<std::string>{} : std::vector<std::string>{"0000: custom IO read offset 02\n"};
        EXPECT_EQ(errorlog_captured(), want) << std::hex << command;
    }
    errorlog_capture(false);
}

// ---------------------------------------------------------------------------
// Dig Dug

TEST_F(Chips, DigdugTwoSlotsFourWayAndDips) {
    digdug_io_command_w(0, 0xC1);
    for (auto [o, v] : {std::pair{2, 1}, {3, 2}, {4, 2}, {5, 1}}) digdug_io_data_w(static_cast<uint32_t>(o), 0xF0 | v);
    digdug_io_data_w(8, 0);
    digdug_io_command_w(0, 0x71);
    port4(0x01);  // slot 1: 1 coin / 2 credits
    EXPECT_EQ(digdug_io_data_r(0), 0x02u);
    port4(0x02);  // slot 2: 2 coins / 1 credit
    EXPECT_EQ(digdug_io_data_r(0), 0x02u);
    EXPECT_EQ(digdug_io_data_r(0), 0x03u);
    port4(0x30);  // both starts
    EXPECT_EQ(digdug_io_data_r(0), 0x00u);
    digdug_credits = 98;
    port4(0x01);
    EXPECT_EQ(digdug_io_data_r(0), 0x99u);

    struct Case {
        uint8_t pressed, code;
    };
    for (const Case& c : {Case{0, 8}, {1, 0}, {1 | 2, 0}, {2, 2}, {2 | 4, 2}, {4, 4}, {4 | 8, 4}, {8, 6}, {15, 0}}) {
        input_port_set_value(2, static_cast<uint16_t>(0xEF & ~c.pressed));
        input_port_set_value(3, static_cast<uint16_t>(0x3F & ~c.pressed));
        EXPECT_EQ(digdug_io_data_r(1), 0xE0u + c.code) << int(c.pressed);
        EXPECT_EQ(digdug_io_data_r(2), 0x30u + c.code) << int(c.pressed);
    }
    digdug_io_command_w(0, 0xA1);  // switch mode: raw ports
    digdug_io_command_w(0, 0x71);
    EXPECT_EQ(digdug_io_data_r(2), 0x3Fu & ~15u);
    port4(0x01);
    EXPECT_EQ(digdug_io_data_r(0), 0xFEu);

    input_port_set_value(0, 0x12);
    input_port_set_value(1, 0x34);
    digdug_io_command_w(0, 0xD2);
    EXPECT_EQ(digdug_io_data_r(0), 0x12u);
    EXPECT_EQ(digdug_io_data_r(1), 0x34u);
    EXPECT_EQ(digdug_io_data_r(2), 0xFFu);
    digdug_io_command_w(0, 0xB1);  // clears the credits
    EXPECT_EQ(digdug_credits, 0);
    EXPECT_EQ(digdug_io_data_r(2), 0u);
    EXPECT_EQ(digdug_io_data_r(3), 0xFFu);

    digdug_reset_kept_state();  // no coinage: free play
    digdug_io_command_w(0, 0xE1);
    digdug_io_command_w(0, 0x71);
    port4(0);
    EXPECT_EQ(digdug_io_data_r(0), 0x02u);
}

// ---------------------------------------------------------------------------
// Xevious

TEST_F(Chips, XeviousThreeSlotsDirectionsAnd0x74) {
    auto coinage = [](std::vector<uint8_t> regs) {
        xevious_io_command_w(0, 0xA1);
        xevious_io_data_w(0, 0);  // credit mode, credits 0
        for (size_t i = 0; i < regs.size(); i++) xevious_io_data_w(static_cast<uint32_t>(i + 1), regs[i]);
        xevious_io_data_w(7, 0);
        xevious_io_command_w(0, 0x71);
    };
    // Slot 3 1/1, slot 1 1/2, slot 2 2/3.
    coinage({1, 1, 1, 2, 2, 3});
    port4(0x10);
    EXPECT_EQ(xevious_io_data_r(0), 0x02u);
    port4(0x20);
    EXPECT_EQ(xevious_io_data_r(0), 0x02u);
    EXPECT_EQ(xevious_io_data_r(0), 0x05u);
    port4(0x40);
    EXPECT_EQ(xevious_io_data_r(0), 0x06u);
    xevious_credits = 98;
    port4(0x70);
    EXPECT_EQ(xevious_io_data_r(0), 0x99u);
    // Slot 1 at 0 coins is free play, whatever slots 2 and 3 hold.
    coinage({1, 1, 0, 0, 1, 1});
    port4(0x20);
    EXPECT_EQ(xevious_io_data_r(0), 0x02u);

    static const uint8_t D[16] = {5, 5, 5, 5, 7, 6, 7, 6, 3, 3, 4, 4, 1, 2, 0, 8};
    for (int low = 0; low < 16; low++) {
        input_port_set_value(2, static_cast<uint16_t>(0xA0 | low));
        EXPECT_EQ(xevious_io_data_r(1), 0xA0u | D[low]) << low;
    }
    // Switch mode: offset 0 data 5.
    xevious_io_command_w(0, 0xA1);
    xevious_io_data_w(0, 5);
    xevious_io_command_w(0, 0xB1);
    input_port_set_value(3, 0x5A);
    EXPECT_EQ(xevious_io_data_r(2), 0x5Au);
    input_port_set_value(4, 0x3C);
    EXPECT_EQ(xevious_io_data_r(0), 0x3Cu);

    xevious_io_command_w(0, 0x74);
    for (uint8_t r0 : {0x80, 0x10, 0x00, 0x90}) {
        xevious_io_data_w(0, r0);
        EXPECT_EQ(xevious_io_data_r(3), (r0 == 0x80 || r0 == 0x10) ? 0x05u : 0x95u);
        EXPECT_EQ(xevious_io_data_r(1), 0u);
    }
    xevious_io_command_w(0, 0x61);
    EXPECT_EQ(xevious_io_data_r(0), 0xFFu);
}

TEST(XeviousMap, TerrainReadsFromTheLatches) {
    std::vector<uint8_t> m1(0x1000, 0), m2(0x2000, 0), m3(0x1000, 0);
    m1[0] = 0x5A;
    m2[0] = 0x12;
    m2[1] = 0x34;
    m3[0x4D0] = 0x81;
    m3[0xCD0] = 0x77;
    m3[0x4A] = 0xC3;
    m3[0x84A] = 0x66;
    // L0 = 3, L1 = 0: A = 1, the high nibble of map 1 byte 0: V = 0x534, K = 0x4D0.
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x03, 0x00, 1), 0x77u);
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x03, 0x00, 0), 0x01u);  // 0x81 -> 0x41 ^ 0x40
    // L0 = L1 = 0: A = 0, low nibble: V = 0xA12; L1 bit 0 differs from V bit 9: K = 0x4A.
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x00, 0x00, 1), 0x66u);
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x00, 0x00, 0), 0x43u);  // 0xC3 ^ 0x80
    // L0 bit 0 against V bit 10: L0 = 1 sets K bit 0 (V = 0xA12 has bit 10 clear).
    m3[0x4B] = 0x02;
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x01, 0x00, 0), 0x82u);
    // Latch bits above A's reach are ignored: L1 = 0x81 reads as L1 = 1.
    EXPECT_EQ(xevious_map_read(m1.data(), m2.data(), m3.data(), 0x00, 0x81, 0),
              xevious_map_read(m1.data(), m2.data(), m3.data(), 0x00, 0x01, 0));
}

}  // namespace
