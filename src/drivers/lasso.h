// The Lasso machine and input list, for the game entry of
// src/drivers/lasso.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_lasso;
extern const InputPortTemplate input_ports_lasso[];
