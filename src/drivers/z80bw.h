// The Z80 black-and-white boards (Astro Invader, Kamikaze, Space Intruder):
// the 8080 boards' 1-bit video with a colour PROM on a Z80. For
// src/drivers/z80bw.cpp and tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_astinvad, machine_spaceint;
extern const InputPortTemplate input_ports_astinvad[], input_ports_spaceint[];

// The coin (input port 3 bit 0) makes the frame's interrupt an NMI.
int32_t spaceint_interrupt();
