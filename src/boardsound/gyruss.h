// Sound glue of the Gyruss board: the main CPU's trigger for the sound Z80,
// the Z80's trigger for the I8039, the timer on AY chip 2's port A and the
// RC filters on chips 0 and 1.
#pragma once
#include <cstdint>

#include "soundchips/ay8910.h"

extern const AY8910Config gyruss_ay8910_interface;
extern const int32_t gyruss_timer_table[10];
extern int32_t gyruss_timer_clock;        // 0-10239; kept for the program's life
extern int32_t gyruss_timer_last_cycles;  // the sound Z80's total cycles at the previous read

void gyruss_sound_irq_trigger_w(uint32_t offset, uint32_t data);
void gyruss_i8039_irq_w(uint32_t offset, uint32_t data);
uint32_t gyruss_sound_timer_r(uint32_t offset);
void gyruss_set_filters(int32_t chip, uint32_t data);
void gyruss_filter0_w(uint32_t offset, uint32_t data);
void gyruss_filter1_w(uint32_t offset, uint32_t data);

// Test hook: the timer back to its program-start state.
void gyruss_sound_reset_state();
