// Zero Zone machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_zerozone;
extern const GameEntry driver_zerozone;
extern const InputPortTemplate input_ports_zerozone[];
