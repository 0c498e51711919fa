// The Black Widow, Gravitar and Space Duel boards: their input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_bwidow[];
extern const InputPortTemplate input_ports_gravitar[];
extern const InputPortTemplate input_ports_spacduel[];
