// The Arkanoid machines, their input lists and the two entries kept out of
// the game list.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_arkanoid;
extern MachineDescription machine_arkbl;
extern const InputPortTemplate input_ports_arkanoid[];
extern const InputPortTemplate input_ports_arknoidj[];
extern const GameEntry driver_arkbl3;
extern const GameEntry driver_arkblock;
