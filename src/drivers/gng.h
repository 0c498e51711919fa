// The Ghosts'n Goblins machine and its input lists, for the game entries of
// src/drivers/gng.cpp and for tests and benchmarks.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gng;
extern const InputPortTemplate input_ports_gng[];
extern const InputPortTemplate input_ports_makaimur[];
extern const InputPortTemplate input_ports_diamond[];
