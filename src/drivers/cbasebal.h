// The Capcom Baseball board's machine and input list, for the game entry of
// src/drivers/cbasebal.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cbasebal;
extern const InputPortTemplate input_ports_cbasebal[];
