// The Snow Bros board's machine and input list, for the game entries of
// src/drivers/snowbros.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_snowbros;
extern const InputPortTemplate input_ports_snowbros[];
