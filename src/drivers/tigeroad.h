// The Tiger Road board: its machines, input lists and the board handlers
// that the tests reach.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tigeroad;
extern MachineDescription machine_toramich;
extern const InputPortTemplate input_ports_tigeroad[];
extern const InputPortTemplate input_ports_toramich[];
extern const InputPortTemplate input_ports_f1dream[];

int32_t tigeroad_interrupt();
void tigeroad_game_init();
void tigeroad_soundcmd_w(uint32_t offset, uint32_t data);
void tigeroad_ym2203_irq(int32_t state);
void tigeroad_msm5205_w(uint32_t port, uint32_t data);

// Tests: flip, bank bit and scroll words back to their power-on values.
void tigeroad_reset_persistent_state();
