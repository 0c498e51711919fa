// Mad Motor machine and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_madmotor;
extern const InputPortTemplate input_ports_madmotor[];
extern const GameEntry driver_madmotor;
