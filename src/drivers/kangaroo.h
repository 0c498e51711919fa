// The Kangaroo machine and input list, for the game entries of
// src/drivers/kangaroo.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_kangaroo;
extern const InputPortTemplate input_ports_kangaroo[];
