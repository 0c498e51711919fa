// The Space Firebird board's machine and input lists, for the game entries
// of src/drivers/spacefb.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_spacefb;
extern const InputPortTemplate input_ports_spacefb[];
extern const InputPortTemplate input_ports_spacedem[];
