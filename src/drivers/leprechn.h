// The Leprechaun board's machine and input list, for the game entries of
// src/drivers/leprechn.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_leprechn;
extern const InputPortTemplate input_ports_leprechn[];
