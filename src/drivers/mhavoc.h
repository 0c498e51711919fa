// The Major Havoc board: its input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_mhavoc[];
extern const InputPortTemplate input_ports_mhavocp[];
