// Sound of the Berzerk and Frenzy boards: speech and effects played as
// samples. The speech rate latch, the voice-idle flag read back at port
// 0x44, and a watch over the noise writes that picks the death sounds.
#pragma once
#include <cstdint>

struct SoundSlot;

// Kept for the program's life, as the board's own latches were.
extern int32_t berzerk_no_samples, berzerk_voice_idle, berzerk_last_noise, berzerk_last_voice,
    berzerk_voice_frequency, berzerk_death_state, berzerk_death_match;

void berzerk_sound_reset_for_test();

int32_t berzerk_sound_start(const SoundSlot* slot);
void berzerk_sound_update();
void berzerk_sound_control_w(uint32_t offset, uint32_t data);
uint32_t berzerk_voice_status_r(uint32_t offset);
