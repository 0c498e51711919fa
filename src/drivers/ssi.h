// The Super Space Invaders '91 machine and input lists, for the game
// entries of src/drivers/ssi.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ssi;
extern const InputPortTemplate input_ports_ssi[];
extern const InputPortTemplate input_ports_majest12[];
