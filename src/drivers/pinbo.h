// The Pinbo board's machine and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pinbo;
extern const InputPortTemplate input_ports_pinbo[];
extern const InputPortTemplate input_ports_pinbos[];
