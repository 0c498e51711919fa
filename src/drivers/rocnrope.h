// The Roc'n Rope machine and its input list, for the game entries of
// src/drivers/rocnrope.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_rocnrope;
extern const InputPortTemplate input_ports_rocnrope[];
