// The Arabian machine and input list, for the game entries of
// src/drivers/arabian.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_arabian;
extern const InputPortTemplate input_ports_arabian[];
