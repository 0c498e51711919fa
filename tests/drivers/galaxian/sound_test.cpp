// The Galaxian sound board through the whole machine: the tone's pitch and
// its four ladder shapes, the noise register's sequence and its fade, the
// shoot trigger, the background hum under the LFO, and
// silence. The tests drive the sound handlers between frames where the
// synthetic program does not write them itself.
#include <gtest/gtest.h>

#include <algorithm>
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

// The tone ladder: each shape is a divider of resistors driven by the bits
// of the 4-bit position counter (or their complement), its output
// 128 x G(high) / G(all) - 64, truncated; each side starts at 1e-12 S.
struct LadderLeg {
    double ohms;
    int bit;
    bool inverted;
};
const std::vector<LadderLeg> LADDER[4] = {
    {{33000, 0, false}, {22000, 2, false}},
    {{33000, 0, false}, {22000, 2, false}, {10000, 2, false}},
    {{33000, 0, false}, {22000, 2, false}, {15000, 3, false}},
    {{33000, 0, false}, {22000, 2, false}, {15000, 3, false}, {10000, 2, true}},
};

int ladder_level(int shape, int position) {
    double high = 1e-12, low = 1e-12;
    for (const LadderLeg& leg : LADDER[shape]) {
        const bool on = ((position >> leg.bit) & 1) != leg.inverted;
        (on ? high : low) += 1 / leg.ohms;
    }
    return static_cast<int>(std::trunc(128 * high / (high + low) - 64));
}

// The levels of a cycle with each run of equal neighbours (cyclically) kept once.
std::vector<int> distinct_steps(const std::vector<int>& cycle) {
    std::vector<int> out;
    for (size_t i = 0; i < cycle.size(); i++)
        if (cycle[i] != cycle[(i + cycle.size() - 1) % cycle.size()]) out.push_back(cycle[i]);
    return out;
}

// At pitch 0 each of the 16 positions lasts 256 clocks of 1.536 MHz, 1.8
// output samples: the output steps through every level of the shape in turn,
// none skipped, so its runs of equal samples spell the shape's cycle.
TEST(GalaxianSound, EachToneShapeIsItsResistorLadderInPositionOrder) {
    for (int shape = 0; shape < 4; shape++) {
        std::vector<int> cycle;
        for (int p = 0; p < 16; p++) cycle.push_back(ladder_level(shape, p));
        GalaxianScene s;
        s.pitch = 0;
        s.tone_volume = static_cast<uint8_t>(shape);
        RunResult r = run_sound(s, 12);
        // The table the board built at its start.
        for (int p = 0; p < 16; p++)
            EXPECT_EQ(int{galaxian_tone_wave(shape, p)}, cycle[static_cast<size_t>(p)]) << shape << " " << p;
        ASSERT_GT(r.pcm.size(), 182u * 11);
        std::vector<int> runs;
        for (size_t i = 182 * 3; i < 182 * 11; i++)
            if (runs.empty() || r.pcm[i] != runs.back()) runs.push_back(r.pcm[i]);
        const std::vector<int> want = distinct_steps(cycle);
        ASSERT_GT(runs.size(), 4 * want.size());
        // The rotation and the scale (the stream's level) that fit best.
        double best_error = 1e9, best_scale = 0;
        for (size_t rot = 0; rot < want.size(); rot++) {
            double pw = 0, ww = 0;
            for (size_t j = 0; j < runs.size(); j++) {
                const double w = want[(rot + j) % want.size()];
                pw += runs[j] * w, ww += w * w;
            }
            const double scale = pw / ww;
            double error = 0;
            for (size_t j = 0; j < runs.size(); j++)
                error = std::max(error, std::abs(runs[j] - scale * want[(rot + j) % want.size()]));
            if (error < best_error) best_error = error, best_scale = scale;
        }
        EXPECT_GT(best_scale, 0) << shape;
        EXPECT_LT(best_error, std::abs(best_scale) * 0.5 + 1) << "shape " << shape;
    }
}

// The noise register: 18 bits shifted left at 6.144 MHz, bit 0 set when bits
// 17 and 5 of the shifted value agree, heard at bit 17 and sampled at 8 kHz
// (every 768 shifts) from an all-zero start.
std::vector<int> noise_register_bits(size_t n) {
    std::vector<int> bits;
    uint32_t g = 0;
    while (bits.size() < n) {
        for (int k = 0; k < 768; k++) {
            g = (g << 1) & 0x3FFFF;
            if (((g >> 17) & 1) == ((g >> 5) & 1)) g |= 1;
        }
        bits.push_back((g >> 17) & 1);
    }
    return bits;
}

// The noise, switched on and alone, is the register's bit sequence looped
// every 32,000 samples and played at 8 kHz: the output's signs are that
// sequence read at 8000 / 11025 of a sample per output sample, from some
// position of the loop.
TEST(GalaxianSound, NoiseIsTheShiftRegistersSequence) {
    const std::vector<int> bits = noise_register_bits(GALAXIAN_NOISE_LENGTH);
    RunResult r = run_sound(GalaxianScene{}, 20, [](int frame) {
        if (frame == 3) galaxian_noise_w(0, 1);
    });
    ASSERT_EQ(r.pcm_rate, 11025);
    const size_t first = 182 * 6, last = 182 * 18;
    ASSERT_GT(r.pcm.size(), last);
    std::vector<int> heard;
    for (size_t i = first; i < last; i++) {
        ASSERT_NE(r.pcm[i], 0) << i;
        heard.push_back(r.pcm[i] > 0);
    }
    // Loop positions in 16.16 steps; the start is searched to 1/64 of a sample.
    const uint64_t loop = static_cast<uint64_t>(GALAXIAN_NOISE_LENGTH) << 16;
    const uint64_t step = (8000ull << 16) / 11025;
    auto mismatches = [&](uint64_t start, size_t count, size_t give_up) {
        size_t bad = 0;
        for (size_t k = 0; k < count && bad <= give_up; k++)
            bad += bits[static_cast<size_t>(((start + k * step) % loop) >> 16)] != heard[k];
        return bad;
    };
    size_t best = heard.size();
    for (uint64_t start = 0; start < loop; start += 1024)
        if (mismatches(start, 128, 6) <= 6) best = std::min(best, mismatches(start, heard.size(), heard.size()));
    EXPECT_LT(best, heard.size() / 50) << "of " << heard.size();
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
