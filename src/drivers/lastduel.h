// The Last Duel and Mad Gear machines and input lists, for the game entries
// of src/drivers/lastduel.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_lastduel;
extern MachineDescription machine_madgear;
extern const InputPortTemplate input_ports_lastduel[];
extern const InputPortTemplate input_ports_madgear[];
