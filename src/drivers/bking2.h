// The Birdie King 2 machine and input list, for its game entry in
// src/drivers/bking2.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bking2;
extern const InputPortTemplate input_ports_bking2[];
