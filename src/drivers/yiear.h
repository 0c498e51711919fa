// The Yie Ar Kung-Fu machine and input list, for the game entries of
// src/drivers/yiear.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_yiear;
extern const InputPortTemplate input_ports_yiear[];
