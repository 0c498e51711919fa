// The Berzerk and Frenzy boards: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_berzerk, machine_frenzy;
extern const InputPortTemplate input_ports_berzerk[], input_ports_frenzy[];
