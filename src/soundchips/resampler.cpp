// Source-rate resampler.
//
// The state names a position between `last` (0) and `current` (16384). A
// position of 16384 or more means the next output lies at or past `current`:
// the pair moves on by one decoded sample for every 16384 units first. The
// position 0 of a fresh voice counts as 16384, so the first output is the
// sample held in `current` before any decoding.
#include "soundchips/resampler.h"

uint32_t source_resample_step(int32_t source_rate, int32_t output_rate) {
    if (output_rate == 0) return 0;
    const double step = static_cast<double>(source_rate) * 16384.0 / static_cast<double>(output_rate);
    if (!(step > 0.0)) return 0;
    if (step > 4294967295.0) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(static_cast<int64_t>(step));
}

void source_resample(SourceResampler& r, int16_t* out, int32_t length, SourceDecodeFn decode, int32_t param) {
    if (length <= 0) return;
    int16_t scratch[SOURCE_RESAMPLE_CHUNK];
    int32_t available = 0, used = 0;
    uint64_t pos = r.position == 0 ? SOURCE_RESAMPLE_ONE : r.position;
    int32_t last = r.last, current = r.current;
    for (int32_t i = 0; i < length; i++) {
        while (pos >= SOURCE_RESAMPLE_ONE) {
            if (used == available) {
                // Decoded samples this call's remaining outputs reach.
                const uint64_t reach = (pos + static_cast<uint64_t>(length - 1 - i) * r.step) / SOURCE_RESAMPLE_ONE;
                available = reach > static_cast<uint64_t>(SOURCE_RESAMPLE_CHUNK) ? SOURCE_RESAMPLE_CHUNK
                                                                                 : static_cast<int32_t>(reach);
                used = 0;
                decode(param, scratch, available);
            }
            last = current;
            current = scratch[used++];
            pos -= SOURCE_RESAMPLE_ONE;
        }
        const int32_t p = static_cast<int32_t>(pos);
        out[i] = static_cast<int16_t>((last * (static_cast<int32_t>(SOURCE_RESAMPLE_ONE) - p) + current * p) >> 14);
        pos += r.step;
    }
    r.last = static_cast<int16_t>(last);
    r.current = static_cast<int16_t>(current);
    // A position this far ahead only arises from an absurd step; keep it
    // within 32 bits without losing whole samples' worth of units that fit.
    r.position = pos > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(pos);
}
