// The machines and input lists of the VIC Dual family, for its game entries
// and for tests that build entries of their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_vicdual_a;
extern MachineDescription machine_vicdual_b;
extern MachineDescription machine_vicdual_c;
extern MachineDescription machine_safari;
extern MachineDescription machine_carnival;
// Every input list of the family, ended by a null.
extern const InputPortTemplate* const vicdual_input_lists[];
extern const InputPortTemplate input_ports_carnival[];
extern const InputPortTemplate input_ports_digger[];
extern const InputPortTemplate input_ports_safari[];
extern const InputPortTemplate input_ports_pulsar[];

void vicdual_game_init();
void depthch_game_init();
void carnival_game_init();
void pulsar_game_init();
