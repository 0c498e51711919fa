// The Crazy Balloon machine and input list, for the game entries of
// src/drivers/crbaloon.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_crbaloon;
extern const InputPortTemplate input_ports_crbaloon[];
