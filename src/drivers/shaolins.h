// The Kicker machine and input list, for the game entries of
// src/drivers/shaolins.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_kicker;
extern const InputPortTemplate input_ports_kicker[];

int32_t shaolins_frame_interrupt();
