// Shoot Out machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_shootout;
extern MachineDescription machine_shootouj;
extern const InputPortTemplate input_ports_shootout[];
