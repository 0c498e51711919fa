// Streams. A chip's samples are generated in two kinds of calls: a catch-up
// before a register write (up to the output position that matches the current
// emulated time) and the frame end (whatever the frame still lacks). The frame
// end filters the frame, rewinds every position and feeds the mixer, which
// resamples to the output rate.
#include "core/streams.h"

#include <cmath>
#include <memory>

#include "core/machine.h"
#include "core/mixer.h"
#include "core/profiler.h"
#include "core/sndintrf.h"

namespace {

struct StreamChannel {
    std::unique_ptr<int16_t[]> buffer;  // none when the channel is not a stream
    int32_t position = 0;
    int32_t sample_rate = 0;
    int32_t us_per_sample = 0;
    int32_t joined = 1;  // on a stream's first channel: its number of channels
    int32_t first = 0;   // the stream's first channel
    int32_t param = 0;
    StreamCallback callback = nullptr;
    StreamMultiCallback multi_callback = nullptr;
};

StreamChannel streams[MIXER_MAX_CHANNELS];

// RC filter settings and memories: module-level, kept between games.
struct RcFilter {
    int32_t r1, r2, r3, cpf;
    int32_t memory;
};
RcFilter filters[MIXER_MAX_CHANNELS] = {};

bool is_stream_channel(int32_t ch) { return ch >= 0 && ch < MIXER_MAX_CHANNELS && streams[ch].buffer; }

// Runs the stream's callback for n samples after each channel's position and
// advances the positions. ch is the stream's first channel.
void generate(int32_t ch, int32_t n) {
    StreamChannel& s = streams[ch];
    if (n <= 0) return;
    if (s.callback) {
        s.callback(s.param, s.buffer.get() + s.position, n);
        s.position += n;
    } else if (s.multi_callback) {
        int16_t* buffers[MIXER_MAX_CHANNELS];
        for (int32_t i = 0; i < s.joined; i++) buffers[i] = streams[ch + i].buffer.get() + streams[ch + i].position;
        s.multi_callback(s.param, buffers, n);
        for (int32_t i = 0; i < s.joined; i++) streams[ch + i].position += n;
    }
}

// Stream samples the frame still needs, bounded by the buffer.
int32_t samples_needed(int32_t ch) {
    const uint32_t need = mixer_samples_needed(ch, streams[ch].sample_rate);
    return need > static_cast<uint32_t>(STREAM_BUFFER_SAMPLES) ? STREAM_BUFFER_SAMPLES : static_cast<int32_t>(need);
}

// The filter's coefficient: 65536 x exp(-1 / (Req x Cf x rate)).
int32_t rc_coefficient(const RcFilter& f, int32_t rate) {
    const float r1 = static_cast<float>(f.r1), r2 = static_cast<float>(f.r2), r3 = static_cast<float>(f.r3);
    const float req = r1 * (r2 + r3) / ((r1 + r2) + r3);
    const float cf = static_cast<float>(f.cpf * 1e-12);
    const float rc = req * cf;
    if (rate <= 0 || !(rc > 0.0f) || !std::isfinite(rc)) return 0;
    return static_cast<int32_t>(65536.0 * std::exp((-1.0 / rc) / rate));
}

// Filters samples 0 .. n-1 of the channel's buffer, chaining from the memory
// of the previous frame. The arithmetic is 64-bit, so no resistor or sample
// value can overflow it; every result lies between two 16-bit samples.
void apply_rc_filter(int32_t ch, int32_t n) {
    RcFilter& f = filters[ch];
    if (f.cpf == 0 || n <= 0) return;
    const int64_t k = rc_coefficient(f, streams[ch].sample_rate);
    int16_t* s = streams[ch].buffer.get();
    int64_t prev = f.memory;
    for (int32_t i = 0; i < n; i++) {
        const int64_t cur = s[i];
        prev = cur + (prev - cur) * k / 65536;
        s[i] = static_cast<int16_t>(prev);
    }
    f.memory = static_cast<int32_t>(prev);
}

void open_channel(int32_t ch, int32_t first, int32_t rate) {
    StreamChannel& s = streams[ch];
    s.position = 0;
    s.sample_rate = rate;
    s.us_per_sample = rate > 0 ? 1000000 / rate : 0;
    s.joined = 1;
    s.first = first;
    s.param = 0;
    s.callback = nullptr;
    s.multi_callback = nullptr;
    filters[ch].r1 = filters[ch].r2 = filters[ch].r3 = filters[ch].cpf = 0;
}

bool allocate(int32_t ch) {
    streams[ch].buffer.reset(new (std::nothrow) int16_t[STREAM_BUFFER_SAMPLES]());
    return streams[ch].buffer != nullptr;
}

}  // namespace

int32_t streams_start() {
    for (StreamChannel& s : streams) s = StreamChannel{};
    return 0;
}

void streams_stop() {
    for (StreamChannel& s : streams) s.buffer.reset();
}

int32_t stream_init(const char* name, int32_t level_word, int32_t sample_rate, int32_t param,
                    StreamCallback callback) {
    const int32_t ch = mixer_claim_channel(level_word);
    if (ch < 0) return -1;
    streams[ch].joined = 1;
    mixer_channel_name_set(ch, name);
    if (!allocate(ch)) return -1;
    open_channel(ch, ch, sample_rate);
    streams[ch].param = param;
    streams[ch].callback = callback;
    return ch;
}

int32_t stream_init_multichannel(int32_t count, const char** names, const int32_t* level_words,
                                 int32_t sample_rate, int32_t param, StreamMultiCallback callback) {
    if (count <= 0) return -1;
    const int32_t ch = mixer_claim_channels(count, level_words);
    if (ch < 0) return -1;
    for (int32_t i = 0; i < count; i++) {
        mixer_channel_name_set(ch + i, names ? names[i] : nullptr);
        if (!allocate(ch + i)) return -1;
        open_channel(ch + i, ch, sample_rate);
    }
    streams[ch].joined = count;
    streams[ch].param = param;
    streams[ch].multi_callback = callback;
    return ch;
}

void stream_catch_up(int32_t ch, int32_t min_interval) {
    if (Machine->sample_rate == 0 || !is_stream_channel(ch)) return;
    // A catch-up asked for any channel of a stream brings the whole stream.
    ch = streams[ch].first;
    StreamChannel& s = streams[ch];
    const int32_t target = scale_by_sound_frame_progress(samples_needed(ch));
    const int32_t n = target - s.position;
    if (n <= 0 || static_cast<int64_t>(min_interval) >= static_cast<int64_t>(n) * s.us_per_sample) return;
    profiler_section_mark(PROFILER_SOUND);
    generate(ch, n);
    profiler_section_mark(PROFILER_END);
}

void streams_update() {
    if (Machine->sample_rate == 0) return;
    for (int32_t ch = 0; ch < MIXER_MAX_CHANNELS; ch += streams[ch].joined) {
        StreamChannel& s = streams[ch];
        if (!s.buffer) continue;
        generate(ch, samples_needed(ch) - s.position);
        // Everything generated this frame, catch-ups included, is filtered,
        // so the filter memory chains from the frame's last sample.
        const int32_t produced = s.position;
        for (int32_t i = 0; i < s.joined; i++) {
            streams[ch + i].position = 0;
            apply_rc_filter(ch + i, produced);
        }
    }
    for (int32_t ch = 0; ch < MIXER_MAX_CHANNELS; ch++) {
        const StreamChannel& s = streams[ch];
        if (!s.buffer) continue;
        const int32_t rate = streams[s.first].sample_rate;
        const uint32_t need = mixer_samples_needed(ch, rate);
        const int32_t n = need > static_cast<uint32_t>(STREAM_BUFFER_SAMPLES) ? STREAM_BUFFER_SAMPLES
                                                                              : static_cast<int32_t>(need);
        mixer_channel_feed_16bit(ch, s.buffer.get(), 2 * n, rate);
    }
}

void stream_rc_filters_reset() {
    for (RcFilter& f : filters) f = RcFilter{};
}

void stream_rc_filter_set(int32_t ch, int32_t r1, int32_t r2, int32_t r3, int32_t cpf) {
    if (ch < 0 || ch >= MIXER_MAX_CHANNELS) return;
    filters[ch].r1 = r1;
    filters[ch].r2 = r2;
    filters[ch].r3 = r3;
    filters[ch].cpf = cpf;
}
