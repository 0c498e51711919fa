// Sky Kid and Dragon Buster: the two machine descriptions and input lists,
// for the entries and for test-only entries of Dragon Buster.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_skykid;
extern MachineDescription machine_drgnbstr;

extern const InputPortTemplate input_ports_skykid[];
extern const InputPortTemplate input_ports_drgnbstr[];
