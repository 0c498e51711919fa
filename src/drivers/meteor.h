// The Meteoroids board's machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_meteor;
extern const InputPortTemplate input_ports_meteor[];
