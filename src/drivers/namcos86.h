// Namco System 86: the six machine descriptions and the games' input lists,
// for the entries whose ROM lists exist and for test-only entries of the rest.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_namcos86_hopmappy;
extern MachineDescription machine_namcos86_skykiddx;
extern MachineDescription machine_namcos86_roishtar;
extern MachineDescription machine_namcos86_genpeitd;
extern MachineDescription machine_namcos86_rthunder;
extern MachineDescription machine_namcos86_wndrmomo;

extern const InputPortTemplate input_ports_hopmappy[];
extern const InputPortTemplate input_ports_skykiddx[];
extern const InputPortTemplate input_ports_roishtar[];
extern const InputPortTemplate input_ports_genpeitd[];
extern const InputPortTemplate input_ports_rthunder[];
extern const InputPortTemplate input_ports_rthundro[];
extern const InputPortTemplate input_ports_wndrmomo[];
