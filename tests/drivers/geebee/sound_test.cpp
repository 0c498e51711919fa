// The Gee Bee sound generator: the decay times of the two latch settings,
// the signal patterns and the noise mode.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "boardsound/geebee.h"
#include "core/sound/sound_rig.h"

namespace {

class GeebeeSound : public SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        drv.sound[0] = {SOUND_CUSTOM, &geebee_custom_interface};
        start();
        geebee_sound_reset_for_test();
    }
    static std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        geebee_sound_render(0, out.data(), n);
        return out;
    }
};

TEST_F(GeebeeSound, VolumeReachesZeroAfterTheLatchsDecayTime) {
    for (const auto& [latch, seconds] : {std::pair<uint32_t, double>{0x08, 0.14058}, {0x00, 0.2906}}) {
        const double t0 = timer_current_time();
        geebee_sound_latch_w(latch);
        EXPECT_EQ(geebee_sound_volume(), 32767);
        advance_to(t0 + seconds / 2);
        EXPECT_NEAR(geebee_sound_volume(), 16384, 2) << latch;
        advance_to(t0 + seconds * 0.999);
        EXPECT_GT(geebee_sound_volume(), 0) << latch;
        advance_to(t0 + seconds * 1.001);
        EXPECT_EQ(geebee_sound_volume(), 0) << latch;
    }
}

TEST_F(GeebeeSound, SignalModesAndNoise) {
    // Mode 0 at 8,000 steps a second: signal bit 2 flips every 4 steps, so a
    // square of 8 steps, 1 kHz: 11 samples on, 11 off at 11,025 Hz.
    geebee_sound_latch_w(0x00);
    std::vector<int16_t> s = render(2205);
    int edges = 0;
    for (size_t i = 1; i < s.size(); i++) edges += (s[i] != 0) != (s[i - 1] != 0);
    EXPECT_NEAR(edges, 400, 4);
    for (int16_t v : s) EXPECT_TRUE(v == 0 || v == 32767) << v;

    // Mode 7: the noise register's bit 15, clocked every fourth step.
    const uint32_t from = geebee_sound_voice().signal;
    geebee_sound_latch_w(0x07);
    s = render(11025);
    std::set<int16_t> values(s.begin(), s.end());
    EXPECT_EQ(values, (std::set<int16_t>{0, 32767}));
    const GeebeeVoice& v = geebee_sound_voice();
    EXPECT_NE(v.noise, 0u);
    // The register's own sequence: shift in 1 when bits 10 and 0 agree, on
    // every step whose count ends in binary 10.
    uint32_t n = 0;
    for (uint32_t k = from + 1; k <= v.signal; k++)
        if ((k & 3) == 2) n = ((n << 1) | (((n >> 10) & 1) == (n & 1) ? 1u : 0u)) & 0xFFFF;
    EXPECT_EQ(v.noise, n);
}

}  // namespace
