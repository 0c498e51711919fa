// The Legendary Wings, Trojan and Avengers machines and their input lists,
// for the game entries of src/drivers/lwings.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_lwings;
extern MachineDescription machine_trojan;
extern MachineDescription machine_avengers;
extern const InputPortTemplate input_ports_lwings[];
extern const InputPortTemplate input_ports_sectionz[];
extern const InputPortTemplate input_ports_trojan[];
extern const InputPortTemplate input_ports_trojanls[];
extern const InputPortTemplate input_ports_avengers[];
