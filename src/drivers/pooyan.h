// The Pooyan machine and its input list, for the game entries of
// src/drivers/pooyan.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pooyan;
extern const InputPortTemplate input_ports_pooyan[];
