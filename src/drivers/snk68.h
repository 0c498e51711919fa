// The SNK 68000 board's machines and input lists, for the game entries of
// src/drivers/snk68.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pow;
extern MachineDescription machine_searchar;
extern MachineDescription machine_streetsm;
extern MachineDescription machine_ikari3;
extern const InputPortTemplate input_ports_pow[];
extern const InputPortTemplate input_ports_powj[];
extern const InputPortTemplate input_ports_searchar[];
extern const InputPortTemplate input_ports_streetsm[];
extern const InputPortTemplate input_ports_streetsj[];
extern const InputPortTemplate input_ports_ikari3[];
