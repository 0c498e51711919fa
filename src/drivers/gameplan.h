// The GamePlan board: see gameplan.cpp.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

// Exposes the GamePlan board's machine description and four input port lists to files that include
// this header.
extern const InputPortTemplate input_ports_kaos[];
extern const InputPortTemplate input_ports_killcom[];
extern const InputPortTemplate input_ports_megatack[];
extern const InputPortTemplate input_ports_challeng[];
extern MachineDescription machine_gameplan;
