// The 1942 machine, its input list, its bank switch and the main-CPU
// interrupt generator that Vulgus and Exed Exes share.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_1942;
extern const InputPortTemplate input_ports_1942[];

// RST 08h on the first of the frame's two calls, RST 10h on the last.
int32_t c1942_interrupt();
void c1942_bankswitch_w(uint32_t offset, uint32_t data);
