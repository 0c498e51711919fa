// The sound board of Super Burger Time and Tumble Pop: a HuC6280 at
// 4,027,500 Hz taking the main CPU's command through sound latch 1 on its
// IRQ1, with a YM2151 (its interrupt on IRQ2) and one OKIM6295, 8 KB of RAM
// in bank 8 and the CPU's own timer. The Tumble Pop bootlegs have no sound
// CPU: their 68000 writes the OKIM6295 itself.
#pragma once
#include <cstdint>

#include "core/driver.h"

struct ReadRange;
struct WriteRange;

extern const ReadRange supbtime_sound_readmem[];
extern const WriteRange supbtime_sound_writemem[];

// CPU slot 1 and sound slots 0-1 (YM2151, OKIM6295), stereo.
void supbtime_install_sound_board(MachineDescription& machine);
// Sound slot 0: the bootleg's OKIM6295 alone.
void tumblepb_install_sound(MachineDescription& machine);
