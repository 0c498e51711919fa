// Super Breakout, Dominos and Canyon Bomber: three small Atari 6502 boards
// with a 1-bit character playfield and switches read one at a time.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_sbrkout;
extern MachineDescription machine_dominos;
extern MachineDescription machine_canyon;
extern const InputPortTemplate input_ports_sbrkout[];
extern const InputPortTemplate input_ports_dominos[];
extern const InputPortTemplate input_ports_canyon[];

// Super Breakout: the game-select knob sampled once a frame (0 Progressive,
// 1 Double, 2 Cavity; released keys keep it), and the option pairs.
int32_t sbrkout_game_mode();
uint32_t sbrkout_option_r(uint32_t offset);
// Samples the select keys (port 7), then raises the IRQ.
int32_t sbrkout_select_interrupt();
// Dominos: the switch bank (offset within the 64-byte block) and the sync
// port with the attract bit.
uint32_t dominos_switch_bank_r(uint32_t offset);
uint32_t dominos_sync_r(uint32_t offset);
void dominos_attract_w(uint32_t offset, uint32_t data);
// Canyon Bomber: switches (bit k of port 3 in bit 7, the buttons ORed in)
// and option pairs as values 0-3.
uint32_t canyon_switches_r(uint32_t offset);
uint32_t canyon_options_r(uint32_t offset);

// Test-only: the boards' lifetime state (game mode, tone phase, attract
// bit, sync phase) back to its initial values.
void sbrkout_reset_for_tests();
