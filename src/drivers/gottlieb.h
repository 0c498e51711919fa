// The Gottlieb machines, their input lists and game inits, for the game
// entries of src/drivers/gottlieb.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_reactor;
extern MachineDescription machine_qbert;
extern MachineDescription machine_qbertqub;
extern MachineDescription machine_krull;
extern MachineDescription machine_mach3;
extern MachineDescription machine_usvsthem;
extern MachineDescription machine_stooges;

void init_reactor();
void init_qbert();
void init_stooges();
