// The Speed Rumbler machine and its input list, for the game entries of
// src/drivers/srumbler.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_srumbler;
extern const InputPortTemplate input_ports_srumbler[];
