// Konami 051649 wavetable sound: five channels, each playing a 32-sample
// waveform of signed bytes at a 10-bit pitch with a 4-bit volume, mixed
// into one mono stream through a mix table. One chip per machine.
#pragma once
#include <cstdint>

struct SoundSlot;

constexpr int K051649_CHANNELS = 5;

struct K051649Config {
    int32_t clock;  // Hz
    int32_t level;  // mixer level word of the stream
};

// Sound-chip table operations.
int32_t K051649_start(const SoundSlot* slot);
void K051649_stop();

void K051649_wave_w(uint32_t offset, uint32_t data);
void K051649_pitch_w(uint32_t offset, uint32_t data);
void K051649_level_w(uint32_t offset, uint32_t data);
void K051649_key_w(uint32_t offset, uint32_t data);

// The channels keep their settings from one game to the next, as the chip
// emulation always has; tests clear them with this.
void K051649_clear_channels();

// Stream callback.
void K051649_render(int32_t param, int16_t* buffer, int32_t length);
