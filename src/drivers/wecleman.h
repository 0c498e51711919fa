// WEC Le Mans 24 and Hot Chase machines and input ports (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wecleman;
extern MachineDescription machine_hotchase;
extern const InputPortTemplate input_ports_wecleman[];
extern const InputPortTemplate input_ports_hotchase[];
extern const GameEntry driver_wecleman;
extern const GameEntry driver_hotchase;
