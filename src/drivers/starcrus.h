// The Star Cruiser board's machine and input list, for the game entry of
// src/drivers/starcrus.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_starcrus;
extern const InputPortTemplate input_ports_starcrus[];
