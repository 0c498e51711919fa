// The Samurai Nihon-ichi machine and input lists, for the game entries of
// src/drivers/tsamurai.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tsamurai;
extern const InputPortTemplate input_ports_tsamurai[];
extern const InputPortTemplate input_ports_nunchaku[];
extern const InputPortTemplate input_ports_yamagchi[];
