// Sound glue of the Mega Zone board: the Z80's AY-3-8910 (port A a timer in
// AY clock steps beside the I8039's status, port B the channels' RC
// filters) and the I8039 that plays samples through DAC 0.
#pragma once
#include <cstdint>

#include "soundchips/ay8910.h"

extern const AY8910Config megazone_ay8910_interface;

// Z80 0x2000: interrupts the I8039 while its port 2 bit 7 is set.
void megazone_i8039_irq_w(uint32_t offset, uint32_t data);
// I8039 port 2: bit 7 the interrupt enable, bits 4-6 the status.
void megazone_i8039_port2_w(uint32_t offset, uint32_t data);
uint32_t megazone_ay_port_a_r(uint32_t offset);
void megazone_ay_port_b_w(uint32_t offset, uint32_t data);
uint32_t megazone_read_ff_r(uint32_t offset);

// Board state: starts at 0 with the program and survives machine resets.
extern int32_t megazone_i8039_irq_enable;  // 0 or 0x80
extern int32_t megazone_i8039_status;      // 0-7

// Test hook: back to the program-start state.
void megazone_sound_reset_state();
