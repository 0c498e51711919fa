// The Contra board: two M6809s, a YM2151 and two K007121 controllers.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_contra;
extern const InputPortTemplate input_ports_contra[];

void contra_bankswitch_w(uint32_t offset, uint32_t data);
void contra_coin_counter_w(uint32_t offset, uint32_t data);
void contra_sound_irq_w(uint32_t offset, uint32_t data);
void contra_sound_command_w(uint32_t offset, uint32_t data);
