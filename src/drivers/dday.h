// The D-Day board's machine and input lists, for the game entries of
// src/drivers/dday.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_dday;
extern const InputPortTemplate input_ports_dday[];
extern const InputPortTemplate input_ports_ddayc[];
