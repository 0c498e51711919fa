// MC6845 CRT controller register file: an address latch and eighteen
// registers that a game program writes and reads back. Nothing is timed or
// counted here; board video code reads the stored values to size and place
// its picture.
#pragma once
#include <cstdint>

struct Mc6845Registers {
    uint32_t index;             // address latch, 0-31
    uint32_t reg[12];           // registers 0-11 as stored
    uint32_t start_address;     // registers 12 (bits 8-13) and 13 (bits 0-7)
    uint32_t cursor_address;    // registers 14 and 15
    uint32_t lightpen_address;  // registers 16 and 17
    uint32_t reg12_bit6;        // 0 or 0x40: bit 6 of the last write to register 12
};

// The one chip's registers, zero at program start and kept between games.
extern Mc6845Registers mc6845;

void MC6845_register_index_w(uint32_t offset, uint32_t data);
void MC6845_register_value_w(uint32_t offset, uint32_t data);
uint32_t MC6845_register_value_r(uint32_t offset);

// Test hook: every register back to zero.
void MC6845_reset_for_test();
