// Act-Fancer and Trio The Punch machines and input ports (for test entries
// built on them).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_actfancr;
extern MachineDescription machine_triothep;
extern const InputPortTemplate input_ports_actfancr[];
extern const InputPortTemplate input_ports_triothep[];
