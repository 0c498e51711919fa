// The Stinger and Wiz machines and their input lists, for the game entries
// of src/drivers/wiz.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_stinger;
extern MachineDescription machine_wiz;
extern const InputPortTemplate input_ports_stinger[];
extern const InputPortTemplate input_ports_scion[];
extern const InputPortTemplate input_ports_wiz[];
