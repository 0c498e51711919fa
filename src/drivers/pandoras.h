// The Pandora's Palace machine and its input list, for the game entry of
// src/drivers/pandoras.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pandoras;
extern const InputPortTemplate input_ports_pandoras[];
