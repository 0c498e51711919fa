// Cops'n Robbers: a four-player 6502 game with levers read as one of seven
// positions, a mirrored playfield, objects and line marks; no interrupts.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_copsnrob;
extern const InputPortTemplate input_ports_copsnrob[];

// 0x1002-0x100E (offset from 0x1002): a player's lever code from its
// object's picture and the lever's up and down switches.
uint32_t copsnrob_lever_r(uint32_t offset);
