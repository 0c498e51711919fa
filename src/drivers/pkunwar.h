// The Penguin-Kun Wars board: see pkunwar.cpp.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_pkunwar[];
extern MachineDescription machine_pkunwar;
