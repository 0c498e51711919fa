// The Asteroids, Asteroids Deluxe and Lunar Lander boards: their input lists.
#pragma once
#include "core/inptport.h"

extern const InputPortTemplate input_ports_asteroid[];
extern const InputPortTemplate input_ports_asteroib[];
extern const InputPortTemplate input_ports_astdelux[];
extern const InputPortTemplate input_ports_llander[];
extern const InputPortTemplate input_ports_llander1[];
