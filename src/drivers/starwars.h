// The Star Wars boards: their input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_starwars[];
extern const InputPortTemplate input_ports_esb[];
