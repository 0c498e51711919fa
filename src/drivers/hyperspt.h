// The Hyper Sports and Road Fighter machines and input lists, for the game
// entries of src/drivers/hyperspt.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_hyperspt;
extern MachineDescription machine_roadf;
extern const InputPortTemplate input_ports_hyperspt[];
extern const InputPortTemplate input_ports_roadf[];
