// The Block Out board's machine and input list, for the game entries of
// src/drivers/blockout.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_blockout;
extern const InputPortTemplate input_ports_blockout[];
