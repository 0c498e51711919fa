// Raiden: machines and input list, for the game entries and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_raiden;
extern MachineDescription machine_raidena;
extern const InputPortTemplate input_ports_raiden[];
