// The Warp Warp board family (Bomb Bee, Cutie Q, Warp & Warp): machines,
// input lists and handlers, for src/drivers/warpwarp.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bombbee, machine_warpwarp;
extern const InputPortTemplate input_ports_bombbee[], input_ports_cutieq[], input_ports_warpwarp[],
    input_ports_warpwarr[];

uint32_t warpwarp_sw_r(uint32_t offset);
uint32_t warpwarp_dsw_r(uint32_t offset);
uint32_t warpwarp_stick_r(uint32_t offset);
