// The Mikie machine, its input list and its sound handlers, for the game
// entries of src/drivers/mikie.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_mikie;
extern const InputPortTemplate input_ports_mikie[];

// A write of exactly 1 after a 0 interrupts the sound Z80; every write is
// remembered.
void mikie_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// The sound Z80's total cycles / 512, as a byte.
uint32_t mikie_sound_timer_r(uint32_t offset);
extern int32_t mikie_sound_irq_last;  // kept for the program's life
// Test hook: the trigger memory back to its program-start state.
void mikie_sound_reset_state();
