// The machines of the Armed Formation family and its input lists, for the
// game entries of src/drivers/armedf.cpp and for tests that build entries of
// their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_terraf;
extern MachineDescription machine_kodure;
extern MachineDescription machine_armedf;
extern MachineDescription machine_cclimbr2;
extern const InputPortTemplate input_ports_terraf[];
extern const InputPortTemplate input_ports_kodure[];
extern const InputPortTemplate input_ports_armedf[];
extern const InputPortTemplate input_ports_cclimbr2[];
