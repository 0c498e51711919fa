// The Mutant Night board: machine and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mnight;
extern const InputPortTemplate input_ports_mnight[], input_ports_arkarea[];
