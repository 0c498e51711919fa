// Sound of Astro Fighter: discrete sounds played as samples, started and
// stopped by the bits of two trigger bytes.
#pragma once
#include <cstdint>

void astrof_sample1_w(uint32_t offset, uint32_t data);
void astrof_sample2_w(uint32_t offset, uint32_t data);

// Flags of the triggers: shot selection armed, death and boss-kill samples
// playing (as last seen).
struct AstrofSoundFlags {
    int armed, death_playing, bosskill_playing;
};
AstrofSoundFlags astrof_sound_flags();
// Test hook: told of every sample start (channel, sample, loop) and stop
// (sample -1), whether or not a sample set is loaded.
extern void (*astrof_sample_observer)(int32_t channel, int32_t sample, int32_t loop);
// Clears the trigger state kept between games.
void astrof_reset_sound_state();
