// The Do! Castle boards' link between the two Z80s: two 9-byte buffers, one
// per direction, whose last byte is a handshake that parks the main CPU until
// the second CPU answers.
#pragma once
#include <cstdint>

constexpr int32_t DOCASTLE_HANDSHAKE_TRIGGER = 500;

// Buffer A (written by the second CPU) and buffer B (written by the main CPU):
// zero when the program starts, kept across resets and games.
extern uint8_t docastle_buffer0[9];
extern uint8_t docastle_buffer1[9];

uint32_t docastle_shared0_main_r(uint32_t offset);
void docastle_shared1_main_w(uint32_t offset, uint32_t data);
uint32_t docastle_shared1_sub_r(uint32_t offset);
void docastle_shared0_sub_w(uint32_t offset, uint32_t data);
void docastle_nmi_w(uint32_t offset, uint32_t data);

// Test hook: both buffers back to zero.
void docastle_reset_buffers_for_test();
