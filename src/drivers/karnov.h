// The Karnov board's machines and input lists, for the game entries of
// src/drivers/karnov.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_karnov;
extern MachineDescription machine_wndrplnt;
extern const InputPortTemplate input_ports_karnov[];
extern const InputPortTemplate input_ports_chelnov[];
