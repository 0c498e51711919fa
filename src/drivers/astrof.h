// The Astro Fighter board's machines, input lists and interrupt.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_astrof, machine_tomahawk;
extern const InputPortTemplate input_ports_astrof[], input_ports_tomahawk[];

// An NMI while the coin (input port 2 bit 0, one frame long) is in.
int32_t astrof_interrupt();
