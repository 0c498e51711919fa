// The Do! Castle machines and input lists, for the game entries of
// src/drivers/docastle.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_docastle;
extern MachineDescription machine_dorunrun;
extern const InputPortTemplate input_ports_docastle[];
extern const InputPortTemplate input_ports_dorunrun[];
extern const InputPortTemplate input_ports_dowild[];
extern const InputPortTemplate input_ports_jjack[];
extern const InputPortTemplate input_ports_kickridr[];
