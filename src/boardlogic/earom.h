// The 64-byte EAROM that several 6502 vector and trackball boards keep high
// scores and settings in: an address/data latch, a control register and a
// data read, saved as the machine's non-volatile RAM file.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int EAROM_SIZE = 64;

void earom_latch_w(uint32_t offset, uint32_t data);
void earom_control_w(uint32_t offset, uint32_t data);
uint32_t earom_data_r(uint32_t offset);
void earom_nvram_handler(HostFile* file, int32_t read_or_write);

// Tests: the contents, and a reset of the device and its latches to zero.
const uint8_t* earom_contents();
void earom_reset_for_tests();
