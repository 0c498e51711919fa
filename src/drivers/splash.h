// Splash machine and input list (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_splash;
extern const GameEntry driver_splash;
extern const InputPortTemplate input_ports_splash[];
