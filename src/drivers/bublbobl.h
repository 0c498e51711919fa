// The Bubble Bobble and Tokio machines and their input lists.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bublbobl;
extern MachineDescription machine_boblbobl;
extern MachineDescription machine_tokio;
extern const InputPortTemplate input_ports_bublbobl[];
extern const InputPortTemplate input_ports_boblbobl[];
extern const InputPortTemplate input_ports_sboblbob[];
extern const InputPortTemplate input_ports_tokio[];
