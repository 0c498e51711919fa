// The Time Pilot sound board, shared by several early Konami boards (Time
// Pilot, Power Surge, Loco-Motion, Pooyan, Tutankham, Roc'n Rope): a Z80 at
// 1.789772 MHz with two AY-3-8910s, a command latch read through the first
// chip's port A, a free-running timer read through its port B, and a
// switchable RC low-pass filter on each of the six AY channels. A board puts
// `timeplt_sound_cpu` second in its CPU slots, `timeplt_ay8910_interface` in
// an AY-8910 sound slot, and the latch and `timeplt_sound_irq_trigger_w` in
// its main CPU's write map.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "soundchips/ay8910.h"

struct ReadRange;
struct WriteRange;

// The sound CPU's maps, its slot and the AY pair's configuration.
extern const ReadRange timeplt_sound_readmem[];
extern const WriteRange timeplt_sound_writemem[];
extern const CpuSlot timeplt_sound_cpu;
extern const AY8910Config timeplt_ay8910_interface;

// Main-CPU handler: a rising edge (0 to non-zero) interrupts the sound CPU.
void timeplt_sound_irq_trigger_w(uint32_t offset, uint32_t data);
// AY chip 0's port B: the timer, 0x00-0xD0.
uint32_t timeplt_sound_timer_r(uint32_t offset);
// Sound CPU 0x8000-0x8FFF: the address bits set the six filters; data unused.
void timeplt_sound_filter_w(uint32_t offset, uint32_t data);
// One channel's filter from a 2-bit capacitor code (0 switches it off).
void timeplt_sound_set_filter(int32_t chip, int32_t channel, int32_t code);

// Board state: starts at 0 with the program and survives machine resets and
// new games.
extern int32_t timeplt_sound_irq_last;
extern int32_t timeplt_timer_clock;        // 0-5119
extern int32_t timeplt_timer_last_cycles;  // the sound CPU's total cycles at the previous read
extern const int32_t timeplt_timer_table[10];

// Test hook: back to the program-start state.
void timeplt_sound_reset_state();

// The free-running timer of the Konami sound boards, read from the active
// CPU's cycle count: advances *clock by the cycles since *last_cycles (an
// unsigned 32-bit difference, so a count that restarted at a machine reset
// still works), modulo the period, stores the count and returns the step
// (clock / step, 0 to period / step - 1).
uint32_t konami_sound_timer_step(int32_t* clock, int32_t* last_cycles, uint32_t period, uint32_t step);
