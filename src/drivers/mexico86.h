// The Kick and Run machines and their input lists.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mexico86;
extern MachineDescription machine_kikikai;
extern const InputPortTemplate input_ports_mexico86[];
extern const InputPortTemplate input_ports_kikikai[];
