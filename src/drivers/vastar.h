// The Vastar board's machine and input list, for the game entries of
// src/drivers/vastar.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_vastar;
extern const InputPortTemplate input_ports_vastar[];
