// The Superman machine and input list, for the game entry of
// src/drivers/superman.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_superman;
extern const InputPortTemplate input_ports_superman[];
