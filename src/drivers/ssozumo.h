// The Syusse Oozumou board: see ssozumo.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_ssozumo[];
extern MachineDescription machine_ssozumo;

// Once a frame: an NMI for a newly inserted coin, an IRQ otherwise.
int32_t ssozumo_interrupt();
// The sound command: latched, then the audio CPU's IRQ.
void ssozumo_sound_command_w(uint32_t offset, uint32_t data);
// Clears the coin flag, kept across games (for tests).
void ssozumo_reset_state();
