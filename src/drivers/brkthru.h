// Break Thru and Darwin 4078 machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_brkthru;
extern MachineDescription machine_darwin;
extern const InputPortTemplate input_ports_brkthru[];
extern const InputPortTemplate input_ports_darwin[];
