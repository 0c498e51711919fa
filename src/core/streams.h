// Streams: a buffer per mixer channel and a callback that generates a chip's
// samples at the chip's own rate, up to the current emulated time before a
// register change and for the rest of the frame at the frame end; each frame
// then passes an optional RC low-pass filter and goes to the mixer.
#pragma once
#include <cstdint>

using StreamCallback = void (*)(int32_t param, int16_t* buffer, int32_t length);
using StreamMultiCallback = void (*)(int32_t param, int16_t** buffers, int32_t length);

constexpr int32_t STREAM_BUFFER_SAMPLES = 16384;

int32_t streams_start();
void streams_stop();

// Opens a one-channel stream; returns its mixer channel, or -1.
int32_t stream_init(const char* name, int32_t level_word, int32_t sample_rate, int32_t param,
                    StreamCallback callback);
// Opens a stream of count consecutive channels; returns the first, or -1.
int32_t stream_init_multichannel(int32_t count, const char** names, const int32_t* level_words,
                                 int32_t sample_rate, int32_t param, StreamMultiCallback callback);

// Generates the channel's samples up to the current emulated time when that
// covers more than min_interval microseconds.
void stream_catch_up(int32_t channel, int32_t min_interval);
void streams_update();

// R1, R2, R3 in ohms, Cpf in picofarads; Cpf = 0 switches the filter off.
void stream_rc_filter_set(int32_t channel, int32_t r1, int32_t r2, int32_t r3, int32_t cpf);
// The filters' settings and memories are kept from one game to the next;
// this clears them all (for tests).
void stream_rc_filters_reset();
