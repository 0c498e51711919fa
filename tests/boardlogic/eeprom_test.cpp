// The serial EEPROM driven bit by bit through its three lines, with a
// 6 x 16 interface and a 7 x 8 interface that has lock and unlock commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/eeprom.h"
#include "core/errorlog.h"

namespace eeprom_test {

namespace {

const EepromInterface word_interface = {6, 16, "0110", "0101", "0111", nullptr, nullptr};
// The X-Men board's chip: no erase command, lock and unlock commands.
const EepromInterface byte_interface = {7, 8, "011000", "011100", nullptr, "0100000000000", "0100110000000"};

void clock_bit(int bit) {
    EEPROM_latch_data_bit(bit);
    EEPROM_drive_clock_line(0);
    EEPROM_drive_clock_line(1);
}

void send(const std::string& bits) {
    for (char c : bits) clock_bit(c == '1');
}

std::string bits_of(uint32_t value, int count) {
    std::string s;
    for (int i = count - 1; i >= 0; i--) s += ((value >> i) & 1) ? '1' : '0';
    return s;
}

// Starts a command: reset pulsed, then cleared.
void begin() {
    EEPROM_drive_reset_line(1);
    EEPROM_drive_reset_line(0);
}

// The first answer after a read command, then `count` further bits.
std::vector<int> read_out(const EepromInterface& in, int address, int count) {
    begin();
    send(std::string(in.cmd_read) + bits_of(static_cast<uint32_t>(address), in.address_bits));
    std::vector<int> out{EEPROM_output_bit()};
    for (int i = 0; i < count; i++) {
        EEPROM_drive_clock_line(0);
        EEPROM_drive_clock_line(1);
        out.push_back(EEPROM_output_bit());
    }
    return out;
}

void write_cell(const EepromInterface& in, int address, uint32_t value) {
    begin();
    send(std::string(in.cmd_write) + bits_of(static_cast<uint32_t>(address), in.address_bits) +
         bits_of(value, in.data_bits));
}

class Eeprom : public ::testing::Test {
protected:
    void SetUp() override {
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override { errorlog_capture(false); }
    bool logged(const std::string& line) {
        for (const auto& l : errorlog_captured())
            if (l == line) return true;
        return false;
    }
};

TEST_F(Eeprom, WordCellsWriteReadAndErase) {
    ASSERT_TRUE(EEPROM_setup(&word_interface));
    EXPECT_EQ(EEPROM_image_size(), 128);
    EXPECT_EQ(EEPROM_output_bit(), 1);  // no command: 1
    write_cell(word_interface, 5, 0x1234);
    EXPECT_EQ(EEPROM_memory()[10], 0x12);
    EXPECT_EQ(EEPROM_memory()[11], 0x34);

    // A read answers 0, then bits 15 to 0, then 1s.
    std::vector<int> expected{0};
    for (int i = 15; i >= 0; i--) expected.push_back((0x1234 >> i) & 1);
    expected.push_back(1);
    expected.push_back(1);
    EXPECT_EQ(read_out(word_interface, 5, 18), expected);
    EXPECT_TRUE(logged("EEPROM read 1234 from address 05\n"));

    // An untouched cell reads 0xFFFF; an erased one 0x0000.
    std::vector<int> ones{0};
    ones.insert(ones.end(), 16, 1);
    EXPECT_EQ(read_out(word_interface, 6, 16), ones);
    begin();
    send("0111" + bits_of(5, 6));
    EXPECT_EQ(EEPROM_memory()[10], 0x00);
    EXPECT_EQ(EEPROM_memory()[11], 0x00);
    EXPECT_EQ(read_out(word_interface, 5, 16), std::vector<int>(17, 0));
}

TEST_F(Eeprom, ByteCellsStartLockedUntilUnlocked) {
    ASSERT_TRUE(EEPROM_setup(&byte_interface));
    EXPECT_EQ(EEPROM_image_size(), 128);
    write_cell(byte_interface, 100, 0x1A5);
    EXPECT_EQ(EEPROM_memory()[100], 0xFF);  // locked
    EXPECT_TRUE(logged("Error: EEPROM is locked\n"));
    begin();
    send("0100110000000");  // unlock
    write_cell(byte_interface, 100, 0x1A5);
    EXPECT_EQ(EEPROM_memory()[100], 0xA5);  // the low byte
    std::vector<int> expected{0, 1, 0, 1, 0, 0, 1, 0, 1, 1};
    EXPECT_EQ(read_out(byte_interface, 100, 9), expected);
    begin();
    send("0100000000000");  // lock again
    write_cell(byte_interface, 100, 0x00);
    EXPECT_EQ(EEPROM_memory()[100], 0xA5);

    // No erase command: no bit string erases (and nothing else runs past 29 bits).
    begin();
    errorlog_clear_captured();
    send("0111" + bits_of(100, 7) + bits_of(100, 7));
    EXPECT_FALSE(logged("EEPROM erase address 64\n"));
    EXPECT_EQ(EEPROM_memory()[100], 0xA5);
}

TEST_F(Eeprom, ClockEdgesResetAndOverflow) {
    ASSERT_TRUE(EEPROM_setup(&word_interface));
    // After setup the reset line is asserted: bits are not taken.
    send("0110" + bits_of(0, 6));
    EXPECT_EQ(EEPROM_output_bit(), 1);

    // A level of 1 after 1 is no edge; a pulse always is.
    EEPROM_drive_reset_line(0);
    EEPROM_latch_data_bit(0);
    EEPROM_drive_clock_line(1);  // still 1 from setup: no edge
    EEPROM_drive_clock_line(3);  // 0
    EEPROM_latch_data_bit(1);
    EEPROM_drive_clock_line(1);  // after a pulse: no edge
    EEPROM_drive_clock_line(3);  // 1
    EEPROM_drive_clock_line(3);  // 1
    EEPROM_latch_data_bit(0);
    EEPROM_drive_clock_line(3);  // 0: "0110" complete
    send(bits_of(0, 6));
    EXPECT_EQ(EEPROM_output_bit(), 0);  // sending
    EEPROM_drive_reset_line(1);
    EXPECT_EQ(EEPROM_output_bit(), 1);

    // Thirty unmatched bits: the thirtieth is dropped; reset empties the buffer.
    begin();
    errorlog_clear_captured();
    send(std::string(29, '1'));
    EXPECT_FALSE(logged("error: EEPROM serial buffer overflow\n"));
    clock_bit(1);
    EXPECT_TRUE(logged("error: EEPROM serial buffer overflow\n"));
    EEPROM_drive_reset_line(1);
    EXPECT_TRUE(logged("EEPROM reset, buffer = " + std::string(29, '1') + "\n"));
    EEPROM_drive_reset_line(0);
    write_cell(word_interface, 1, 0xBEEF);
    EXPECT_EQ(EEPROM_memory()[2], 0xBE);
}

TEST_F(Eeprom, ReadWinsOverALockOfTheSameLengthAndNullCommandsNeverMatch) {
    // Read "0" with no address bits spells the same string as lock "0".
    const EepromInterface clash = {0, 8, "0", "11", nullptr, "0", nullptr};
    ASSERT_TRUE(EEPROM_setup(&clash));
    begin();
    send("0");
    EXPECT_EQ(EEPROM_output_bit(), 0);  // sending: the read was taken
    EXPECT_FALSE(logged("EEPROM lock\n"));
}

TEST_F(Eeprom, InterfacesWhoseImageWouldNotFitAreRefused) {
    const EepromInterface too_big = {8, 16, "0110", "0101", "0111", nullptr, nullptr};  // 512 bytes
    const EepromInterface odd_width = {6, 12, "0110", "0101", "0111", nullptr, nullptr};
    EXPECT_FALSE(EEPROM_setup(&too_big));
    EXPECT_EQ(EEPROM_image_size(), 0);
    EXPECT_FALSE(EEPROM_setup(&odd_width));
    EXPECT_EQ(EEPROM_store_to_file(nullptr), 0);
    begin();
    send(std::string(28, '0'));  // takes no command, runs past nothing
    EXPECT_EQ(EEPROM_output_bit(), 1);
    const EepromInterface full = {8, 8, "0110", "0101", "0111", nullptr, nullptr};  // 256 bytes: fits
    EXPECT_TRUE(EEPROM_setup(&full));
    EXPECT_EQ(EEPROM_image_size(), 256);
}

}  // namespace

}  // namespace eeprom_test
