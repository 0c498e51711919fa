// The Mega Zone machine and its input list, for the game entries of
// src/drivers/megazone.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_megazone;
extern const InputPortTemplate input_ports_megazone[];
