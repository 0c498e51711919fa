// The Black Tiger board's machine and input list, for the game entries of
// src/drivers/blktiger.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_blktiger;
extern const InputPortTemplate input_ports_blktiger[];
