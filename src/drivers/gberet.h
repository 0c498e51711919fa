// The Green Beret machines and input lists, for the game entries of
// src/drivers/gberet.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_gberet;
extern MachineDescription machine_gberetb;
extern MachineDescription machine_mrgoemon;
extern const InputPortTemplate input_ports_gberet[];
extern const InputPortTemplate input_ports_gberetb[];
extern const InputPortTemplate input_ports_mrgoemon[];

int32_t gberet_frame_interrupt();
void gberet_game_init();
void gberetb_game_init();
