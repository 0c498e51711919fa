// The Time Pilot '84 machine, its input list and its board handlers, for
// the game entries of src/drivers/tp84.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tp84;
extern const InputPortTemplate input_ports_tp84[];

// Every write interrupts the sound Z80.
void tp84_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// CPU B's waiting loop writes here at 0xE0F2: it sleeps until its next
// interrupt. From any other place the write does nothing.
void tp84_cpub_idle_w(uint32_t offset, uint32_t data);
uint32_t tp84_beam_r(uint32_t offset);
// Sound 0xA000-0xA1FF: the address bits switch the three chips' filters.
void tp84_filter_w(uint32_t offset, uint32_t data);
