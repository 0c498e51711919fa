// The Qix boards' machines and input lists, for the game entries of
// src/drivers/qix.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_qix;
extern MachineDescription machine_qix_mcu;
extern MachineDescription machine_zookeep;

extern const InputPortTemplate input_ports_qix[];
extern const InputPortTemplate input_ports_sdungeon[];
extern const InputPortTemplate input_ports_elecyoyo[];
extern const InputPortTemplate input_ports_kram[];
extern const InputPortTemplate input_ports_zookeep[];
