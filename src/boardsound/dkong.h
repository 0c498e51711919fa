// Donkey Kong board sound: the I8035 sound board (a command latch, T0, T1
// and port-2 inputs set by the main CPU, eight 256-byte pages of its own ROM
// read as external data, and an 8-bit DAC with a decay envelope), and the
// sample triggers standing in for the discrete effects of Donkey Kong,
// Radar Scope and Donkey Kong Junior.
#pragma once
#include <cstdint>

struct SamplesConfig;
struct DACConfig;

extern const DACConfig dkong_dac_interface;
extern const SamplesConfig dkong_samples_interface;
extern const SamplesConfig dkongjr_samples_interface;

// Main-CPU side.
uint32_t dkong_status_in2_r(uint32_t offset);
void dkong_tune_latch_w(uint32_t offset, uint32_t data);
void dkongjr_tune_latch_w(uint32_t offset, uint32_t data);
void dkong_snd_p2_bit5_w(uint32_t offset, uint32_t data);
void dkongjr_snd_p2_bit6_w(uint32_t offset, uint32_t data);
void dkong_snd_t0_w(uint32_t offset, uint32_t data);
void dkong_snd_t1_w(uint32_t offset, uint32_t data);
void dkong_sound_irq_w(uint32_t offset, uint32_t data);
void dkong_effect_sample_w(uint32_t offset, uint32_t data);
void dkongjr_jump_sample_w(uint32_t offset, uint32_t data);
void dkongjr_roar_sample_w(uint32_t offset, uint32_t data);
void dkongjr_drop_sample_w(uint32_t offset, uint32_t data);
void dkongjr_climb_sample_w(uint32_t offset, uint32_t data);
void dkongjr_death_sample_w(uint32_t offset, uint32_t data);
void dkongjr_land_sample_w(uint32_t offset, uint32_t data);
void dkongjr_snapjaw_sample_w(uint32_t offset, uint32_t data);
void dkongjr_walk_flag_w(uint32_t offset, uint32_t data);

// Sound-CPU side.
uint32_t dkong_snd_rom_r(uint32_t offset);
uint32_t dkong_snd_p1_r(uint32_t offset);
uint32_t dkong_snd_p2_r(uint32_t offset);
uint32_t dkong_snd_t0_r(uint32_t offset);
uint32_t dkong_snd_t1_r(uint32_t offset);
void dkong_snd_dac_w(uint32_t offset, uint32_t data);
void dkong_snd_control_w(uint32_t offset, uint32_t data);

// The DAC value the last port-1 write produced (for tests).
int32_t dkong_last_dac_value();
// For tests: every sound-board value and trigger memory back at its
// program-start value.
void dkong_sound_reset_for_test();
