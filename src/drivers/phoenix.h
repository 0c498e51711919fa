// The Phoenix board family (Phoenix, Pleiads and their clones): machines and
// input lists, for the game entries of src/drivers/phoenix.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_phoenix;
extern MachineDescription machine_pleiads;

extern const InputPortTemplate input_ports_phoenix[];
extern const InputPortTemplate input_ports_phoenixa[];
extern const InputPortTemplate input_ports_phoenixt[];
extern const InputPortTemplate input_ports_phoenix3[];
extern const InputPortTemplate input_ports_pleiads[];
