// The Turbo machine and input list, for the game entries of
// src/drivers/turbo.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_turbo;
extern const InputPortTemplate input_ports_turbo[];
