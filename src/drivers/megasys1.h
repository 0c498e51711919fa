// The Mega System 1 machines and input lists, for the game entries of
// src/drivers/megasys1.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_64street;
extern const InputPortTemplate input_ports_64street[];
