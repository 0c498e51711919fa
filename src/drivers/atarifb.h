// Atari Football, Baseball and Soccer: one 6502 board family with two or
// four trackballs behind a multiplexer, a scrolling playfield, two panels,
// 16 objects and a noise generator.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_atarifb;
extern MachineDescription machine_atarifb4;
extern MachineDescription machine_soccer;
extern const InputPortTemplate input_ports_atarifb[];
extern const InputPortTemplate input_ports_atarifb4[];
extern const InputPortTemplate input_ports_soccer[];

// The multiplexed reads (the control register's bits 5 and 6 select them).
uint32_t atarifb_mux0_r(uint32_t offset);
uint32_t atarifb_mux2_r(uint32_t offset);
uint32_t atarifb4_mux0_r(uint32_t offset);
uint32_t atarifb4_mux2_r(uint32_t offset);
void atarifb_control_w(uint32_t offset, uint32_t data);
// Stores a play code by the quarter of the frame the write falls in.
void atarifb_play_out_w(uint32_t offset, uint32_t data);

// Test-only: trackballs, multiplexer, plays, scroll and noise back to their
// initial values.
void atarifb_reset_for_tests();
