// The Route 16 and Stratovox boards: see route16.cpp.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_route16[];
extern const InputPortTemplate input_ports_stratvox[];
extern MachineDescription machine_route16;
extern MachineDescription machine_stratvox;

void route16_init();
void route16_set_route16_flag();
void stratvox_init();
