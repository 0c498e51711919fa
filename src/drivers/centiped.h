// The Centipede boards (the POKEY board and two bootleg boards): their input
// list.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_centiped[];
