// Data East 8-bit board machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Declares the board machines and input port tables so that code outside the sources defining them
// can name them directly. The machines are mutable objects, while the port tables are const arrays
// of unknown length, so sizeof cannot measure them. meikyuh has a port table here but no machine
// under its own name.
extern MachineDescription machine_cobracom;
extern MachineDescription machine_ghostb;
extern MachineDescription machine_srdarwin;
extern MachineDescription machine_gondo;
extern MachineDescription machine_garyoret;
extern MachineDescription machine_oscar;
extern MachineDescription machine_lastmiss;
extern MachineDescription machine_shackled;
extern MachineDescription machine_csilver;
extern const InputPortTemplate input_ports_cobracom[];
extern const InputPortTemplate input_ports_ghostb[];
extern const InputPortTemplate input_ports_meikyuh[];
extern const InputPortTemplate input_ports_srdarwin[];
extern const InputPortTemplate input_ports_gondo[];
extern const InputPortTemplate input_ports_oscar[];
extern const InputPortTemplate input_ports_lastmiss[];
extern const InputPortTemplate input_ports_shackled[];
extern const InputPortTemplate input_ports_csilver[];
extern const InputPortTemplate input_ports_garyoret[];
