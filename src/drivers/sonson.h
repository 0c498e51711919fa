// The Son Son machine, its input list and its sound-interrupt latch.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sonson;
extern const InputPortTemplate input_ports_sonson[];

// 3019: a change from 0 to 1 gives the sound CPU an FIRQ.
void sonson_sound_irq_w(uint32_t offset, uint32_t data);
// Clears the stored 3019 value, kept across games (for tests).
void sonson_reset_state();
