// The 1943 board's machine and input list, for the game entries of
// src/drivers/1943.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_1943;
extern const InputPortTemplate input_ports_1943[];
