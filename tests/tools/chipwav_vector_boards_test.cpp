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

TEST(ChipwavVectorBoards, BattleZoneEngineSoundsAndRedBaronSquealRises) {
    const std::vector<int16_t> engine = render_case("bzone-engine", 44100);
    ASSERT_EQ(engine.size(), 44100u);
    EXPECT_GT(peak(engine, 4410, engine.size()), 1000);
    const std::vector<int16_t> squeal = render_case("redbaron-squeal", 44100);
    ASSERT_EQ(squeal.size(), 66150u);
    // Two crossings a cycle: high for R / (378 + 378 x Q / 32767) samples, low
    // for R / 1134.
    EXPECT_NEAR(crossings_per_second(squeal, 0, 4410, 44100) / 2, 295.0, 15.0);
    EXPECT_NEAR(crossings_per_second(squeal, 46305, squeal.size(), 44100) / 2, 453.6, 10.0);
}

// Where the frame's samples stood after each Lunar Lander register write.
std::vector<int32_t> positions_after_writes;

void recording_port(int32_t a, int32_t data) {
    chipwav::discrete_port(a, data);
    if (a == 1) positions_after_writes.push_back(llander_sample_position());
}

TEST(ChipwavVectorBoards, LanderWriteCatchesUpOnlyWhenTenSamplesAreDue) {
    positions_after_writes.clear();
    // 735 samples a frame at 44,100 Hz: writes at 220 samples, 5 samples
    // later, then at 441.
    const double t = 220.0 / 44100.0;
    chipwav::Case c{"llander-catch-up", "", {SOUND_CUSTOM, &llander_custom_interface}, recording_port,
                    {{t, 0, 9}, {t, 1, 0x10}, {t + 5.0 / 44100.0, 1, 0x20}, {441.0 / 44100.0, 1, 0x30}}, 1.0 / 60.0};
    c.begin = chipwav::discrete_begin;
    std::string error;
    const std::vector<int16_t> pcm = chipwav::render(c, 44100, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(pcm.size(), 735u);
    ASSERT_EQ(positions_after_writes.size(), 3u);
    EXPECT_NEAR(positions_after_writes[0], 220, 1);
    EXPECT_EQ(positions_after_writes[1], positions_after_writes[0]) << "fewer than ten samples due: none made";
    EXPECT_NEAR(positions_after_writes[2], 441, 1);
}

}  // namespace
