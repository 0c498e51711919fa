// The Taito L system: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Declares eight machine descriptions and seven input lists for other sources to link against.
// Seven suffixes occur in both groups; cachat names a machine only. The lists carry no array bound
// here, so sizeof cannot give their length.
extern MachineDescription machine_fhawk;
extern MachineDescription machine_raimais;
extern MachineDescription machine_champwr;
extern MachineDescription machine_puzznic;
extern MachineDescription machine_plotting;
extern MachineDescription machine_palamed;
extern MachineDescription machine_horshoes;
extern MachineDescription machine_cachat;

extern const InputPortTemplate input_ports_fhawk[];
extern const InputPortTemplate input_ports_raimais[];
extern const InputPortTemplate input_ports_champwr[];
extern const InputPortTemplate input_ports_puzznic[];
extern const InputPortTemplate input_ports_plotting[];
extern const InputPortTemplate input_ports_palamed[];
extern const InputPortTemplate input_ports_horshoes[];
