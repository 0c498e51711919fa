// The Alpha 68000 boards' machines and input lists, for the game entries of
// src/drivers/alpha68k.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_kyros;
extern MachineDescription machine_paddlema;
extern MachineDescription machine_timesold;
extern MachineDescription machine_skyadvnt;
extern MachineDescription machine_sbasebal;
extern const InputPortTemplate input_ports_alpha68k_a[];
extern const InputPortTemplate input_ports_sstingry[];
extern const InputPortTemplate input_ports_skysoldr[];
extern const InputPortTemplate input_ports_goldmedl[];
extern const InputPortTemplate input_ports_skyadvnt[];
extern const InputPortTemplate input_ports_gangwars[];
extern const InputPortTemplate input_ports_sbasebal[];
