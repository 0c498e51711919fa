// The Meadows board (Dead Eye, Gypsy Juggler): machines, input list and
// handlers, for src/drivers/meadows.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_deadeye;
extern MachineDescription machine_gypsyjug;
extern const InputPortTemplate input_ports_meadows[];

uint32_t meadows_hardware_r(uint32_t offset);
void meadows_hardware_w(uint32_t offset, uint32_t data);
uint32_t meadows_sound_r(uint32_t offset);
int32_t meadows_interrupt();
int32_t meadows_sound_interrupt();
void init_gypsyjug();

// The board state that outlives a game (latch, SENSE toggles, sprites,
// counters), back to the program's start for a test.
void meadows_reset_for_test();
uint8_t meadows_hardware_latch();
