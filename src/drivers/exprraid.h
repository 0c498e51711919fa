// Express Raider machine and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exprraid;
extern const InputPortTemplate input_ports_exprraid[];
