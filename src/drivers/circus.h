// The Circus family's machines and input lists, for the game entries of
// src/drivers/circus.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_circus, machine_robotbwl, machine_crash, machine_ripcord;
extern const InputPortTemplate input_ports_circus[];
extern const InputPortTemplate input_ports_circus_relatives[];
