// Cinematronics sample sound: the discrete sound boards driven from the
// output latch, as sample playback. Space Wars reads latch bits directly;
// Star Castle, Rip Off and Solar Quest shift a sound word in through two
// latch bits and act on a strobe.
#pragma once
#include <cstdint>

#include "core/samples.h"

void cinemat_sound_init();
void cinemat_shift_in(uint32_t bits, uint32_t changed, uint32_t data_mask, uint32_t clock_mask);
void spacewar_sound_w(uint32_t bits, uint32_t changed);
void starcas_sound_w(uint32_t bits, uint32_t changed);
void ripoff_sound_w(uint32_t bits, uint32_t changed);
void solarq_sound_w(uint32_t bits, uint32_t changed);

extern const SamplesConfig spacewar_samples_interface;
extern const SamplesConfig starcas_samples_interface;
extern const SamplesConfig ripoff_samples_interface;
extern const SamplesConfig solarq_samples_interface;
extern const SamplesConfig cinemat_silent_samples_interface;

// For tests: the state back to its program-start values, and a look at it.
void cinemat_sound_reset_state();
struct CinematSoundState {
    uint32_t shift, last_word, solarq_last;
    uint32_t drone_frequency;
    int32_t ripoff_background;
    int32_t volume_target, volume;
};
CinematSoundState cinemat_sound_state();
