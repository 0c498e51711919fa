// The Exed Exes machine and its input list.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exedexes;
extern const InputPortTemplate input_ports_exedexes[];
