// The Gals Panic board's machine side: its two interrupts a frame, the input
// words and the OKIM6295 bank, switched by copying.
#pragma once
#include <cstdint>

extern uint16_t galpanic_bank_word;  // the last word written to the bank latch

int32_t galpanic_interrupt();
uint32_t galpanic_input_r(uint32_t offset);
void galpanic_6295_bankswitch_w(uint32_t offset, uint32_t data);
// Forgets the bank word, for tests that start from a known board.
void galpanic_reset_for_test();
