// Baraduke and Metro-Cross: the two machine descriptions and input lists,
// for the entries and for test-only entries of Metro-Cross.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_baraduke;
extern MachineDescription machine_metrocrs;

extern const InputPortTemplate input_ports_baraduke[];
extern const InputPortTemplate input_ports_metrocrs[];
