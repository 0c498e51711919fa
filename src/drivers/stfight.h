// Empire City: 1931 / Street Fight: the machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_stfight;
extern const InputPortTemplate input_ports_stfight[];
