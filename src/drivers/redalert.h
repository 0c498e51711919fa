// The Red Alert board's machine and input list, for the game entry of
// src/drivers/redalert.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_redalert;
extern const InputPortTemplate input_ports_redalert[];
