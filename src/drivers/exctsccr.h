// The Exciting Soccer board's machines and input list.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_exctsccr, machine_exctsccb;
extern const InputPortTemplate input_ports_exctsccr[];
