// The Track & Field machines and input list, for the game entries of
// src/drivers/trackfld.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_trackfld;
extern MachineDescription machine_hyprolyb;
extern const InputPortTemplate input_ports_trackfld[];
