// The Orca Marine Boy machines and their input lists, for the game entries
// of src/drivers/marineb.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_marineb;
extern MachineDescription machine_changes;
extern MachineDescription machine_springer;
extern MachineDescription machine_hoccer;
extern MachineDescription machine_wanted;
extern MachineDescription machine_hopprobo;
extern const InputPortTemplate input_ports_marineb[];
extern const InputPortTemplate input_ports_changes[];
extern const InputPortTemplate input_ports_hoccer[];
extern const InputPortTemplate input_ports_wanted[];
