// Source-rate resampler: a voice that decodes at its own rate is converted to
// the stream's rate by linear interpolation between the last two decoded
// samples, with a 14-bit fraction (16384 position units = one decoded
// sample). Decoding is pulled in chunks of at most SOURCE_RESAMPLE_CHUNK
// samples through a callback, so the caller needs no buffer of its own.
#pragma once
#include <cstdint>

constexpr uint32_t SOURCE_RESAMPLE_ONE = 16384;
constexpr int32_t SOURCE_RESAMPLE_CHUNK = 10000;

struct SourceResampler {
    int16_t last = 0;       // the earlier of the two samples interpolated between
    int16_t current = 0;    // the later one
    uint32_t step = 0;      // position units per output sample
    uint32_t position = 0;  // 0 before the first output sample
};

// Fills `count` decoded samples into `buffer`.
using SourceDecodeFn = void (*)(int32_t param, int16_t* buffer, int32_t count);

// The step for a source at `source_rate` Hz played at `output_rate` Hz; 0 when
// the output rate is 0.
uint32_t source_resample_step(int32_t source_rate, int32_t output_rate);

// Writes `length` output samples, decoding exactly the source samples they
// reach, so consecutive calls continue without a gap.
void source_resample(SourceResampler& r, int16_t* out, int32_t length, SourceDecodeFn decode, int32_t param);
