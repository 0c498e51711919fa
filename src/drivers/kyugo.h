// The Kyugo board: machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gyrodine;
extern MachineDescription machine_sonofphx;
extern MachineDescription machine_flashgal;
extern MachineDescription machine_srdmissn;

extern const InputPortTemplate input_ports_gyrodine[];
extern const InputPortTemplate input_ports_sonofphx[];
extern const InputPortTemplate input_ports_flashgal[];
