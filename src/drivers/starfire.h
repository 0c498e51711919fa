// The Star Fire and Fire One machines and input lists, for the game entries
// of src/drivers/starfire.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_starfire, machine_fireone;
extern const InputPortTemplate input_ports_starfire[];
extern const InputPortTemplate input_ports_fireone[];
