// The Nova 2001 board: see nova2001.cpp.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_nova2001[];
extern MachineDescription machine_nova2001;
