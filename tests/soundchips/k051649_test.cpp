// K051649: the phase step, the mix table, the silent cases that keep the
// phase, pitch bytes shared by channels 3 and 4, ignored offsets, the low
// sample rate, channels that outlive a start, and the one-chip limit.
#include <cmath>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/k051649.h"

namespace {

class Scc : public SoundRig {
protected:
    K051649Config cfg{3200000, 100};

    void SetUp() override {
        SoundRig::SetUp();
        K051649_clear_channels();
    }

    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }

    void start_chip(int32_t rate = 32000) {
        Machine->sample_rate = rate;
        drv.sound[0] = {SOUND_K051649, &cfg};
        start();
    }

    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        K051649_render(0, out.data(), n);
        return out;
    }

    // Channel ch: waveform sample i = i (a ramp), pitch, volume 15, keyed.
    void ramp_channel(int32_t ch, int32_t pitch) {
        for (uint32_t i = 0; i < 32; i++) K051649_wave_w(32 * ch + i, i);
        K051649_pitch_w(2 * ch, pitch & 0xFF);
        K051649_pitch_w(2 * ch + 1, pitch >> 8);
        K051649_level_w(ch, 15);
    }

    // The mix table for a sum of channel contributions.
    static int16_t mixed(int32_t sum) {
        int32_t v = std::abs(sum) * 128 / 5;
        if (v > 32767) v = 32767;
        return static_cast<int16_t>(sum < 0 ? -v : v);
    }
};

TEST_F(Scc, PitchStepsThePhaseAndTheTableMaps) {
    start_chip();
    // 3,200,000 / (100 x 16) x 65536 / 1000 = 131,072: two waveform samples
    // per output sample.
    ramp_channel(0, 100);
    K051649_key_w(0, 1);
    std::vector<int16_t> expected;
    for (int32_t j = 0; j < 40; j++) expected.push_back(mixed(((2 * (j + 1)) % 32 * 15) >> 3));
    EXPECT_EQ(render(40), expected);

    // Waveform value 127 at volume 15: (127 x 15) >> 3 = 238 -> 6092; -128: -240.
    for (uint32_t i = 0; i < 32; i++) K051649_wave_w(i, 127);
    EXPECT_EQ(render(2), std::vector<int16_t>(2, 6092));
    for (uint32_t i = 0; i < 32; i++) K051649_wave_w(i, 0x80);
    EXPECT_EQ(render(1)[0], mixed(-240));
}

TEST_F(Scc, SilentChannelsKeepTheirPhase) {
    start_chip();
    ramp_channel(1, 100);
    K051649_key_w(0, 2);
    render(3);  // phase at sample 6
    K051649_level_w(1, 0);
    EXPECT_EQ(render(5), std::vector<int16_t>(5, 0));
    K051649_level_w(1, 15);
    K051649_key_w(0, 0);
    EXPECT_EQ(render(5), std::vector<int16_t>(5, 0));
    K051649_key_w(0, 2);
    EXPECT_EQ(render(1)[0], mixed((8 * 15) >> 3));
}

TEST_F(Scc, PitchBytesSixAndSevenRetuneChannelsThreeAndFour) {
    start_chip();
    ramp_channel(3, 0);
    for (uint32_t i = 0; i < 32; i++) K051649_wave_w(128 + i, i);
    K051649_level_w(4, 15);
    K051649_key_w(0, 0x10);  // channel 4 alone
    EXPECT_EQ(render(1)[0], 0);  // pitch 0
    K051649_pitch_w(6, 100);  // channel 3's low byte also sets channel 4
    EXPECT_EQ(render(1)[0], mixed((2 * 15) >> 3));
    K051649_pitch_w(8, 200);  // channel 4 alone, 1 sample per output
    K051649_pitch_w(9, 0);
    EXPECT_EQ(render(1)[0], mixed((3 * 15) >> 3));
    K051649_key_w(0, 0x08);  // channel 3 kept pitch 100
    EXPECT_EQ(render(1)[0], mixed((2 * 15) >> 3));
}

TEST_F(Scc, OffsetsWithoutAChannelAreIgnored) {
    start_chip();
    ramp_channel(0, 100);
    K051649_key_w(0, 0xFF);
    K051649_wave_w(160, 0x7F);
    K051649_pitch_w(10, 1);
    K051649_level_w(5, 15);
    K051649_level_w(13, 0);  // channel 5 again (offset & 7)
    EXPECT_EQ(render(1)[0], mixed((2 * 15) >> 3));
}

TEST_F(Scc, RatesBelow32RenderSilence) {
    start_chip(31);
    ramp_channel(0, 100);
    K051649_key_w(0, 1);
    EXPECT_EQ(render(4), std::vector<int16_t>(4, 0));
}

TEST_F(Scc, ChannelsOutliveAStartButOnlyOneChipStarts) {
    start_chip();
    ramp_channel(0, 100);
    K051649_key_w(0, 1);
    sound_system_stop();
    start_chip();
    EXPECT_NE(render(1)[0], 0);

    sound_system_stop();
    drv.sound[1] = {SOUND_K051649, &cfg};
    errorlog_clear_captured();
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("K051649: only one chip per machine"));
}

}  // namespace
