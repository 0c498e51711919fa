// The Gals Panic board's machine and input list, for the game entry of
// src/drivers/galpanic.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_galpanic;
extern const InputPortTemplate input_ports_galpanic[];
