// The Pit board's machines and input lists, for the game entries of
// src/drivers/thepit.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_thepit;
extern MachineDescription machine_intrepid;
extern MachineDescription machine_suprmous;
extern const InputPortTemplate input_ports_roundup[];
extern const InputPortTemplate input_ports_fitter[];
extern const InputPortTemplate input_ports_thepit[];
extern const InputPortTemplate input_ports_portman[];
extern const InputPortTemplate input_ports_suprmous[];
extern const InputPortTemplate input_ports_intrepid[];
