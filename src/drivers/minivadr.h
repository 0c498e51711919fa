// The Minivader machine and its input list.
#pragma once

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_minivadr;
extern const InputPortTemplate input_ports_minivadr[];
