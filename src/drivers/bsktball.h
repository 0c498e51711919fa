// Basketball: a 6502 with two multiplexed trackballs, a 2-bit playfield, 16
// tall motion objects and three DAC voices (tone, noise, level).
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_bsktball;
extern const InputPortTemplate input_ports_bsktball[];

// Eight calls a frame: the eighth an IRQ, the others NMIs while enabled.
int32_t bsktball_eighth_interrupt();
// 0x0800: the trackballs' direction bits and buttons, or one player's
// position nibbles, by the two multiplexer lines.
uint32_t bsktball_mux_r(uint32_t offset);
// Handlers that take bit 0 of the address (the offset), not the data.
void bsktball_mux_a_w(uint32_t offset, uint32_t data);
void bsktball_mux_b_w(uint32_t offset, uint32_t data);
void bsktball_nmi_enable_w(uint32_t offset, uint32_t data);
// The note divider (255 stops the tone at its next step).
void bsktball_tone_w(uint32_t offset, uint32_t data);

// Test-only: the board's lifetime state back to its initial values.
void bsktball_reset_for_tests();
