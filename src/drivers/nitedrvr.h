// Night Driver: a 6502 driving game drawn from boxes over four character
// rows, with a steering dial, a four-position shifter and three tracks.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_nitedrvr;
extern const InputPortTemplate input_ports_nitedrvr[];

// 0x0600-0x07FF (k = offset & 3): options, track set, gear, steering;
// 0x0800-0x09FF (k = offset & 7): buttons, course, sync.
uint32_t nitedrvr_port_a_r(uint32_t offset);
uint32_t nitedrvr_port_b_r(uint32_t offset);

// Test-only: steering, gear, course and sync back to their initial values
// (the board keeps them for the program's lifetime).
void nitedrvr_reset_for_tests();
