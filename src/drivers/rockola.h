// The SNK 6502 board's machines and input lists, for the game entries of
// src/drivers/rockola.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sasuke;
extern MachineDescription machine_satansat;
extern MachineDescription machine_vanguard;
extern MachineDescription machine_fantasy;
extern MachineDescription machine_pballoon;
extern const InputPortTemplate input_ports_sasuke[];
extern const InputPortTemplate input_ports_satansat[];
extern const InputPortTemplate input_ports_vanguard[];
extern const InputPortTemplate input_ports_fantasy[];
extern const InputPortTemplate input_ports_pballoon[];
extern const InputPortTemplate input_ports_nibbler[];
