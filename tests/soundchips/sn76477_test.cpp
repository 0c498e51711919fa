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
    // |sample| of the mixed output from `from` to `to` (exclusive).
    std::vector<int32_t> amplitude(size_t from, size_t to) const {
        std::vector<int32_t> a;
        for (size_t g = from; g < to && g < pcm().size(); g++) a.push_back(std::abs(static_cast<int32_t>(pcm()[g])));
        return a;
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

TEST_F(Sn76477, EnvelopeTogglesTakeEffectAtTheirOwnSample) {
    // The timers that flip the envelope fire between the frame ends that
    // render the stream; a flip must not reach back over the samples before it.
    struct Case {
        const char* what;
        int32_t envelope;
        double decay_res;
    };
    const Case cases[] = {{"one-shot", 1, 620e3}, {"VCO", 0, 10e3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start_space_fever();
        SN76477_set_attack_resistor(0, 200e3);  // a 0.2 s attack
        SN76477_set_decay_resistor(0, c.decay_res);
        SN76477_mixer_mode_w(0, 0);
        SN76477_envelope_mode_w(0, c.envelope);
        SN76477_enable_line_w(0, 0);
        const size_t at0 = pcm().size();
        end_frame(0);
        const size_t at1 = pcm().size();  // frame 1 starts here
        end_frame(1);
        end_frame(2);
        const std::vector<int32_t> a = amplitude(at1, pcm().size());
        ASSERT_GT(a.size(), 360u);
        const int32_t full = *std::max_element(a.begin(), a.end());
        if (c.envelope == 1) {
            // The one-shot ends the attack 0.021056 s in, at sample 232:
            // still low before it, full right after it.
            const size_t fire = at0 + 232 - at1;
            size_t low = 0, high = 0;
            for (size_t g = 1; g < fire - 2; g++) low += a[g] < full / 4;
            for (size_t g = fire + 2; g < a.size() / 2; g++) high += a[g] > full * 9 / 10;
            EXPECT_EQ(low, fire - 3);
            EXPECT_EQ(high, a.size() / 2 - fire - 2);
        } else {
            // Every second flip (426 a second) starts a fast decay at full
            // volume: about 7 fresh starts in two frames.
            int32_t starts = 0;
            for (size_t g = 1; g < a.size(); g++) starts += a[g] - a[g - 1] > full / 8;
            EXPECT_GE(starts, 6);
            EXPECT_LE(starts, 8);
        }
        sound_system_stop();
    }
}

}  // namespace
