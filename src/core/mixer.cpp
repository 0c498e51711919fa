// The mixer. Channels are brought up to the output position that matches the
// current emulated time before every change, so starts and stops within a
// frame land on the right sample; at the frame end every channel is brought to
// the end of the frame, the rings are clipped to 16-bit PCM and handed to the
// platform, which answers with the next frame's sample count.
#include "core/mixer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/profiler.h"
#include "core/sndintrf.h"

namespace {

constexpr int ACCUMULATOR_SAMPLES = 8192;
constexpr int ACCUMULATOR_MASK = ACCUMULATOR_SAMPLES - 1;

struct MixerChannel {
    char name[40];
    int32_t volume;
    int32_t gain;
    int32_t pan;
    uint8_t mixing_level;
    uint8_t default_mixing_level;
    uint8_t config_mixing_level;
    uint8_t config_default_mixing_level;
    uint32_t fraction;
    int32_t samples_done;
    int32_t frequency;
    int32_t step;
    uint8_t is_stream;
    uint8_t is_playing;
    uint8_t is_looping;
    uint8_t is_16bit;
    // The playing sample: its start, its length in source samples and the
    // current source position (kept as an index so it never points outside).
    const void* data;
    uint32_t sample_count;
    uint32_t position;
};

MixerChannel channels[MIXER_MAX_CHANNELS];
int32_t first_free_channel = 0;
int32_t claim_refused = 0;
int32_t is_stereo = 0;
int32_t output_enabled = 1;
uint32_t samples_this_frame = 0;

int32_t left_accum[ACCUMULATOR_SAMPLES];
int32_t right_accum[ACCUMULATOR_SAMPLES];
uint32_t accum_base = 0;
int16_t mix_buffer[ACCUMULATOR_SAMPLES * 2];

// Module-level: kept between games, filled by mixer_config_read.
uint8_t config_default_mixing_level[MIXER_MAX_CHANNELS];
uint8_t config_mixing_level[MIXER_MAX_CHANNELS];
int32_t config_invalid = 1;
bool config_tables_initialised = false;

void init_config_tables() {
    if (config_tables_initialised) return;
    std::memset(config_default_mixing_level, 0xFF, sizeof config_default_mixing_level);
    std::memset(config_mixing_level, 0xFF, sizeof config_mixing_level);
    config_tables_initialised = true;
}

bool channel_valid(int32_t ch) { return ch >= 0 && ch < first_free_channel; }

// The sample count the platform asked for, kept within the rings.
uint32_t clamp_frame_count(int32_t n) {
    if (n < 0) return 0;
    if (n > ACCUMULATOR_SAMPLES) {
        logerror("Mixer: platform asked for %d samples per frame, using %d\n", n, ACCUMULATOR_SAMPLES);
        return ACCUMULATOR_SAMPLES;
    }
    return static_cast<uint32_t>(n);
}

int32_t mixing_volume(const MixerChannel& c) {
    if (!output_enabled) return 0;
    return (c.volume * c.mixing_level * 256 * (1 << c.gain)) / 10000;
}

// The 16.16 source step per output sample for a source at `frequency`.
int32_t step_for(int32_t frequency) {
    const int32_t rate = Machine->sample_rate;
    const double step = rate > 0 ? frequency * 65536.0 / rate : 0.0;
    // A negative or absurd frequency must not wrap the 16.16 step.
    return step <= 0.0 ? 0 : step >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(step);
}

void compute_step(MixerChannel& c) { c.step = step_for(c.frequency); }

// Adds one value into the rings chosen by the channel's pan.
inline void ring_add(const MixerChannel& c, uint32_t d, int32_t value) {
    if (!is_stereo || c.pan == MIXER_PAN_LEFT) {
        left_accum[d] += value;
    } else if (c.pan == MIXER_PAN_RIGHT) {
        right_accum[d] += value;
    } else {
        left_accum[d] += value;
        right_accum[d] += value;
    }
}

// Mixes n output samples of the channel's playing sample into the rings.
void mix_sample(MixerChannel& c, int32_t n) {
    if (!c.is_playing || n <= 0) return;
    const int32_t v = mixing_volume(c);
    uint32_t d = (accum_base + static_cast<uint32_t>(c.samples_done)) & ACCUMULATOR_MASK;
    uint32_t fraction = c.fraction;
    uint32_t pos = c.position;
    const uint32_t count = c.sample_count;
    const uint32_t step = static_cast<uint32_t>(c.step);
    while (n > 0) {
        const int32_t s = c.is_16bit ? (static_cast<const int16_t*>(c.data)[pos] * v) >> 8
                                     : static_cast<const int8_t*>(c.data)[pos] * v;
        ring_add(c, d, s);
        fraction += step;
        pos += fraction >> 16;
        fraction &= 0xFFFF;
        d = (d + 1) & ACCUMULATOR_MASK;
        n--;
        if (pos >= count) {
            if (c.is_looping) {
                // Keep the overshoot; a sample shorter than the step may be
                // passed several times in one step.
                pos %= count;
            } else {
                c.is_playing = 0;
                break;
            }
        }
    }
    c.fraction = fraction;
    c.position = pos;
}

void channel_catch_up(int32_t ch, int32_t target) {
    MixerChannel& c = channels[ch];
    if (c.is_stream) return;
    if (target > c.samples_done) {
        mix_sample(c, target - c.samples_done);
        c.samples_done = target;
    }
}

// The output position that matches the current emulated time.
int32_t current_position() { return scale_by_sound_frame_progress(static_cast<int32_t>(samples_this_frame)); }

void channel_catch_up_now(int32_t ch) { channel_catch_up(ch, current_position()); }

void play(int32_t ch, const void* data, int32_t length, int32_t frequency, int32_t loop, bool is16) {
    if (Machine->sample_rate == 0 || !channel_valid(ch)) return;
    MixerChannel& c = channels[ch];
    if (c.is_stream) return;
    channel_catch_up_now(ch);
    if (c.frequency != frequency) {
        c.frequency = frequency;
        compute_step(c);
    }
    c.fraction = 0;
    c.data = data;
    c.position = 0;
    // A 16-bit sample plays whole samples only: an odd trailing byte is left out.
    c.sample_count = length > 0 && data ? static_cast<uint32_t>(is16 ? length / 2 : length) : 0;
    c.is_16bit = is16;
    c.is_looping = loop ? 1 : 0;
    c.is_playing = c.sample_count > 0 ? 1 : 0;
}

}  // namespace

int32_t mixer_start() {
    init_config_tables();
    for (int i = 0; i < MIXER_MAX_CHANNELS; i++) {
        MixerChannel& c = channels[i];
        c = MixerChannel{};
        c.mixing_level = 0xFF;
        c.default_mixing_level = 0xFF;
        c.config_mixing_level = config_mixing_level[i];
        c.config_default_mixing_level = config_default_mixing_level[i];
    }
    first_free_channel = 0;
    claim_refused = 0;
    is_stereo = (Machine->drv && (Machine->drv->sound_attributes & SOUND_STEREO)) ? 1 : 0;
    accum_base = 0;
    std::memset(left_accum, 0, sizeof left_accum);
    std::memset(right_accum, 0, sizeof right_accum);
    samples_this_frame = clamp_frame_count(host_audio_stream_start(is_stereo));
    output_enabled = 1;
    return 0;
}

void mixer_stop() { host_audio_stream_stop(); }

int32_t mixer_claim_channels(int32_t count, const int32_t* level_words) {
    if (count < 0 || first_free_channel + count > MIXER_MAX_CHANNELS) {
        logerror("Too many mixer channels (requested %d, available %d)\n", first_free_channel + count,
                 MIXER_MAX_CHANNELS);
        claim_refused = 1;
        return -1;
    }
    const int32_t first = first_free_channel;
    for (int32_t j = 0; j < count; j++) {
        const int32_t ch = first + j;
        MixerChannel& c = channels[ch];
        const int32_t word = level_words ? level_words[j] : 0;
        int32_t level = word & 0xFF;
        if (level > 100) level = level * 25 / 255;
        c.default_mixing_level = static_cast<uint8_t>(level);
        c.pan = (word >> 8) & 3;
        c.volume = 100;
        c.gain = (word >> MIXER_GAIN_SHIFT) & 3;
        c.mixing_level = c.default_mixing_level;
        if (!config_invalid) {
            if (c.config_default_mixing_level == c.default_mixing_level) {
                c.mixing_level = c.config_mixing_level;
            } else {
                // The settings file was written for other channels: its levels
                // no longer apply to any channel.
                config_invalid = 1;
                for (int32_t k = 0; k < ch; k++) mixer_channel_level_set(k, channels[k].default_mixing_level);
            }
        }
        first_free_channel = ch + 1;
        mixer_channel_name_set(ch, nullptr);
    }
    return first;
}

int32_t mixer_claim_channel(int32_t level_word) { return mixer_claim_channels(1, &level_word); }

int32_t mixer_claim_failed() { return claim_refused; }

void mixer_channel_name_set(int32_t ch, const char* name) {
    if (!channel_valid(ch)) return;
    MixerChannel& c = channels[ch];
    const char* suffix = c.pan == MIXER_PAN_LEFT ? " (Lt)" : c.pan == MIXER_PAN_RIGHT ? " (Rt)" : "";
    char base[40];
    if (name) {
        std::snprintf(base, sizeof base, "%s", name);
    } else {
        std::snprintf(base, sizeof base, "<channel #%d>", ch);
    }
    // The whole name, suffix included, fits in 39 characters.
    const int room = static_cast<int>(sizeof c.name) - 1 - static_cast<int>(std::strlen(suffix));
    std::snprintf(c.name, sizeof c.name, "%.*s%s", room, base, suffix);
}

const char* mixer_channel_name_get(int32_t ch) {
    if (!channel_valid(ch)) return nullptr;
    return channels[ch].name;
}

void mixer_channel_volume_set(int32_t ch, int32_t volume) {
    if (!channel_valid(ch)) return;
    channel_catch_up_now(ch);
    channels[ch].volume = volume;
}

void mixer_channel_level_set(int32_t ch, int32_t level) {
    if (!channel_valid(ch)) return;
    channel_catch_up_now(ch);
    channels[ch].mixing_level = static_cast<uint8_t>(level);
}

int32_t mixer_channel_level_get(int32_t ch) {
    if (ch < 0 || ch >= MIXER_MAX_CHANNELS) return 0xFF;
    return channels[ch].mixing_level;
}

int32_t mixer_channel_default_level_get(int32_t ch) {
    if (ch < 0 || ch >= MIXER_MAX_CHANNELS) return 0xFF;
    return channels[ch].default_mixing_level;
}

void mixer_channel_play_8bit(int32_t ch, const int8_t* data, int32_t length, int32_t frequency, int32_t loop) {
    play(ch, data, length, frequency, loop, false);
}

void mixer_channel_play_16bit(int32_t ch, const int16_t* data, int32_t length, int32_t frequency, int32_t loop) {
    play(ch, data, length, frequency, loop, true);
}

void mixer_channel_stop(int32_t ch) {
    if (!channel_valid(ch)) return;
    channel_catch_up_now(ch);
    channels[ch].is_playing = 0;
}

int32_t mixer_channel_is_playing(int32_t ch) {
    if (!channel_valid(ch)) return 0;
    channel_catch_up_now(ch);
    return channels[ch].is_playing;
}

void mixer_channel_frequency_set(int32_t ch, int32_t frequency) {
    if (!channel_valid(ch)) return;
    channel_catch_up_now(ch);
    MixerChannel& c = channels[ch];
    if (c.frequency != frequency) {
        c.frequency = frequency;
        compute_step(c);
    }
}

void mixer_channel_feed_16bit(int32_t ch, const int16_t* data, int32_t length, int32_t frequency) {
    if (Machine->sample_rate == 0 || !channel_valid(ch) || !data) return;
    profiler_section_mark(PROFILER_MIXER);
    MixerChannel& c = channels[ch];
    c.is_stream = 1;
    const int32_t v = mixing_volume(c);
    if (c.frequency != frequency) {
        c.frequency = frequency;
        compute_step(c);
    }
    const uint32_t step = static_cast<uint32_t>(c.step);
    const uint64_t end = static_cast<uint64_t>(length > 0 ? length / 2 : 0) << 16;
    uint64_t p = c.fraction;
    uint32_t d = (accum_base + static_cast<uint32_t>(c.samples_done)) & ACCUMULATOR_MASK;
    int32_t produced = 0;
    if (step > 0) {
        // At most one ring's worth, however slow the stream.
        while (p < end && produced < ACCUMULATOR_SAMPLES) {
            ring_add(c, d, (v * data[p >> 16]) >> 8);
            p += step;
            d = (d + 1) & ACCUMULATOR_MASK;
            produced++;
        }
    }
    c.fraction = static_cast<uint32_t>(p & 0xFFFF);
    c.samples_done += produced;
    profiler_section_mark(PROFILER_END);
}

void mixer_output_enable(int32_t on) {
    const int32_t pos = current_position();
    for (int32_t ch = 0; ch < first_free_channel; ch++) channel_catch_up(ch, pos);
    output_enabled = on;
}

uint32_t mixer_samples_this_frame() { return samples_this_frame; }

uint32_t mixer_samples_needed(int32_t ch, int32_t frequency) {
    const int32_t rate = Machine->sample_rate;
    if (rate <= 0 || frequency <= 0 || ch < 0 || ch >= MIXER_MAX_CHANNELS) return 0;
    // A channel that is already ahead of the frame needs nothing; the count
    // must not wrap below zero.
    const int64_t outputs = static_cast<int64_t>(samples_this_frame) - channels[ch].samples_done;
    if (outputs + 1 <= 0) return 0;
    // A source at the output rate (most streams) needs no division.
    const uint64_t by_rate = frequency == rate ? static_cast<uint64_t>(outputs + 1)
                                               : static_cast<uint64_t>(outputs + 1) *
                                                     static_cast<uint64_t>(frequency) / static_cast<uint64_t>(rate);
    // The feed resamples from the phase the last frame left and with the
    // truncated step, so the plain rate ratio can fall a source sample or two
    // short of the frame and leave silent outputs at its end. Ask at least for
    // the samples that carry the feed past the frame's last output.
    uint64_t by_step = 0;
    if (outputs > 0) {
        const uint64_t step = frequency == rate ? 65536u : static_cast<uint64_t>(step_for(frequency));
        const uint64_t span = channels[ch].fraction + static_cast<uint64_t>(outputs) * step;
        by_step = (span >> 16) + 1;
    }
    const uint64_t need = by_rate > by_step ? by_rate : by_step;
    return need > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(need);
}

void mixer_update() {
    profiler_section_mark(PROFILER_MIXER);
    const uint32_t n = samples_this_frame;
    for (int32_t ch = 0; ch < first_free_channel; ch++) {
        MixerChannel& c = channels[ch];
        channel_catch_up(ch, static_cast<int32_t>(n));
        c.samples_done = c.samples_done >= static_cast<int32_t>(n) ? c.samples_done - static_cast<int32_t>(n) : 0;
    }
    int16_t* out = mix_buffer;
    for (uint32_t i = 0; i < n; i++) {
        const uint32_t d = (accum_base + i) & ACCUMULATOR_MASK;
        int32_t s = left_accum[d];
        *out++ = static_cast<int16_t>(s < -32768 ? -32768 : s > 32767 ? 32767 : s);
        left_accum[d] = 0;
        if (is_stereo) {
            s = right_accum[d];
            *out++ = static_cast<int16_t>(s < -32768 ? -32768 : s > 32767 ? 32767 : s);
            right_accum[d] = 0;
        }
    }
    samples_this_frame = clamp_frame_count(host_audio_stream_push(mix_buffer));
    accum_base = (accum_base + n) & ACCUMULATOR_MASK;
    profiler_section_mark(PROFILER_END);
}

void mixer_config_read(HostFile* file) {
    config_tables_initialised = true;
    std::memset(config_default_mixing_level, 0xFF, sizeof config_default_mixing_level);
    std::memset(config_mixing_level, 0xFF, sizeof config_mixing_level);
    if (file) {
        // Bytes missing at the end of the file stay 255.
        if (host_file_read(file, config_default_mixing_level, MIXER_MAX_CHANNELS) == MIXER_MAX_CHANNELS) {
            host_file_read(file, config_mixing_level, MIXER_MAX_CHANNELS);
        }
    }
    config_invalid = 0;
}

void mixer_config_write(HostFile* file) {
    if (!file) return;
    uint8_t default_levels[MIXER_MAX_CHANNELS];
    uint8_t levels[MIXER_MAX_CHANNELS];
    for (int i = 0; i < MIXER_MAX_CHANNELS; i++) {
        default_levels[i] = channels[i].default_mixing_level;
        levels[i] = channels[i].mixing_level;
    }
    host_file_write(file, default_levels, MIXER_MAX_CHANNELS);
    host_file_write(file, levels, MIXER_MAX_CHANNELS);
}
