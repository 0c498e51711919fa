// Cosmic Chasm machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_cchasm;
extern const GameEntry driver_cchasm;
extern const GameEntry driver_cchasm1;
extern const InputPortTemplate input_ports_cchasm[];
