// Machine and input lists of the Wiping board, for the game entries of
// src/drivers/wiping.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wiping;
extern const InputPortTemplate input_ports_wiping[];
extern const InputPortTemplate input_ports_rugrats[];

// Bit i of the result is bit `offset` of input port i.
uint32_t wiping_dsw_r(uint32_t offset);
void wiping_subcpu_reset_w(uint32_t offset, uint32_t data);
