// The Taito SJ machines and input lists, for the game entries of
// src/drivers/taitosj.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Gives other sources the two Taito SJ machines and thirteen input lists. Game entries point at
// the machines rather than copying them, and the machines are not const, so a change made through
// these names shows in every game on that machine. Some games share one list.
extern MachineDescription machine_taitosj;
extern MachineDescription machine_taitosj_mcu;
extern const InputPortTemplate input_ports_spaceskr[];
extern const InputPortTemplate input_ports_junglek[];
extern const InputPortTemplate input_ports_alpine[];
extern const InputPortTemplate input_ports_alpinea[];
extern const InputPortTemplate input_ports_timetunl[];
extern const InputPortTemplate input_ports_wwestern[];
extern const InputPortTemplate input_ports_frontlin[];
extern const InputPortTemplate input_ports_elevator[];
extern const InputPortTemplate input_ports_tinstar[];
extern const InputPortTemplate input_ports_waterski[];
extern const InputPortTemplate input_ports_bioatack[];
extern const InputPortTemplate input_ports_sfposeid[];
extern const InputPortTemplate input_ports_hwrace[];
