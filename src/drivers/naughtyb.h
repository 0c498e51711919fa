// The Naughty Boy board family (Naughty Boy, Pop Flamer and their clones):
// machines, input list and interrupt generator, for the game entries of
// src/drivers/naughtyb.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_naughtyb;
extern MachineDescription machine_popflame;
extern const InputPortTemplate input_ports_naughtyb[];

int32_t naughtyb_interrupt();
