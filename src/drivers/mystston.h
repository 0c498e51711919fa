// The Mysterious Stones board: see mystston.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_mystston[];
extern MachineDescription machine_mystston;

// The AY data latch and the control port whose falling strobe edges write it
// to a chip (bit 5 chip 0, bit 7 chip 1; bits 4 and 6 of the byte before the
// edge choose address or data).
void mystston_ay_latch_w(uint32_t offset, uint32_t data);
void mystston_ay_control_w(uint32_t offset, uint32_t data);
// 16 a frame: an NMI on the first call that sees a coin, IRQs otherwise.
int32_t mystston_interrupt();
// Clears the AY latch, the last control byte, the coin flag and the video
// state, kept across games (for tests).
void mystston_reset_state();
