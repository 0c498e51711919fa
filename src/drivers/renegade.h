// The Renegade board: machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_renegade;
extern const InputPortTemplate input_ports_renegade[];
