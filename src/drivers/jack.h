// The Jack the Giantkiller machine, its input lists and the sound-side
// handlers, for the game entries of src/drivers/jack.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_jack;
extern const InputPortTemplate input_ports_jack[];
extern const InputPortTemplate input_ports_zzyzzyxx[];
extern const InputPortTemplate input_ports_freeze[];

extern int32_t jack_timer_divisor;  // 128, or 16 on Zzyzzyxx and Brix

void jack_sound_command_w(uint32_t offset, uint32_t data);
// The AY's port B: the low 8 bits of the sound CPU's cycle count over the divisor.
uint32_t jack_timer_r(uint32_t offset);
void jack_init();
void zzyzzyxx_init();
void treahunt_init();
