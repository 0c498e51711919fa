// The Joyful Road machine and input list, for the game entries of
// src/drivers/munchmo.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_joyfulr;
extern const InputPortTemplate input_ports_joyfulr[];
