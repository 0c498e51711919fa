// The Bagman and Pickin' machines and their input lists, for the game
// entries of src/drivers/bagman.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bagman;
extern MachineDescription machine_pickin;
extern const InputPortTemplate input_ports_bagman[];
extern const InputPortTemplate input_ports_bagmans[];
extern const InputPortTemplate input_ports_sbagman[];
extern const InputPortTemplate input_ports_pickin[];
