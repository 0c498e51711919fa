// Rally-X board handlers and machine, for the game entries of
// src/drivers/rallyx.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_rallyx;

// 0xA180: the explosion sample starts when a 0 follows a non-zero value.
void rallyx_bang_trigger_w(uint32_t offset, uint32_t data);
// 0xA186: coin slot 0 is unlocked by exactly 1.
void rallyx_coin_lock_w(uint32_t offset, uint32_t data);

// The explosion latch: starts at 0 with the program, kept between games.
extern int32_t rallyx_bang_latch;
// Test hook: the latch back to 0.
void rallyx_reset_bang_latch();
