// The Got-Ya board's machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gotya;
extern const InputPortTemplate input_ports_gotya[];
