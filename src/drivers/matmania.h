// The Mat Mania and Mania Challenge boards: machines and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_matmania, machine_maniach;
extern const InputPortTemplate input_ports_matmania[];
