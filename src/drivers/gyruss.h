// The Gyruss machine and its input lists, for the game entries of
// src/drivers/gyruss.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gyruss;
extern const InputPortTemplate input_ports_gyruss[];
extern const InputPortTemplate input_ports_gyrussce[];
