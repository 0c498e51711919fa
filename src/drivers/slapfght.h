// The Slap Fight and Tiger Heli boards: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tigerh;
extern MachineDescription machine_slapfigh;
extern MachineDescription machine_slapbtuk;

extern const InputPortTemplate input_ports_tigerh[];
extern const InputPortTemplate input_ports_slapfigh[];
extern const InputPortTemplate input_ports_getstar[];
