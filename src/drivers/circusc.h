// The Circus Charlie machine, its input list and its sound board's
// handlers, for the game entries of src/drivers/circusc.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_circusc;
extern const InputPortTemplate input_ports_circusc[];

// Every write interrupts the sound Z80.
void circusc_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// The sound Z80's timer: its total cycles x 4 / 2,330, AND 0x0F (a step
// every 582.5 cycles).
uint32_t circusc_sound_timer_r(uint32_t offset);
uint32_t circusc_timer_value(uint32_t cycles);
void circusc_dac_w(uint32_t offset, uint32_t data);
