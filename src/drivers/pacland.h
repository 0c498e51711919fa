// Pac-Land: the machine description and the input list, for the tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pacland;
extern const InputPortTemplate input_ports_pacland[];
