// I, Robot: the machine and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_irobot;
extern const InputPortTemplate input_ports_irobot[];
