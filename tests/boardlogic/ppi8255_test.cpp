// The 8255 PPI in mode 0: inputs through the board's callbacks, output
// latches, port C's halves, bit set/reset and the mode-set word.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "boardlogic/8255ppi.h"
#include "core/errorlog.h"

namespace ppi8255_test {

namespace {

std::vector<std::string> writes;  // "<chip><port>=<value>"
int32_t read_a(int32_t chip) { return 0x10 + chip; }
int32_t read_c(int32_t) { return 0x5A; }
void record(int32_t chip, char port, int32_t value) {
    char s[16];
    std::snprintf(s, sizeof s, "%d%c=%02X", chip, port, value);
    writes.push_back(s);
}
void write_a(int32_t chip, int32_t v) { record(chip, 'A', v); }
void write_b(int32_t chip, int32_t v) { record(chip, 'B', v); }
void write_c(int32_t chip, int32_t v) { record(chip, 'C', v); }

const Ppi8255Interface two_chips = {2, read_a, nullptr, read_c, write_a, write_b, write_c};

class Ppi : public ::testing::Test {
protected:
    void SetUp() override {
        writes.clear();
        errorlog_capture(true);
        errorlog_clear_captured();
        ASSERT_TRUE(ppi8255_start(&two_chips));
    }
    void TearDown() override { errorlog_capture(false); }
};

TEST_F(Ppi, InputsComeFromCallbacksOutputsFromLatches) {
    EXPECT_EQ(ppi8255_chip1_r(0), 0x11u);  // A input: the callback, per chip
    EXPECT_EQ(ppi8255_chip0_r(1), 0u);     // B input without a callback
    EXPECT_EQ(errorlog_captured().back(), "8255 chip 0: Port B is being read but has no handler");
    ppi8255_chip0_w(3, 0x80 | 0x02 | 0x08);  // A output, B input, C upper input, lower output
    writes.clear();
    ppi8255_chip0_w(0, 0x3C);
    EXPECT_EQ(ppi8255_chip0_r(0), 0x3Cu);  // the latch, not the callback
    ppi8255_chip0_w(2, 0xA7);
    // Port C: upper half from the callback (0x5A), lower from the latch.
    EXPECT_EQ(ppi8255_chip0_r(2), 0x57u);
    // The write callbacks see the output value: input bits read as 1.
    EXPECT_EQ(writes, (std::vector<std::string>{"0A=3C", "0C=F7"}));
    ppi8255_chip0_w(3, 0x55);
    EXPECT_EQ(ppi8255_chip0_r(3), 0xFFu);
}

TEST_F(Ppi, ModeSetClearsLatchesAndReportsEveryPort) {
    ppi8255_chip1_w(3, 0x80);  // all outputs
    ppi8255_chip1_w(0, 0x12);
    ppi8255_chip1_w(1, 0x34);
    ppi8255_chip1_w(2, 0x56);
    writes.clear();
    ppi8255_chip1_w(3, 0x80);
    EXPECT_EQ(writes, (std::vector<std::string>{"1A=00", "1B=00", "1C=00"}));
    EXPECT_EQ(ppi8255_chip1_r(2), 0u);
    writes.clear();
    ppi8255_chip1_w(3, 0x9B);  // all inputs
    EXPECT_EQ(writes, (std::vector<std::string>{"1A=FF", "1B=FF", "1C=FF"}));
    ppi8255_chip1_w(3, 0xA0);  // group A mode 1: logged, run as mode 0
    EXPECT_EQ(errorlog_captured().back(), "8255 chip 1: Setting an unsupported mode!\n");
}

TEST_F(Ppi, BitSetAndResetOfPortC) {
    ppi8255_chip0_w(3, 0x80);
    writes.clear();
    ppi8255_chip0_w(3, 0x07);
    EXPECT_EQ(ppi8255_chip0_r(2), 0x08u);
    ppi8255_chip0_w(3, 0x0F);  // bit 7
    EXPECT_EQ(ppi8255_chip0_r(2), 0x88u);
    ppi8255_chip0_w(3, 0x06);
    EXPECT_EQ(ppi8255_chip0_r(2), 0x80u);
    EXPECT_EQ(writes, (std::vector<std::string>{"0C=08", "0C=88", "0C=80"}));
}

TEST_F(Ppi, RangeErrorsAndOversizedConfigurations) {
    EXPECT_EQ(ppi8255_chip2_r(0), 0u);
    EXPECT_EQ(errorlog_captured().back(), "Attempting to read an unmapped 8255 chip\n");
    ppi8255_chip2_w(0, 1);
    EXPECT_EQ(errorlog_captured().back(), "Attempting to write an unmapped 8255 chip\n");
    EXPECT_EQ(ppi8255_chip0_r(4), 0u);
    EXPECT_EQ(errorlog_captured().back(), "Attempting to read an invalid 8255 register\n");
    ppi8255_chip0_w(4, 1);
    EXPECT_EQ(errorlog_captured().back(), "Attempting to write an invalid 8255 register\n");
    EXPECT_TRUE(writes.empty());

    const Ppi8255Interface five = {5, read_a, nullptr, nullptr, nullptr, nullptr, nullptr};
    EXPECT_FALSE(ppi8255_start(&five));
    EXPECT_EQ(ppi8255_chip0_r(0), 0u);  // nothing configured
}

}  // namespace

}  // namespace ppi8255_test
