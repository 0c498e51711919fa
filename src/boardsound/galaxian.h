// Sound board of the Galaxian family: discrete circuits synthesised in
// software. A noise burst with a fading volume (explosions), a "shoot" sound
// from a simulated 555 oscillator keyed by the noise, three background hum
// tones swept by a slow oscillator, and a 16-step tone generator with a
// programmable pitch and four wave shapes.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

// The custom sound slot's record.
extern const CustomConfig galaxian_custom_interface;

int32_t galaxian_sound_start(const SoundSlot* slot);
void galaxian_sound_stop();
void galaxian_sound_update();

void galaxian_lfo_w(uint32_t offset, uint32_t data);
void galaxian_background_w(uint32_t offset, uint32_t data);
void galaxian_noise_w(uint32_t offset, uint32_t data);
void galaxian_shoot_w(uint32_t offset, uint32_t data);
void galaxian_tone_volume_w(uint32_t offset, uint32_t data);
void galaxian_tone_pitch_w(uint32_t offset, uint32_t data);

// The LFO's bits and frequency are kept from one game to the next; this puts
// them back to a first start's (for tests).
void galaxian_sound_reset_state();

// State the tests look at.
extern int32_t galaxian_noise_volume;  // 0-100
extern int32_t galaxian_lfo_freq;      // 93-185
extern int32_t galaxian_tone_pitch;    // 255: silent
constexpr int GALAXIAN_NOISE_LENGTH = 32000;
constexpr double GALAXIAN_NOISE_DECAY_PERIOD = 0.02698542;  // 0.693 x 177 kOhm x 22 uF / 100
// Wave of shape (0-3) at position (0-15).
int8_t galaxian_tone_wave(int shape, int position);
// The mixer channels: noise, shoot, background 0-2.
int32_t galaxian_sound_channel(int n);
