// The Double Dragon 3 and Combatribes boards' machines and input lists, for
// the game entries of src/drivers/ddragon3.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ddragon3;
extern MachineDescription machine_ddrago3b;
extern MachineDescription machine_ctribe;
extern const InputPortTemplate input_ports_ddragon3[];
extern const InputPortTemplate input_ports_ddrago3b[];
extern const InputPortTemplate input_ports_ctribe[];
