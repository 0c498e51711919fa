// Data East 8-bit board machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ghostb;
extern const InputPortTemplate input_ports_ghostb[];
extern const InputPortTemplate input_ports_meikyuh[];
