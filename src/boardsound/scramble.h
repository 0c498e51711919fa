// Sound board of the Scramble, Super Cobra, Frogger and Amidar boards: an
// audio Z80 with one or two AY-3-8910s, fed through sound latch 1 and woken
// by an interrupt the game CPU triggers. The board's own parts are here: the
// free-running timer the audio program reads through an AY-3-8910 input port,
// the trigger handlers the game CPU writes, and the switchable RC low-pass
// filters on the six AY-3-8910 channels.
#pragma once
#include <cstdint>

// Timer reads (AY-3-8910 port B): each advances its own divide-by-5120 count
// by the audio CPU cycles run since its previous read.
uint32_t scramble_timer_r(uint32_t offset);
uint32_t frogger_timer_r(uint32_t offset);

// Interrupt triggers (game CPU writes).
void scramble_sound_irq_w(uint32_t offset, uint32_t data);  // rising bit 3, latched vector
void hotshock_sound_irq_w(uint32_t offset, uint32_t data);  // every write
void frogger_sound_irq_w(uint32_t offset, uint32_t data);   // rising bit 3, value 0xFF
void amidar_sound_irq_w(uint32_t offset, uint32_t data);    // rising bit 0, value 0xFF

// Audio CPU writes to 0x9000-0x9FFF: the address offset sets the six filters.
void scramble_filter_w(uint32_t offset, uint32_t data);
// Filter of one channel (chip 0-1, channel 0-2): bit 0 adds 0.22 uF, bit 1
// 0.047 uF; both clear switch it off.
void scramble_filter_set(int32_t chip, int32_t channel, int32_t bits);

// The timer tables (10 entries, by count / 512).
extern const uint8_t scramble_timer_table[10];
extern const uint8_t frogger_timer_table[10];
