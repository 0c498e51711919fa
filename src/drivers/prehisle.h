// The Prehistoric Isle board's machine and input list, for the game entries
// of src/drivers/prehisle.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_prehisle;
extern const InputPortTemplate input_ports_prehisle[];
