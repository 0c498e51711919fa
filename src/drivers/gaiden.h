// The Ninja Gaiden board's machine and input lists, for the game entries of
// src/drivers/gaiden.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gaiden;
extern const InputPortTemplate input_ports_gaiden[];
extern const InputPortTemplate input_ports_tknight[];
