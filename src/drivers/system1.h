// The machines of the Sega System 1 family and its input lists, for the game
// entries of src/drivers/system1.cpp and for tests that build entries of
// their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_system1_s_early;
extern MachineDescription machine_system1_s;
extern MachineDescription machine_system1_pitfall;
extern MachineDescription machine_system1_hvymetal;
extern MachineDescription machine_system1_chplft;
extern MachineDescription machine_system1_brain;
extern MachineDescription machine_system1_wbml;

// Every input list of the family, ended by a null.
extern const InputPortTemplate* const system1_input_lists[];
extern const InputPortTemplate input_ports_starjack[];
extern const InputPortTemplate input_ports_chplft[];
extern const InputPortTemplate input_ports_wbml[];
extern const InputPortTemplate input_ports_blockgal[];
