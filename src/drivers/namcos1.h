// The Namco System 1 machines, input lists and inits, for the game entries
// of src/drivers/namcos1.cpp and for tests that build entries of their own.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_namcos1;
extern MachineDescription machine_namcos1_quester;
extern MachineDescription machine_namcos1_faceoff;

extern const InputPortTemplate input_ports_namcos1[];
extern const InputPortTemplate input_ports_dspirit[];
extern const InputPortTemplate input_ports_quester[];
extern const InputPortTemplate input_ports_berabohm[];
extern const InputPortTemplate input_ports_faceoff[];

extern const RomModule rom_shadowld[];

void namcos1_init_game();
void berabohm_init();
