// The Burger Time family's machines and input lists, and the decocass entry
// that the game list leaves out (tests run it as a test-only entry).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_btime, machine_cookrace, machine_lnc, machine_wtennis, machine_mmonkey,
    machine_bnj, machine_zoar, machine_disco, machine_decocass;
extern const InputPortTemplate input_ports_btime[], input_ports_cookrace[], input_ports_lnc[],
    input_ports_wtennis[], input_ports_mmonkey[], input_ports_bnj[], input_ports_zoar[], input_ports_disco[],
    input_ports_decocass[];
extern const GameEntry driver_decocass;
