// Dynamite Duke: the machine and input list, for the game entries and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_dynduke;
extern const InputPortTemplate input_ports_dynduke[];
