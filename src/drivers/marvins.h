// The Marvin's Maze and Mad Crasher machines and input lists, for the game
// entries of src/drivers/marvins.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_marvins;
extern MachineDescription machine_madcrash;
extern const InputPortTemplate input_ports_marvins[];
extern const InputPortTemplate input_ports_madcrash[];
extern const InputPortTemplate input_ports_vangrd2[];
