// The Exidy 440 machine and input lists, for the game entries of
// src/drivers/exidy440.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exidy440;
extern const InputPortTemplate input_ports_exidy440[];
extern const InputPortTemplate input_ports_topsecex[];
