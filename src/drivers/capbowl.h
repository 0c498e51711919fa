// The Capcom Bowling board's machines and input list, for the game entries
// of src/drivers/capbowl.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_capbowl;
extern MachineDescription machine_bowlrama;
extern const InputPortTemplate input_ports_capbowl[];
