// The Millipede and Qwak boards: their input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_milliped[];
extern const InputPortTemplate input_ports_qwakprot[];
