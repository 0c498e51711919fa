// SN76477 on the Space Fever record: the values derived from the
// components, the one-shot envelope on the scheduler, the silent states and
// the volume table.
#include <algorithm>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/sn76477.h"

namespace {

class Sn76477 : public SoundRig {
protected:
    SN76477Config cfg{};

    void start_space_fever() {
        cfg.num = 1;
        cfg.level[0] = 25;
        cfg.noise_res[0] = 36e3;
        cfg.filter_res[0] = 100e3;
        cfg.filter_cap[0] = 1e-9;
        cfg.decay_res[0] = 620e3;
        cfg.attack_decay_cap[0] = 1e-6;
        cfg.attack_res[0] = 20e3;
        cfg.amplitude_res[0] = 150e3;
        cfg.feedback_res[0] = 47e3;
        cfg.vco_voltage[0] = 0;
        cfg.vco_cap[0] = 1e-9;
        cfg.vco_res[0] = 1.5e6;
        cfg.pitch_voltage[0] = 0;
        cfg.slf_res[0] = 1.5e6;
        cfg.slf_cap[0] = 47e-9;
        cfg.oneshot_cap[0] = 47e-9;
        cfg.oneshot_res[0] = 560e3;
        drv.sound[0] = {SOUND_SN76477, &cfg};
        start();
    }
    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        SN76477_stream_update(0, out.data(), n);
        return out;
    }
    static int32_t peak(const std::vector<int16_t>& s) {
        int32_t p = 0;
        for (int16_t v : s) p = std::max(p, std::abs(static_cast<int32_t>(v)));
        return p;
    }
};

TEST_F(Sn76477, SpaceFeverComponents) {
    start_space_fever();
    const SN76477* sn = SN76477_state(0);
    EXPECT_EQ(sn->vco_freq, 426);
    EXPECT_EQ(sn->slf_freq, 9);
    EXPECT_EQ(sn->noise_freq, 12800);
    EXPECT_NEAR(sn->attack_time, 0.02, 1e-12);
    EXPECT_NEAR(sn->decay_time, 0.62, 1e-12);
    EXPECT_NEAR(sn->oneshot_time, 0.021056, 1e-12);
    EXPECT_EQ(sn->vol_lookup[32767], 8191) << "3.4 x 47k / 150k clips, then level 25";
    EXPECT_EQ(sn->vol_lookup[0], 0);
    EXPECT_TRUE(sn->enable) << "inhibited after start";
    EXPECT_EQ(sn->mixer, 7);
    EXPECT_EQ(sn->envelope, 3);
    EXPECT_TRUE(logged("SN76477 #0: VCO freqency 426"));
}

TEST_F(Sn76477, OneShotRisesThenDecaysOnTheScheduler) {
    start_space_fever();
    SN76477_envelope_mode_w(0, 1);
    SN76477_mixer_mode_w(0, 0);
    SN76477_enable_line_w(0, 0);
    const SN76477* sn = SN76477_state(0);
    EXPECT_EQ(sn->state, 1) << "attack";
    EXPECT_EQ(sn->vol_rate, static_cast<int32_t>(32767 / 0.02));
    render(50);
    // 32767 / 0.02 per second at 11,025 samples a second: 148.6 a sample.
    EXPECT_NEAR(sn->vol, 50 * 32767 / 0.02 / 11025, 50);
    const double t0 = timer_current_time();
    advance_to(t0 + 0.021);
    EXPECT_EQ(sn->state, 1);
    advance_to(t0 + 0.0211);
    EXPECT_EQ(sn->state, 0) << "the one-shot timer turned it to the decay";
    EXPECT_EQ(sn->vol, 32767);
    render(1102);
    EXPECT_NEAR(sn->vol, 32767 - 0.1 * 32767 / 0.62, 60);
    EXPECT_LE(peak(render(10)), 8191);
}

TEST_F(Sn76477, SilentStatesAndTheHeldEnvelope) {
    start_space_fever();
    SN76477_mixer_mode_w(0, 0);
    EXPECT_EQ(peak(render(500)), 0) << "inhibited";
    SN76477_envelope_mode_w(0, 2);
    SN76477_enable_line_w(0, 0);
    EXPECT_EQ(SN76477_state(0)->vol, 32767) << "mixer only: full volume at once";
    const std::vector<int16_t> vco = render(2000);
    EXPECT_EQ(peak(vco), 8191);
    for (int16_t v : vco) ASSERT_TRUE(v == 8191 || v == -8191) << v;
    SN76477_mixer_mode_w(0, 7);
    EXPECT_EQ(peak(render(500)), 0) << "mixer mode 7";
    SN76477_mixer_mode_w(0, 5);
    EXPECT_GT(peak(render(500)), 0);
    SN76477_enable_line_w(0, 1);
    EXPECT_EQ(SN76477_state(0)->vol, 0);
    EXPECT_EQ(peak(render(500)), 0);
}

}  // namespace
