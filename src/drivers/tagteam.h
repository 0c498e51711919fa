// The Tag Team board: see tagteam.cpp.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern const InputPortTemplate input_ports_bigprowr[];
extern MachineDescription machine_tagteam;

// Once a frame: an NMI for a newly inserted coin, nothing otherwise.
int32_t tagteam_interrupt();
// The sound command: latched, then the audio CPU's IRQ.
void tagteam_sound_command_w(uint32_t offset, uint32_t data);
// Clears the coin flag and the palette bank, kept across games (for tests).
void tagteam_reset_state();
