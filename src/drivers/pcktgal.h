// Pocket Gal machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pcktgal;
extern MachineDescription machine_pcktgalb;
extern const InputPortTemplate input_ports_pcktgal[];
