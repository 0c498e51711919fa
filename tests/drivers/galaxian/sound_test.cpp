// The Galaxian sound board through the whole machine: the tone's pitch, the
// noise fade, the shoot trigger, the background hum under the LFO, and
// silence. The tests drive the sound handlers between frames where the
// synthetic program does not write them itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "boardsound/galaxian.h"
#include "core/driver.h"
#include "core/mixer.h"
#include "core/timer.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"

namespace {

using namespace vt;

RunResult run_sound(const GalaxianScene& s, int frames, std::function<void(int)> each_frame = {}, bool sound = true) {
    RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    int frame = 0;
    if (each_frame) ro.on_frame = [&] { each_frame(++frame); };
    RunResult r = run_game("galaxian", galaxian_images(game_list[find_game("galaxian")], s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

// The strongest frequency (1 Hz steps) between lo and hi of the samples.
double peak_frequency(const std::vector<int16_t>& pcm, size_t first, int rate, double lo, double hi) {
    double best = 0, best_power = -1;
    for (double f = lo; f <= hi; f += 1) {
        const double w = 2 * M_PI * f / rate;
        double re = 0, im = 0;
        for (size_t i = first; i < pcm.size(); i++) {
            re += pcm[i] * std::cos(w * static_cast<double>(i));
            im += pcm[i] * std::sin(w * static_cast<double>(i));
        }
        if (re * re + im * im > best_power) best_power = re * re + im * im, best = f;
    }
    return best;
}

TEST(GalaxianSound, ToneFundamentalFollowsThePitchAndPitch255IsSilent) {
    for (int pitch : {0, 128, 192}) {
        GalaxianScene s;
        s.pitch = static_cast<uint8_t>(pitch);
        s.tone_volume = 3;
        RunResult r = run_sound(s, 40);
        ASSERT_EQ(r.pcm_rate, 11025);
        const double want = 96000.0 / (256 - pitch);  // 375 Hz at pitch 0
        const size_t from = r.pcm.size() - 4096;
        EXPECT_NEAR(peak_frequency(r.pcm, from, r.pcm_rate, 100, 2000), want, want * 0.01) << pitch;
    }
    GalaxianScene quiet;
    quiet.pitch = 255;
    RunResult r = run_sound(quiet, 30);
    ASSERT_GT(r.pcm.size(), 11025u / 3);
    // The tone starts at pitch 0 until the program's first write, early in
    // the first frame; from the second frame on nothing sounds.
    EXPECT_NE(r.pcm[0], 0);
    for (size_t i = 182; i < r.pcm.size(); i++) ASSERT_EQ(r.pcm[i], 0) << i << " of " << r.pcm.size();
}

// Volume after k decay steps from 100.
std::vector<int> decay_steps() {
    std::vector<int> v = {100};
    while (v.back() > 0) v.push_back(v.back() - (v.back() / 10 + 1));
    return v;
}

TEST(GalaxianSound, NoiseFadesInTwentySevenStepsAlsoAfterTwoOffWrites) {
    const std::vector<int> steps = decay_steps();
    ASSERT_EQ(steps.size(), 28u);
    EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 8), (std::vector<int>{100, 89, 80, 71, 63, 56, 50, 44}));
    for (int offs : {1, 2}) {
        double off_time = -1;
        std::vector<std::pair<double, int>> seen;
        run_sound(GalaxianScene{}, 60, [&](int frame) {
            if (frame == 3) galaxian_noise_w(0, 1);
            if (frame == 5 || (offs == 2 && frame == 6)) {
                if (frame == 5) off_time = timer_current_time();
                galaxian_noise_w(0, 0);
            }
            if (frame >= 5) seen.push_back({timer_current_time(), galaxian_noise_volume});
        });
        ASSERT_GT(seen.size(), 50u);
        int checked = 0;
        for (const auto& [t, volume] : seen) {
            const double k = (t - off_time) / GALAXIAN_NOISE_DECAY_PERIOD;
            if (std::abs(k - std::round(k)) < 1e-6) continue;  // on a step
            const size_t n = static_cast<size_t>(std::floor(k));
            EXPECT_EQ(volume, steps[std::min(n, steps.size() - 1)]) << "t " << t - off_time << " offs " << offs;
            checked++;
        }
        EXPECT_GT(checked, 50);
        EXPECT_EQ(seen.back().second, 0);
    }
}

TEST(GalaxianSound, ShootNeedsAZeroBetweenTriggers) {
    for (bool zero_between : {false, true}) {
        int playing_late = -1;
        run_sound(GalaxianScene{}, 75, [&](int frame) {
            if (frame == 3) galaxian_shoot_w(0, 1);
            if (frame == 39 && zero_between) galaxian_shoot_w(0, 0);
            if (frame == 40) galaxian_shoot_w(0, 1);
            // The shot lasts one second: from frame 3 it is over by frame 65.
            if (frame == 70) playing_late = mixer_channel_is_playing(galaxian_sound_channel(1));
        });
        EXPECT_EQ(playing_late, zero_between ? 1 : 0);
    }
}

// Background 0 plays its 32-sample wave at 64 x the LFO frequency f: a tone of
// 2f Hz. With all four LFO bits set f sweeps down from 185; without, it stays.
TEST(GalaxianSound, BackgroundHumFollowsTheLfo) {
    struct Case {
        bool lfo;
        int frames;
    };
    for (const Case c : {Case{false, 30}, Case{true, 20}, Case{true, 45}}) {
        galaxian_sound_reset_state();
        GalaxianScene s;
        s.pokes = {{0x6800, 1}};
        // 0 then 1: each bit changes whatever an earlier run left (the bits
        // and the frequency are kept from one game to the next).
        if (c.lfo)
            for (uint8_t v : {0, 1})
                for (uint16_t a = 0x6004; a <= 0x6007; a++) s.pokes.push_back({a, v});
        std::vector<int> freq;
        RunResult r = run_sound(s, c.frames, [&](int) { freq.push_back(galaxian_lfo_freq); });
        ASSERT_GE(freq.size(), 4u);
        const double f = (freq[freq.size() - 2] + freq[freq.size() - 3]) / 2.0;
        if (c.lfo) {
            EXPECT_LT(freq.back(), freq.front() - 10);
        } else {
            EXPECT_EQ(freq.back(), freq.front());
        }
        const size_t n = r.pcm.size();
        const double period = mean_period(r.pcm, n - 3 * 182, n - 182);
        EXPECT_NEAR(period, 11025.0 / (2 * f), 11025.0 / (2 * f) * 0.05) << c.lfo << " " << c.frames;
    }
}

TEST(GalaxianSound, SoundOffRunsTheMachineSilently) {
    GalaxianScene s;
    s.pitch = 0;
    s.tone_volume = 3;
    RunResult r = run_sound(s, 20, {}, false);
    EXPECT_TRUE(r.pcm.empty());
    EXPECT_EQ(r.mem(galaxian_ram(s).nmi_count), 20);
}

}  // namespace
