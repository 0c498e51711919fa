// The Vulgus machine and its input list.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_vulgus;
extern const InputPortTemplate input_ports_vulgus[];

void vulgus_coin_counters_w(uint32_t offset, uint32_t data);
