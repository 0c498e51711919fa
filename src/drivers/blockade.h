// Blockade boards' handlers, for the game entries and for tests.
#pragma once
#include <cstdint>

#include "core/inptport.h"

// Every input list of the family, ended by a null.
extern const InputPortTemplate* const blockade_input_lists[];

uint32_t blockade_coin_port_r(uint32_t offset);
void blockade_coin_latch_w(uint32_t offset, uint32_t data);
void blockade_videoram_w(uint32_t offset, uint32_t data);
int32_t blockade_interrupt();

// Test hook: the coin latch and the reset-by-coin flag back to their start
// values (latch 1, flag 0).
void blockade_reset_state();
