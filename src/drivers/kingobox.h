// The King of Boxer and Ring King boards' machines and input lists.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_kingofb, machine_ringking;
extern const InputPortTemplate input_ports_kingofb[], input_ports_ringking[];
