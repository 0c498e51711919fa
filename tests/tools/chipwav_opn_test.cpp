// chipwav's OPN sample-unit and speech cases: each renders at the asked
// length, loud enough, with the pitch of the case. The pitch is the lag of
// the strongest autocorrelation within half an octave or so of the expected
// period, so a buzz rich in harmonics (the speech chips' excitation) counts
// by its period, not by its zero crossings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../tools/src/chipwav_cases.h"

namespace {

double pitch_by_autocorrelation(const std::vector<int16_t>& pcm, size_t first, size_t count, int32_t rate,
                                double near_hz) {
    std::vector<double> x(pcm.begin() + static_cast<ptrdiff_t>(first),
                          pcm.begin() + static_cast<ptrdiff_t>(first + count));
    double mean = 0;
    for (double v : x) mean += v;
    mean /= static_cast<double>(x.size());
    for (double& v : x) v -= mean;
    const int32_t lo = static_cast<int32_t>(rate / (near_hz * 1.5));
    const int32_t hi = static_cast<int32_t>(rate / (near_hz * 0.7));
    double best = -1e300;
    int32_t best_lag = 0;
    std::vector<double> r(static_cast<size_t>(hi + 2), 0.0);
    for (int32_t lag = lo - 1; lag <= hi + 1; lag++) {
        double s = 0;
        for (size_t i = 0; i + static_cast<size_t>(lag) < x.size(); i++) s += x[i] * x[i + static_cast<size_t>(lag)];
        r[static_cast<size_t>(lag)] = s;
    }
    for (int32_t lag = lo; lag <= hi; lag++)
        if (r[static_cast<size_t>(lag)] > best) best = r[static_cast<size_t>(lag)], best_lag = lag;
    // Parabolic refinement between the neighbouring lags.
    const double a = r[static_cast<size_t>(best_lag - 1)], b = r[static_cast<size_t>(best_lag)],
                 c = r[static_cast<size_t>(best_lag + 1)];
    const double den = a - 2 * b + c;
    const double lag = best_lag + (den != 0 ? 0.5 * (a - c) / den : 0.0);
    return rate / lag;
}

class ChipwavOpn : public ::testing::TestWithParam<chipwav::Case> {};

TEST_P(ChipwavOpn, CaseHasItsLengthAndPitch) {
    const chipwav::Case& c = GetParam();
    for (int32_t rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        std::string error;
        const std::vector<int16_t> pcm = chipwav::render(c, rate, error);
        ASSERT_EQ(error, "");
        ASSERT_EQ(pcm.size(), static_cast<size_t>(std::lround(c.seconds * rate)));
        // Every quarter of the case sounds at its pitch (the OPN cases change
        // source at each half second).
        const size_t window = static_cast<size_t>(rate) / 10;
        for (double at : {0.2, 0.7, 1.2}) {
            if (at + 0.1 > c.seconds) continue;
            SCOPED_TRACE(at);
            const size_t first = static_cast<size_t>(at * rate);
            int32_t peak = 0;
            for (size_t i = first; i < first + window; i++) peak = std::max(peak, std::abs(static_cast<int32_t>(pcm[i])));
            EXPECT_GT(peak, 2000);
            EXPECT_NEAR(pitch_by_autocorrelation(pcm, first, window, rate, c.hz), c.hz, c.hz * 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChipwavOpn, ::testing::ValuesIn(chipwav::opn_speech_cases()),
                         [](const ::testing::TestParamInfo<chipwav::Case>& i) { return i.param.name; });

}  // namespace
