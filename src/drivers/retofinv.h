// The Return of the Invaders machine and input list, for the game entries of
// src/drivers/retofinv.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_retofinv;
extern const InputPortTemplate input_ports_retofinv[];
