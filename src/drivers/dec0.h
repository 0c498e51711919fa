// dec0 machines, input ports and the two entries kept out of the game list
// (for test entries built on them).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_hbarrel, machine_baddudes, machine_birdtry, machine_robocop, machine_robocopb,
    machine_hippodrm, machine_slyspy, machine_midres;
extern const InputPortTemplate input_ports_hbarrel[], input_ports_baddudes[], input_ports_robocop[],
    input_ports_hippodrm[], input_ports_slyspy[], input_ports_midres[], input_ports_bouldash[];
extern const GameEntry driver_birdtry;
extern const GameEntry driver_secretab;
