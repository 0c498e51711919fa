// Samples: recorded sound effects (WAV files that belong to a game) played on
// mixer channels by sample number, the WAV reader, and the loading of a game's
// sample set.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct HostFile;
struct SoundSlot;

// One loaded WAV file.
struct Sample {
    int32_t length = 0;      // data length in bytes
    int32_t frequency = 0;   // playback rate in Hz
    int32_t resolution = 0;  // 8 or 16 bits per sample
    // Signed samples in native order: one of the two, by resolution.
    std::unique_ptr<int8_t[]> samples8;
    std::unique_ptr<int16_t[]> samples16;
    const int8_t* data8() const { return samples8.get(); }
    const int16_t* data16() const { return samples16.get(); }
};

// The machine's set: one entry per name of the game's list, null where the
// file was missing or unreadable. Freed with sample_set_free (delete).
struct SampleSet {
    int32_t total = 0;
    std::vector<std::unique_ptr<Sample>> sample;
};

// The configuration record of the "Samples" sound type.
struct SamplesConfig {
    int32_t channels;
    int32_t level_word;         // for all channels
    const char** samplenames;   // null-terminated; a first name "*set" names a shared set
};

// Reads a mono 8- or 16-bit PCM WAV file; null (with a log line saying why)
// for anything else, including a file whose headers or sizes do not hold.
Sample* wav_read(HostFile* file);
// The same, from the file's bytes.
Sample* wav_parse(const uint8_t* bytes, size_t size);

SampleSet* load_game_samples(const char** names, const char* gamename);
// Frees a loaded set; a null set is ignored.
void sample_set_free(SampleSet* set);

int32_t samples_sound_start(const SoundSlot* slot);
void sample_start(int32_t channel, int32_t samplenum, int32_t loop);
// Plays a loaded sample on mixer channel `mixer_channel`, 8- or 16-bit as its
// file was (what sample_start does on a sample channel of its own).
void sample_play_on_mixer_channel(int32_t mixer_channel, const Sample& s, int32_t loop);
// Test hook: when set, told of every sample_start call (channel, sample),
// whether or not a sample set is loaded.
extern void (*sample_start_observer)(int32_t channel, int32_t samplenum);
void sample_adjust_frequency(int32_t channel, int32_t frequency);
void sample_adjust_volume(int32_t channel, int32_t volume);
void sample_stop(int32_t channel);
int32_t sample_playing(int32_t channel);
