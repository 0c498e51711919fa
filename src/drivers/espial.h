// The Orca Espial machine and its input list, for the game entries of
// src/drivers/espial.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_espial;
extern const InputPortTemplate input_ports_espial[];
