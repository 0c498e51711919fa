// The Cisco Heat and F1 Grand Prix Star machines and input lists, for the
// game entries of src/drivers/cischeat.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cischeat;
extern MachineDescription machine_f1gpstar;
extern const InputPortTemplate input_ports_cischeat[];
extern const InputPortTemplate input_ports_f1gpstar[];
