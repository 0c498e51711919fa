// The Taito F2 machines and input lists, for the game entries of
// src/drivers/taitof2.cpp and for tests (finalb and megab are entries the
// game list leaves out).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_finalb;
extern MachineDescription machine_megab;
extern MachineDescription machine_liquidk;
extern MachineDescription machine_growl;
extern const InputPortTemplate input_ports_finalb[];
extern const InputPortTemplate input_ports_megab[];
extern const InputPortTemplate input_ports_liquidk[];
extern const InputPortTemplate input_ports_growl[];
extern const GameEntry driver_finalb;
extern const GameEntry driver_megab;
