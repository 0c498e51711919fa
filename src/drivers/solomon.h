// The Solomon's Key machine and its input list.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_solomon;
extern const InputPortTemplate input_ports_solomon[];

// The command through the latch, with an NMI on the sound CPU.
void solomon_sound_cmd_w(uint32_t offset, uint32_t data);
