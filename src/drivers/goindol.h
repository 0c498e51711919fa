// The Goindol board's machine and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_goindol;
extern const InputPortTemplate input_ports_goindol[], input_ports_homo[];
