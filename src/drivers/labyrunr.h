// The Labyrinth Runner board: one HD6309 with a K007121 controller, a
// K051733 and two YM2203s whose ports read the switches.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_labyrunr;
extern const InputPortTemplate input_ports_labyrunr[];

void labyrunr_bankswitch_w(uint32_t offset, uint32_t data);
int32_t labyrunr_interrupt();
