// Missile Command: a 6502 whose address space is shared by RAM, ROM, I/O and
// a 3-bit bitmap; which one an access reaches depends on the address and on
// the opcode being run.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_missile;
extern const InputPortTemplate input_ports_missile[];

// The dispatchers: reads of 0x1900-0xFFF9 and writes of 0x0640-0x4FFF, by
// address (not offset).
uint32_t missile_r(uint32_t address);
void missile_w(uint32_t address, uint32_t data);
// 0x4800 with input select 0: port 0; otherwise the trackball nibbles of the
// player facing the screen.
uint32_t missile_inputs_r(uint32_t address);
