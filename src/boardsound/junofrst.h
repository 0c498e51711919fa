// Sound glue of the Juno First board: a Z80 with one AY-3-8910 (port A a
// cycle timer beside the sample CPU's status bits, port B the channels' RC
// filters) commanding an I8039 that plays 8-bit samples through DAC 0.
#pragma once
#include <cstdint>

#include "soundchips/ay8910.h"

extern const AY8910Config junofrst_ay8910_interface;

// Main CPU 0x8040: a write of exactly 1 after a 0 interrupts the sound Z80.
void junofrst_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// Z80 0x6000: interrupts the I8039 while its port 2 bit 7 is set.
void junofrst_i8039_irq_w(uint32_t offset, uint32_t data);
// I8039 port 2: bit 7 the interrupt enable, bits 4-6 the status.
void junofrst_i8039_port2_w(uint32_t offset, uint32_t data);
uint32_t junofrst_ay_port_a_r(uint32_t offset);
void junofrst_ay_port_b_w(uint32_t offset, uint32_t data);

// Board state: starts at 0 with the program and survives machine resets.
extern int32_t junofrst_sound_irq_last;
extern int32_t junofrst_i8039_irq_enable;  // 0 or 0x80
extern int32_t junofrst_i8039_status;      // 0-7

// Test hook: back to the program-start state.
void junofrst_sound_reset_state();
