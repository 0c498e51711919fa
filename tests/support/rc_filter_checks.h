// Checks of the RC low-pass filters a board switches onto its sound
// channels: the gain the streams' one-pole filter gives a tone, and the
// amplitude of a tone in captured PCM, so that a test can tell which
// capacitor a latch bit selects.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vt {

// The AY register writes that sound one channel's tone alone, at full
// volume, with port B as an output holding the filter bits `filters`.
inline std::vector<std::pair<uint8_t, uint8_t>> ay_filtered_tone_registers(int channel, uint16_t period,
                                                                           uint8_t filters) {
    // Port B as output, noise off, only the channel's tone on.
    const uint8_t enable = static_cast<uint8_t>(0x80 | 0x38 | (7 & ~(1 << channel)));
    return {{7, enable},
            {15, filters},
            {static_cast<uint8_t>(2 * channel), static_cast<uint8_t>(period)},
            {static_cast<uint8_t>(2 * channel + 1), static_cast<uint8_t>(period >> 8)},
            {static_cast<uint8_t>(8 + channel), 15}};
}

// The gain at `hz` of a stream's filter with resistors R1, R2, R3 (ohms) and
// capacitance `farads`, run at the stream's `rate`: Req = R1 || (R2 + R3),
// y[i] = x[i] + (y[i-1] - x[i]) K with K = exp(-1 / (Req C rate)). No
// capacitance: no filter.
inline double rc_filter_gain(double r1, double r2, double r3, double farads, double rate, double hz) {
    if (farads <= 0) return 1;
    const double req = r1 * (r2 + r3) / (r1 + r2 + r3);
    const double k = std::exp(-1 / (req * farads * rate));
    const double w = 2 * M_PI * hz / rate;
    return (1 - k) / std::sqrt(1 - 2 * k * std::cos(w) + k * k);
}

// The amplitude of the component at `hz` in pcm[first, last), Hann-windowed.
inline double tone_amplitude(const std::vector<int16_t>& pcm, size_t first, size_t last, double rate, double hz) {
    if (last > pcm.size()) last = pcm.size();
    if (last <= first + 1) return 0;
    const double n = static_cast<double>(last - first);
    double re = 0, im = 0, window_sum = 0;
    for (size_t i = first; i < last; i++) {
        const double t = static_cast<double>(i - first);
        const double window = 0.5 - 0.5 * std::cos(2 * M_PI * t / (n - 1));
        const double phase = 2 * M_PI * hz * static_cast<double>(i) / rate;
        re += window * pcm[i] * std::cos(phase);
        im += window * pcm[i] * std::sin(phase);
        window_sum += window;
    }
    return 2 * std::sqrt(re * re + im * im) / window_sum;
}

// A tone of `hz` run once per filter setting: each run's level (over its
// last two thirds) as a share of the level of the last run whose setting
// switched no capacitor on must be the gain of the RC filter (resistors
// R1, R2, R3) with the capacitance that setting selects.
class FilterShares {
public:
    FilterShares(double hz, double r1, double r2, double r3) : hz_(hz), r1_(r1), r2_(r2), r3_(r3) {}
    ::testing::AssertionResult operator()(const std::vector<int16_t>& pcm, int32_t rate, double farads, bool open) {
        const double level = tone_amplitude(pcm, pcm.size() / 3, pcm.size(), rate, hz_);
        if (open) open_level_ = level;
        if (!(open_level_ > 500)) return ::testing::AssertionFailure() << "the open level is " << open_level_;
        const double share = level / open_level_, want = rc_filter_gain(r1_, r2_, r3_, farads, rate, hz_);
        if (std::fabs(share - want) <= 0.03) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "level share " << share << ", the filter's gain " << want;
    }

private:
    double hz_, r1_, r2_, r3_;
    double open_level_ = 0;
};

}  // namespace vt
