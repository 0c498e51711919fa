// The sound boards of Caveman Ninja: the Data East HuC6280 board whose
// YM2151 output port picks the half of the second OKIM6295's samples, and
// the Stoneage bootleg's Z80 with a YM2151 and one OKIM6295, taking the
// command as NMI.
#pragma once
#include <cstdint>

#include "core/driver.h"

// The YM2151's CT1 output (bit 0): chip 1's samples from 0 or 0x40000.
void cninja_oki_bank_w(uint32_t offset, uint32_t data);
void stoneage_ym2151_irq(int32_t state);

extern const ReadRange stoneage_sound_readmem[];
extern const WriteRange stoneage_sound_writemem[];

// CPU slot 1 and the sound slots of each machine.
void cninja_install_sound_board(MachineDescription& machine);
void stoneage_install_sound_board(MachineDescription& machine);
