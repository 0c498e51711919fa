// Bombjack Twin machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bjtwin;
extern const GameEntry driver_bjtwin;
extern const InputPortTemplate input_ports_bjtwin[];
