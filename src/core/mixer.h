// The mixer: 16 channels, each playing a sample from memory or fed once per
// frame by a stream, resampled to the output rate by a 16.16 step, summed with
// volume, level, gain and pan into 32-bit ring accumulators, and once per frame
// clipped to 16-bit PCM and handed to the platform's sound driver.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int MIXER_MAX_CHANNELS = 16;

// Level word: bits 0-7 default level 0-100 (101-255: an old 0-255 volume),
// bits 8-9 pan, bits 10-11 gain.
constexpr int32_t MIXER_PAN_CENTER = 0;
constexpr int32_t MIXER_PAN_LEFT = 1;
constexpr int32_t MIXER_PAN_RIGHT = 2;
constexpr int32_t MIXER_GAIN_SHIFT = 10;

int32_t mixer_start();
void mixer_stop();

// Claims count consecutive channels; returns the first one, or -1 (with a log
// line) when that would exceed 16 channels: the sound start then fails.
int32_t mixer_claim_channels(int32_t count, const int32_t* level_words);
int32_t mixer_claim_channel(int32_t level_word);
// Non-zero once a claim has been refused since the last mixer_start.
int32_t mixer_claim_failed();

void mixer_channel_name_set(int32_t channel, const char* name);
const char* mixer_channel_name_get(int32_t channel);
void mixer_channel_volume_set(int32_t channel, int32_t volume);
void mixer_channel_level_set(int32_t channel, int32_t level);
int32_t mixer_channel_level_get(int32_t channel);
int32_t mixer_channel_default_level_get(int32_t channel);

void mixer_channel_play_8bit(int32_t channel, const int8_t* data, int32_t length, int32_t frequency, int32_t loop);
void mixer_channel_play_16bit(int32_t channel, const int16_t* data, int32_t length, int32_t frequency, int32_t loop);
void mixer_channel_stop(int32_t channel);
int32_t mixer_channel_is_playing(int32_t channel);
void mixer_channel_frequency_set(int32_t channel, int32_t frequency);
void mixer_channel_feed_16bit(int32_t channel, const int16_t* data, int32_t length, int32_t frequency);
void mixer_output_enable(int32_t on);

uint32_t mixer_samples_this_frame();
uint32_t mixer_samples_needed(int32_t channel, int32_t frequency);
void mixer_update();

// The channels' levels in a game's settings file: 16 default levels, then 16
// levels.
void mixer_config_read(HostFile* file);
void mixer_config_write(HostFile* file);
