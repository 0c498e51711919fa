// The Omega Race board's machine and input list, for the game entry of
// src/drivers/omegrace.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_omegrace;
extern const InputPortTemplate input_ports_omegrace[];
