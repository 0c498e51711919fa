// The Lazer Command board (Lazer Command, Meadows Lanes): machines, input
// lists and handlers, for src/drivers/lazercmd.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_lazercmd;
extern MachineDescription machine_medlanes;
extern const InputPortTemplate input_ports_lazercmd[];
extern const InputPortTemplate input_ports_medlanes[];

uint32_t lazercmd_hardware_r(uint32_t offset);
void lazercmd_hardware_w(uint32_t offset, uint32_t data);
void medlanes_hardware_w(uint32_t offset, uint32_t data);
int32_t lazercmd_timer();
void init_lazercmd();
void init_medlanes();

// The sound bit the last hardware write sent to the DAC (0 or 1).
int32_t lazercmd_sound_bit();
// The board state that outlives a game (marker, SENSE count and toggle,
// switches, sound bit), back to the program's start for a test.
void lazercmd_reset_for_test();
