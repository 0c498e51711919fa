// Side Pocket machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sidepckt;
extern MachineDescription machine_sidepctj;
extern const InputPortTemplate input_ports_sidepckt[];
