// Lunar Lander sound: filtered noise (the thrust, at a volume of 0-7, and the
// explosion) and two tones, made a frame at a time into a buffer that feeds a
// mixer channel.
#pragma once
#include <cstdint>

struct SoundSlot;
struct CustomConfig;

extern const CustomConfig llander_custom_interface;

void llander_sound_w(uint32_t offset, uint32_t data);
void llander_noise_reset_w(uint32_t offset, uint32_t data);
int32_t llander_sound_start(const SoundSlot* slot);
void llander_sound_stop();
void llander_sound_update();
void llander_sound_catch_up();

// Tests: the frame buffer's length, the rate it plays at, the 16.16 step of
// the 768 kHz clock per sample, and the samples made so far this frame.
int32_t llander_buffer_length();
int32_t llander_emulation_rate();
int32_t llander_step();
int32_t llander_sample_position();
void llander_sound_reset_for_tests();
