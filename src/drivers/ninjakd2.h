// The Ninja-Kid II board: machines and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_ninjakd2, machine_ninjak2a;
extern const InputPortTemplate input_ports_ninjakd2[];
