// Subs: a two-player 6502 game with one monitor per player, drawn side by
// side, and two steering dials.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_subs;
extern const InputPortTemplate input_ports_subs[];

// 0x0000-0x0007: port 1's switches and the dials' direction and moved bits,
// each in bit 7.
uint32_t subs_knob_switch_r(uint32_t offset);
void subs_knob_clear_w(uint32_t offset, uint32_t data);
// Four NMIs a frame unless the self-test switch is on.
int32_t subs_nmi_source();

// Test-only: the dials' last values back to 0 (the board keeps them for the
// program's lifetime; the machine start clears only the buffers and values).
void subs_reset_for_tests();
