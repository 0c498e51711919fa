// The Sega G80 vector machines and input lists, for the game entries of
// src/drivers/sega.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_spacfury;
extern MachineDescription machine_zektor;
extern MachineDescription machine_tacscan;
extern MachineDescription machine_elim2;
extern MachineDescription machine_elim4;
extern MachineDescription machine_startrek;

extern const InputPortTemplate input_ports_spacfury[];
extern const InputPortTemplate input_ports_zektor[];
extern const InputPortTemplate input_ports_tacscan[];
extern const InputPortTemplate input_ports_elim2[];
extern const InputPortTemplate input_ports_elim4[];
extern const InputPortTemplate input_ports_startrek[];
