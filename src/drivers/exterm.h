// Exterminator: two TMS34010s (the master owns a 16-bit background, the
// slave a double-buffered 8-bit foreground reached through the master's
// host interface) and two 6502 sound CPUs. Machine description, input list
// and test hooks.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exterm;
extern const InputPortTemplate input_ports_exterm[];
void exterm_game_init();

// Test hooks: the aim counters and the output-port word, and a reset of them.
uint8_t exterm_aim_counter(int which);
void exterm_reset_board_state();
