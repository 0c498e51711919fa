// Aztarac machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_aztarac;
extern const GameEntry driver_aztarac;
extern const InputPortTemplate input_ports_aztarac[];
