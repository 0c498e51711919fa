// The Super Qix machine, its input list and interrupt generator.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_superqix;
extern const InputPortTemplate input_ports_superqix[];
extern int32_t sqix_interrupt_counter;  // 0-5, kept over resets

// Six calls a frame: two IRQs (vector 0), then four NMIs while interrupts
// are enabled.
int32_t sqix_interrupt();
