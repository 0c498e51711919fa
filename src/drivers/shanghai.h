// Shanghai: the machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_shanghai;
extern const InputPortTemplate input_ports_shanghai[];
