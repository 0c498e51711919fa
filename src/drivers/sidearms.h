// The Side Arms and Turtle Ship machines and their input lists, for the
// game entries of src/drivers/sidearms.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sidearms;
extern MachineDescription machine_turtship;
extern const InputPortTemplate input_ports_sidearms[];
extern const InputPortTemplate input_ports_turtship[];
extern const InputPortTemplate input_ports_dyger[];
