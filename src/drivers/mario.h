// The Mario Bros. board family: Mario Bros. with its I8039 sound board and the
// masao bootleg with a Z80 and an AY-3-8910. Machines and input lists, for
// src/drivers/mario.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mario, machine_masao;
extern const InputPortTemplate input_ports_mario[], input_ports_mariojp[];
