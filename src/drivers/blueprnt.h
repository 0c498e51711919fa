// The Blue Print board's machine and input lists, for the game entries of
// src/drivers/blueprnt.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_blueprnt;
extern const InputPortTemplate input_ports_blueprnt[];
extern const InputPortTemplate input_ports_saturn[];
