// The Hexa board's machine and input list, for the game entry of
// src/drivers/hexa.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_hexa;
extern const InputPortTemplate input_ports_hexa[];
