// The Haunted Castle board: a Konami CPU with two K007121 controllers, a
// Z80 with a K007232, a YM3812 and a K051649.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_hcastle;
extern const InputPortTemplate input_ports_hcastle[];

void hcastle_bankswitch_w(uint32_t offset, uint32_t data);
void hcastle_sound_irq_w(uint32_t offset, uint32_t data);
void hcastle_coin_w(uint32_t offset, uint32_t data);
uint32_t hcastle_speedup_r(uint32_t offset);
void hcastle_sound_bank_w(uint32_t offset, uint32_t data);
void hcastle_volume_callback(int32_t v);
void hcastle_irqhandler(int32_t state);
