// The Tutankham machine, its input list and bank switch, for the game
// entries of src/drivers/tutankhm.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tutankhm;
extern const InputPortTemplate input_ports_tutankhm[];

// 0x8300: bits 0-3 pick the 4 KB of program ROM at 0x10000 + n x 0x1000
// shown at 0x9000-0x9FFF.
void tutankhm_bankselect_w(uint32_t offset, uint32_t data);
