// Warlords: a four-player 6502 game with four paddles on the POKEY's pots
// and a playfield coloured by quadrant.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_warlord;
extern const InputPortTemplate input_ports_warlord[];
