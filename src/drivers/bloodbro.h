// Blood Bros. and West Story machines and input lists (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bloodbro;
extern MachineDescription machine_weststry;
extern const GameEntry driver_bloodbro;
extern const GameEntry driver_weststry;
extern const InputPortTemplate input_ports_bloodbro[];
extern const InputPortTemplate input_ports_weststry[];
