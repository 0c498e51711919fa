// The Bogey Manor board: see bogeyman.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_bogeyman[];
extern MachineDescription machine_bogeyman;

// The AY data latch and the control port whose falling strobe edges write it
// to a chip (bit 5 chip 0, bit 7 chip 1; bits 4 and 6 of the byte before the
// edge choose address or data).
void bogeyman_ay_latch_w(uint32_t offset, uint32_t data);
void bogeyman_ay_control_w(uint32_t offset, uint32_t data);
// Clears the AY latch and the last control byte, kept across games (for tests).
void bogeyman_reset_state();
