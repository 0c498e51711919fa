// chipwav's sample-player cases: each renders at the asked length with the
// tone of the case's pitch, through the sound framework and the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../tools/src/chipwav_cases.h"

namespace {

// Cycles a second: rising crossings with hysteresis (below -t, then above
// +t), so that quantisation noise around zero does not count.
double pitch(const std::vector<int16_t>& pcm, size_t first, uint32_t rate, int32_t t) {
    bool low = false;
    size_t first_crossing = 0, last_crossing = 0;
    int count = 0;
    for (size_t i = first; i < pcm.size(); i++) {
        if (pcm[i] < -t) low = true;
        if (low && pcm[i] > t) {
            low = false;
            if (count++ == 0) first_crossing = i;
            last_crossing = i;
        }
    }
    if (count < 2) return 0.0;
    return rate * (count - 1) / static_cast<double>(last_crossing - first_crossing);
}

class ChipwavSamples : public ::testing::TestWithParam<chipwav::Case> {};

TEST_P(ChipwavSamples, CaseHasItsLengthAndPitch) {
    const chipwav::Case& c = GetParam();
    for (int32_t rate : {44100, 22050}) {
        SCOPED_TRACE(rate);
        std::string error;
        const std::vector<int16_t> pcm = chipwav::render(c, rate, error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(pcm.size(), static_cast<size_t>(c.seconds * rate));
        int32_t peak = 0;
        for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        EXPECT_GT(peak, 4000);
        EXPECT_NEAR(pitch(pcm, pcm.size() / 4, static_cast<uint32_t>(rate), peak / 3), c.hz, c.hz * 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChipwavSamples, ::testing::ValuesIn(chipwav::sample_cases()),
                         [](const ::testing::TestParamInfo<chipwav::Case>& i) { return i.param.name; });

}  // namespace
