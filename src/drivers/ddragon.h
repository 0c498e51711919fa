// The Double Dragon boards: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ddragon, machine_ddragonb, machine_ddragon2;
extern const InputPortTemplate input_ports_ddragon[], input_ports_ddragon2[];
