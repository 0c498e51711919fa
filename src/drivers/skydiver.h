// Sky Diver: an M6800 game with a 1-bit playfield, four objects, switches
// read two at a time and eight cabinet lamps spelling the game's name.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_skydiver;
extern const InputPortTemplate input_ports_skydiver[];

// Eight calls a frame: NMIs while enabled, else nothing.
int32_t skydiver_interrupt();

// Test-only: NMI enable and lamps back to off.
void skydiver_reset_for_tests();
