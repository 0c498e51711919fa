// The Warp Warp sound circuit: the music pitch, the mode gating, the noise
// pass-through and the two decays.
#include <gtest/gtest.h>

#include <vector>

#include "boardsound/warpwarp.h"
#include "core/sound/sound_rig.h"

namespace {

// Drives the Warp Warp sound circuit without the rest of the board. The fixture installs it as the
// rig's only configured sound entry, starts the rig and resets the voices; the tests then write
// the effect, mode and pitch registers and either render samples directly or advance the rig's
// clock to watch a volume decay.
class WarpwarpSound : public SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        drv.sound[0] = {SOUND_CUSTOM, &warpwarp_custom_interface};
        start();
        warpwarp_sound_reset_for_test();
    }
    static std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        warpwarp_sound_render(0, out.data(), n);
        return out;
    }
    static int changes(const std::vector<int16_t>& s) {
        int n = 0;
        for (size_t i = 1; i < s.size(); i++) n += s[i] != s[i - 1];
        return n;
    }
};

TEST_F(WarpwarpSound, MusicStepFollowsThePitch) {
    // The three values fit 48000 / (64 - pitch): 48000 / 1, 48000 / 64 = 750 and 48000 / 32 =
    // 1500.
    EXPECT_EQ(warpwarp_music_step(63), 48000);
    EXPECT_EQ(warpwarp_music_step(0), 750);
    EXPECT_EQ(warpwarp_music_step(32), 1500);
    // Mode 0x0E: output follows signal bit 0, a square at step / 2.
    warpwarp_effect_w(0, 0x07);  // effect: noise, silent until its volume...
    warpwarp_music_mode_w(0, 0x0E);
    warpwarp_music_pitch_w(0, 0);
    // The signal counter runs on across pitch changes, so each check takes a difference. Rendering
    // 11025 samples moves it by one full step value, within 1 for the fraction carried over.
    const uint32_t before = warpwarp_music().signal;
    render(11025);
    EXPECT_NEAR(static_cast<double>(warpwarp_music().signal - before), 750, 1);
    warpwarp_music_pitch_w(0, 63);
    const uint32_t mid = warpwarp_music().signal;
    render(11025);
    EXPECT_NEAR(static_cast<double>(warpwarp_music().signal - mid), 48000, 1);
}

TEST_F(WarpwarpSound, ModeFifteenIsSilentUnlessBit5LetsNoiseThrough) {
    warpwarp_music_pitch_w(0, 50);
    warpwarp_music_mode_w(0, 0x0F);
    // This first buffer lets the new mode take effect before the output is read.
    render(2000);
    EXPECT_EQ(warpwarp_music().output, 0);
    std::vector<int16_t> s = render(2000);
    // Only the effect voice at volume index 0 (a level of 10) is left.
    for (int16_t v : s) ASSERT_LE(v, 5);
    warpwarp_effect_w(0, 0x07);
    warpwarp_music_mode_w(0, 0x2F);
    s = render(4000);
    int loud = 0;
    // 32767 / 2 - 1 is 16382: one voice at full volume reaches about half scale in the mix, and
    // the 1 allows for rounding.
    for (int16_t v : s) loud += v >= 32767 / 2 - 1;
    EXPECT_GT(loud, 100) << "the noise gates the music";
    EXPECT_GT(changes(s), 100);
}

TEST_F(WarpwarpSound, DecaysRestartAtEachWrite) {
    const struct {
        bool effect;
        uint32_t data;
        double seconds;
    } cases[] = {{true, 0x08, 0.9585}, {true, 0x00, 1.917}, {false, 0x10, 0.9585}, {false, 0x00, 3.0033}};
    // Each voice is written twice, the second time after its decay has reached 0, so reading 32767
    // again proves the restart. The checks bracket the end within 0.1 percent: for 0.9585 s the
    // volume is still above 0 at 0.99754 of a second's worth of nominal time scaled by 0.999, and
    // 0 at 1.001 times it.
    for (const auto& c : cases) {
        const double t0 = timer_current_time();
        (c.effect ? warpwarp_effect_w : warpwarp_music_mode_w)(0, c.data);
        auto volume = [&] { return c.effect ? warpwarp_effect_volume() : warpwarp_music_volume(); };
        EXPECT_EQ(volume(), 32767);
        advance_to(t0 + c.seconds * 0.999);
        EXPECT_GT(volume(), 0);
        advance_to(t0 + c.seconds * 1.001);
        EXPECT_EQ(volume(), 0);
    }
}

}  // namespace
