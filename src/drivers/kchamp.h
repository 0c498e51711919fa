// The Karate Champ board's machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_kchamp, machine_kchampvs;
extern const InputPortTemplate input_ports_kchamp[], input_ports_kchampvs[];
