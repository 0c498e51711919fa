// The Battlantis board (also The Hustler): an HD6309 with a K007342 and a
// K007420, a Z80 with two YM3812s.
#pragma once
#include <cstdint>

#include "core/driver.h"

extern MachineDescription machine_battlnts;
extern const InputPortTemplate input_ports_battlnts[];
extern const InputPortTemplate input_ports_thehustl[];

void battlnts_bankswitch_w(uint32_t offset, uint32_t data);
void battlnts_sound_irq_w(uint32_t offset, uint32_t data);
int32_t battlnts_interrupt();
