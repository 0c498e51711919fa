// The Pinball Action machine, its input list and its sound interrupts.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pbaction;
extern const InputPortTemplate input_ports_pbaction[];

// The command through the latch, with an IRQ of vector 0x00 on the sound CPU.
void pbaction_sound_cmd_w(uint32_t offset, uint32_t data);
// An IRQ of vector 0x02, twice a frame.
int32_t pbaction_sound_interrupt();
