// The Commando machine, its input lists and its interrupt generator.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_commando;
extern const InputPortTemplate input_ports_commando[];
extern const InputPortTemplate input_ports_commandu[];

// Always RST 10h.
int32_t commando_interrupt();
