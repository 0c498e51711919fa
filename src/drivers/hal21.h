// The ASO and HAL21 machines and input lists, for the game entries of
// src/drivers/hal21.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_aso;
extern MachineDescription machine_hal21;
extern const InputPortTemplate input_ports_aso[];
extern const InputPortTemplate input_ports_hal21[];
