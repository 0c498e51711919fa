// Machines and input lists of the Fast Freddie board, for the game entries of
// src/drivers/fastfred.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_fastfred;  // F
extern MachineDescription machine_jumpcoas;  // J

extern const InputPortTemplate input_ports_fastfred[];
extern const InputPortTemplate input_ports_flyboy[];
extern const InputPortTemplate input_ports_jumpcoas[];
