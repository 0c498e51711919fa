// The Champion Baseball machine and input list, for the game entries of
// src/drivers/champbas.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_champbas;
extern const InputPortTemplate input_ports_champbas[];

void champbas_dac_w(uint32_t offset, uint32_t data);
