// The Williams boards' machines and input lists, for the game entries of
// src/drivers/williams.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_defender;
extern MachineDescription machine_williams;
extern MachineDescription machine_sinistar;
extern MachineDescription machine_blaster;
extern MachineDescription machine_williams2;
extern MachineDescription machine_joust2;

extern const InputPortTemplate input_ports_defender[];
extern const InputPortTemplate input_ports_colony7[];
extern const InputPortTemplate input_ports_stargate[];
extern const InputPortTemplate input_ports_robotron[];
extern const InputPortTemplate input_ports_joust[];
extern const InputPortTemplate input_ports_bubbles[];
extern const InputPortTemplate input_ports_splat[];
extern const InputPortTemplate input_ports_sinistar[];
extern const InputPortTemplate input_ports_blaster[];
extern const InputPortTemplate input_ports_mysticm[];
extern const InputPortTemplate input_ports_tshoot[];
extern const InputPortTemplate input_ports_inferno[];
extern const InputPortTemplate input_ports_joust2[];

// Listed only through a test game list.
extern const GameEntry driver_defndjeu;
extern const GameEntry driver_defcomnd;
