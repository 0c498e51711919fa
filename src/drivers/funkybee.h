// The Orca Funky Bee machine and its input lists, for the game entries of
// src/drivers/funkybee.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_funkybee;
extern const InputPortTemplate input_ports_funkybee[];
extern const InputPortTemplate input_ports_skylancr[];
