// The Return of the Jedi board: its input list and machine (the stereo pans
// are checked in the machine record).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_jedi[];
extern MachineDescription machine_jedi;
