// Mario Bros. board sound: the I8039 sound board (a command latch read on
// every external-data address, T0 and the low bits of port 1 set by the main
// CPU, an interrupt line the main CPU holds, a DAC written unscaled), the
// sample triggers of the run, skid, ice and coin effects, and masao's Z80
// sound board with its AY-3-8910.
#pragma once
#include <cstdint>

struct SamplesConfig;
struct DACConfig;
struct AY8910Config;

extern const DACConfig mario_dac_interface;
extern const SamplesConfig mario_samples_interface;
extern const AY8910Config masao_ay8910_interface;

// Main-CPU side.
void mario_tune_latch_w(uint32_t offset, uint32_t data);
void mario_sound_irq_w(uint32_t offset, uint32_t data);
void masao_sound_irq_w(uint32_t offset, uint32_t data);
void mario_snd_t0_w(uint32_t offset, uint32_t data);
void mario_snd_p1_bit0_w(uint32_t offset, uint32_t data);
void mario_snd_p1_bit1_w(uint32_t offset, uint32_t data);
void mario_snd_p1_bit2_w(uint32_t offset, uint32_t data);
void mario_run_sample_w(uint32_t offset, uint32_t data);
void mario_luigirun_sample_w(uint32_t offset, uint32_t data);
void mario_effect_sample_w(uint32_t offset, uint32_t data);

// Sound-CPU side.
uint32_t mario_snd_latch_r(uint32_t offset);
uint32_t mario_snd_p1_r(uint32_t offset);
uint32_t mario_snd_p2_r(uint32_t offset);
uint32_t mario_snd_t0_r(uint32_t offset);
uint32_t mario_snd_t1_r(uint32_t offset);
void mario_snd_dac_w(uint32_t offset, uint32_t data);
void mario_snd_p1_w(uint32_t offset, uint32_t data);
void mario_snd_p2_w(uint32_t offset, uint32_t data);

// For tests: every sound-board value and trigger memory back at its
// program-start value.
void mario_sound_reset_for_test();
