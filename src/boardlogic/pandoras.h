// The two 6809s of the Pandora's Palace board and their glue: the shared
// RAMs, the interrupt-control register, the FIRQ triggers each CPU pulls on
// the other, the sound CPU's trigger, and the sound side's I8039 gate and
// AY timer.
#pragma once
#include <cstdint>

#include "soundchips/ay8910.h"

extern uint8_t* pandoras_sharedram2;  // 2 KB
extern int32_t pandoras_irq_enable_a, pandoras_irq_enable_b;
extern int32_t pandoras_firq_old_a, pandoras_firq_old_b;
extern int32_t pandoras_i8039_irq_enable;  // kept for the program's life

uint32_t pandoras_sharedram_r(uint32_t offset);
void pandoras_sharedram_w(uint32_t offset, uint32_t data);
uint32_t pandoras_sharedram2_r(uint32_t offset);
void pandoras_sharedram2_w(uint32_t offset, uint32_t data);

void pandoras_int_control_w(uint32_t offset, uint32_t data);
void pandoras_cpua_firq_trigger_w(uint32_t offset, uint32_t data);
void pandoras_cpub_firq_trigger_w(uint32_t offset, uint32_t data);
void pandoras_z80_irq_trigger_w(uint32_t offset, uint32_t data);
int32_t pandoras_interrupt_a();
int32_t pandoras_interrupt_b();
void pandoras_machine_init();

extern const AY8910Config pandoras_ay8910_interface;
void pandoras_i8039_irq_w(uint32_t offset, uint32_t data);
void pandoras_i8039_port2_w(uint32_t offset, uint32_t data);
uint32_t pandoras_ay_port_b_r(uint32_t offset);
void pandoras_ay_port_b_w(uint32_t offset, uint32_t data);

// Test hook: the I8039 gate back to its program-start state.
void pandoras_reset_state();
