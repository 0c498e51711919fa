// Pole Position: the machine, the two input lists and the ROM list, for the
// tests (Pole Position II's list runs on a test-only entry).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

struct RomModule;

extern MachineDescription machine_polepos;
extern const InputPortTemplate input_ports_polepos[];
extern const InputPortTemplate input_ports_polepos2[];
extern const RomModule rom_polepos[];
