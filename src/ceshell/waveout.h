// The sound drivers: wave output (the device's 16-bit mono PCM output) and
// the silent driver used when sound is off. The core hands over one frame of
// samples at a time and is told how many it should hand over next.
#pragma once
#include <cstdint>

struct SoundDriver;
extern const SoundDriver wave_sound_driver;
extern const SoundDriver silent_sound_driver;

// At most this many frames of sound wait in the device's queue; a frame that
// would go beyond is not queued, so the sound never lags the picture by more.
constexpr int32_t WAVE_MAX_QUEUED_FRAMES = 4;

struct WaveOutputState {
    bool open = false;
    int32_t attenuation = 0;  // dB as last set; not applied to the output
    int32_t sample_rate = 0;
    int32_t channels = 1;     // of the stream the core hands over (2: interleaved pairs)
    double samples_per_frame = 0.0;
    double accumulator = 0.0;
    int32_t next_count = 0;   // samples (per channel) the core hands over next
    int64_t frames_dropped = 0;  // frames not queued because the queue was full
};
const WaveOutputState& wave_output_state();
