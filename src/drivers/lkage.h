// The Legend of Kage machine and input list, for the game entries of
// src/drivers/lkage.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_lkage;
extern const InputPortTemplate input_ports_lkage[];
