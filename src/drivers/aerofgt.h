// The Video System boards' machines and input lists, for the game entries of
// src/drivers/aerofgt.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pspikes;
extern MachineDescription machine_turbofrc;
extern MachineDescription machine_aerofgtb;
extern MachineDescription machine_aerofgt;
extern MachineDescription machine_unkvsys;
extern const InputPortTemplate input_ports_pspikes[];
extern const InputPortTemplate input_ports_turbofrc[];
extern const InputPortTemplate input_ports_aerofgtb[];
extern const InputPortTemplate input_ports_aerofgt[];
