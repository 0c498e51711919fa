// The Gun Dealer board's machine and input lists, for the game entries of
// src/drivers/gundealr.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gundealr;
extern const InputPortTemplate input_ports_gundealr[];
extern const InputPortTemplate input_ports_yamyam[];
