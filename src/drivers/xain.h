// The Xain'd Sleena board: machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_xsleena;
extern const InputPortTemplate input_ports_xsleena[];
