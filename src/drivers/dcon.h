// D-Con machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_dcon;
extern const GameEntry driver_dcon;
extern const InputPortTemplate input_ports_dcon[];
