// Avalanche: a 6502 with a 1-bit bitmap in its RAM, a paddle, a screen
// inversion latch and two DAC voices (tones and noise).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_avalnche;
extern const InputPortTemplate input_ports_avalnche[];

// Test-only: the latches, phases and noise register back to zero.
void avalnche_reset_for_tests();
