// The Mr. Do! machine and input list, for the game entries of
// src/drivers/mrdo.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mrdo;
extern const InputPortTemplate input_ports_mrdo[];
