// The machines of the Terra Cresta family and its input list, for the game
// entries of src/drivers/terracre.cpp and for tests that build entries of
// their own around them.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_terracre;
extern MachineDescription machine_terracre_ym2203;
extern const InputPortTemplate input_ports_terracre[];
