// Toki machines and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Exposes the two machines, the five game entries and the input list they share, all defined in
// toki.cpp.
extern MachineDescription machine_toki;
extern MachineDescription machine_tokib;
extern const GameEntry driver_toki;
extern const GameEntry driver_toki2;
extern const GameEntry driver_toki3;
extern const GameEntry driver_tokiu;
extern const GameEntry driver_tokib;
extern const InputPortTemplate input_ports_toki[];
