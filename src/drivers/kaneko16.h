// The Kaneko 16-bit boards' machines and input lists, for the game entries
// of src/drivers/kaneko16.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_berlwall, machine_shogwarr, machine_gtmr;
extern const InputPortTemplate input_ports_berlwall[], input_ports_berlwalt[], input_ports_shogwarr[],
    input_ports_gtmr[];
