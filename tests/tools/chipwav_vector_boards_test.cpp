// chipwav's discrete sounds of the Asteroids and Lunar Lander boards, measured
// in the PCM: the thump's toggle rate, the explosion silenced by its volume
// bits, the Deluxe thrust noise and the 3 kHz tone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chipwav_run.h"

namespace {

using chipwavtest::render_case;

// Changes of the output across its middle level, per second.
double crossings_per_second(const std::vector<int16_t>& pcm, size_t first, size_t last, int32_t rate) {
    int32_t lo = 32767, hi = -32768;
    for (size_t i = first; i < last; i++) lo = std::min<int32_t>(lo, pcm[i]), hi = std::max<int32_t>(hi, pcm[i]);
    const int32_t mid = (lo + hi) / 2;
    int n = 0;
    for (size_t i = first + 1; i < last; i++) n += (pcm[i - 1] <= mid) != (pcm[i] <= mid);
    return n * double(rate) / double(last - first);
}

int32_t peak(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    int32_t p = 0;
    for (size_t i = first; i < last; i++) p = std::max<int32_t>(p, std::abs(int32_t(pcm[i])));
    return p;
}

TEST(ChipwavVectorBoards, ThumpTogglesItsRate) {
    const std::vector<int16_t> pcm = render_case("asteroid-thump", 44100);
    ASSERT_EQ(pcm.size(), 44100u);
    EXPECT_NEAR(crossings_per_second(pcm, 0, pcm.size(), 44100), 111.0, 2.0);
}

TEST(ChipwavVectorBoards, ExplosionIsSilentWithVolumeBitsZero) {
    const std::vector<int16_t> pcm = render_case("asteroid-explosion", 44100);
    ASSERT_EQ(pcm.size(), 44100u);
    EXPECT_GT(peak(pcm, 0, 22050), 1000) << "volume 15";
    EXPECT_EQ(peak(pcm, 22050 + 1470, pcm.size()), 0) << "bits 2-5 at 0, the noise still running";
}

TEST(ChipwavVectorBoards, DeluxeThrustMakesNoiseAndTheLanderToneIs3kHz) {
    const std::vector<int16_t> thrust = render_case("astdelux-thrust", 44100);
    ASSERT_EQ(thrust.size(), 44100u);
    EXPECT_GT(peak(thrust, 4410, thrust.size()), 500);
    const std::vector<int16_t> tone = render_case("llander-tone3k", 44100);
    ASSERT_EQ(tone.size(), 44100u);
    EXPECT_NEAR(crossings_per_second(tone, 4410, tone.size(), 44100) / 2, 3000.0, 30.0);
}

}  // namespace
