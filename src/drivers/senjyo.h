// The Senjyo and Star Force machine, its input lists, machine init, main-CPU
// interrupt and game inits.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_senjyo;
extern const InputPortTemplate input_ports_senjyo[];
extern const InputPortTemplate input_ports_starforc[];
extern const InputPortTemplate input_ports_baluba[];

// Frames left before the main CPU's first interrupt after a reset.
extern int32_t senjyo_irq_delay;
void senjyo_machine_init();
int32_t senjyo_vblank_interrupt();
void senjyo_game_init();
void starforc_game_init();
void starfore_game_init();
