// SN76496: tone, attenuation and noise samples rendered straight into a
// buffer, the latch/data byte protocol, configuration checks, and one chip in
// a machine's sound slot heard through the mixer.
#include <algorithm>
#include <vector>

#include "core/mixer.h"
#include "core/sound/sound_rig.h"
#include "soundchips/sn76496.h"

namespace {

// At 11025 Hz output, a clock of 176400 Hz makes one tone-counter unit (16
// input clocks) exactly one output sample; 352800 Hz makes it half a sample.
constexpr int32_t kClockOneSample = 176400;
constexpr int32_t kClockHalfSample = 352800;

// Attenuation 0 at gain 0: a third of full scale.
constexpr int16_t kFull = 10922;

class Sn : public SoundRig {
protected:
    SN76496Config cfg{};

    // Starts num chips; a clock or level the test left 0 takes the default.
    void start_chips(int32_t num, int32_t clock) {
        cfg.num = num;
        for (int32_t i = 0; i < 4; i++) {
            if (cfg.clock[i] == 0) cfg.clock[i] = clock;
            if (cfg.level[i] == 0) cfg.level[i] = 100;
        }
        drv.sound[0] = {SOUND_SN76496, &cfg};
        start();
    }

    std::vector<int16_t> render(int32_t n, int32_t chip = 0) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        SN76496_render(chip, out.data(), n);
        return out;
    }

    void write(int32_t chip, std::initializer_list<int32_t> bytes) {
        for (int32_t b : bytes) SN76496_write(chip, b);
    }
};

TEST_F(Sn, ToneAveragesTheSquareWaveOverEachSample) {
    struct Case {
        int32_t clock;
        std::vector<int32_t> bytes;
        std::vector<int16_t> expected;
    };
    std::vector<int16_t> period16 = {0};
    period16.insert(period16.end(), 16, kFull);
    period16.insert(period16.end(), 16, 0);
    period16.push_back(kFull);
    const std::vector<Case> cases = {
        // Channel 0, half period 2 samples.
        {kClockOneSample, {0x82, 0x90}, {0, kFull, kFull, 0, 0, kFull, kFull, 0}},
        // Channel 1, period 1.
        {kClockOneSample, {0xA1, 0xB0}, {0, kFull, 0, kFull, 0, kFull}},
        // Channel 2, half period 1.5 samples: partly high samples.
        {kClockHalfSample, {0xC3, 0xD0}, {5461, kFull, 0, 5461, kFull, 0}},
        // A data byte sets bits 4-9: 0x10 = 16 samples.
        {kClockOneSample, {0x80, 0x01, 0x90}, period16},
    };
    // One chip per case, each with its own clock.
    for (size_t i = 0; i < cases.size(); i++) cfg.clock[i] = cases[i].clock;
    start_chips(static_cast<int32_t>(cases.size()), kClockOneSample);
    for (int32_t chip = 0; chip < static_cast<int32_t>(cases.size()); chip++) {
        const Case& c = cases[chip];
        SCOPED_TRACE(::testing::Message() << "chip " << chip);
        for (int32_t b : c.bytes) SN76496_write(chip, b);
        EXPECT_EQ(render(static_cast<int32_t>(c.expected.size()), chip), c.expected);
    }
}

TEST_F(Sn, AttenuationAndGainFollowTheVolumeTable) {
    cfg.level[1] = 100 | (10 << 8);  // chip 1: gain 10 x 0.2 dB
    start_chips(2, kClockOneSample);
    struct Case {
        int32_t chip, attenuation;
        int16_t level;
    };
    const Case cases[] = {
        {0, 0, kFull}, {0, 1, 8675}, {0, 7, 2179}, {0, 14, 434}, {0, 15, 0},
        // Gain lifts the table but never above a third of full scale.
        {1, 0, kFull}, {1, 1, 10921}, {1, 2, 8675}, {1, 15, 0},
    };
    write(0, {0x82});
    write(1, {0x82});
    for (const Case& c : cases) {
        SN76496_write(c.chip, 0x90 | c.attenuation);
        // Four samples are one whole cycle of the half-period-2 tone.
        EXPECT_EQ(render(4, c.chip), (std::vector<int16_t>{0, c.level, c.level, 0}))
            << "chip " << c.chip << " attenuation " << c.attenuation;
    }
}

// The discrete chip's noise: a 15-bit register that shifts right with its
// bit 0 as the output, restarted with bit 14 set by every noise-control
// write. White noise feeds bits 0 XOR 1 back (a sequence of 32,767 shifts),
// periodic noise bit 0 (the one set bit rotates: one pulse in 15 shifts).
TEST_F(Sn, NoiseIsAFifteenBitRegister) {
    // 512 clocks a shift (noise rate 0): one shift per output sample, the
    // first 1/32 of a sample in.
    start_chips(2, 512 * 11025);
    auto bits = [&](int32_t chip, int32_t n) {
        std::vector<int32_t> b;
        for (int16_t v : render(n, chip)) b.push_back(v > kFull / 2 ? 1 : 0);
        return b;
    };
    // The output after each shift of a register written here.
    auto reference = [](bool white, int32_t n) {
        uint32_t r = 0x4000;
        std::vector<int32_t> b;
        for (int32_t i = 0; i < n; i++) {
            const uint32_t feedback = white ? (r ^ (r >> 1)) & 1 : r & 1;
            r = (r >> 1) | (feedback << 14);
            b.push_back(static_cast<int32_t>(r & 1));
        }
        return b;
    };
    constexpr int32_t kWhitePeriod = 32767;
    write(0, {0xE4, 0xF0});  // white noise, attenuation 0
    write(1, {0xE0, 0xF0});  // periodic noise
    const std::vector<int32_t> white = bits(0, 2 * kWhitePeriod + 100);
    EXPECT_EQ(white, reference(true, 2 * kWhitePeriod + 100));
    for (size_t i = 0; i + kWhitePeriod < white.size(); i++) ASSERT_EQ(white[i], white[i + kWhitePeriod]) << i;
    // 16,384 ones in 32,767 shifts: no shorter period divides 32,767 (an odd
    // number of repeats cannot make a power of two).
    EXPECT_EQ(std::count(white.begin(), white.begin() + kWhitePeriod, 1), 16384);

    const std::vector<int32_t> periodic = bits(1, 150);
    EXPECT_EQ(periodic, reference(false, 150));
    for (size_t i = 0; i + 15 <= periodic.size(); i++)
        ASSERT_EQ(std::count(periodic.begin() + i, periodic.begin() + i + 15, 1), 1) << i;

    // Writing the same noise control again restarts the register.
    SN76496_write(0, 0xE4);
    EXPECT_EQ(bits(0, 100), reference(true, 100));
}

// A tone period of 0 counts the whole 10-bit range and one more: 1,024.
TEST_F(Sn, TonePeriodZeroIs1024) {
    struct Case {
        int32_t latch, data, half_period;
    };
    const Case cases[] = {{0x80, 0x00, 1024}, {0x8F, 0x3F, 1023}, {0x81, 0x00, 1}};
    start_chips(3, kClockOneSample);
    for (int32_t chip = 0; chip < 3; chip++) {
        const Case& c = cases[chip];
        SCOPED_TRACE(c.half_period);
        write(chip, {c.latch, c.data, 0x90});
        const std::vector<int16_t> s = render(4 * 1024 + 10, chip);
        std::vector<int32_t> runs;
        size_t from = 0;
        for (size_t i = 1; i < s.size(); i++) {
            if (s[i] == s[i - 1]) continue;
            if (from) runs.push_back(static_cast<int32_t>(i - from));
            from = i;
        }
        ASSERT_GE(runs.size(), 3u);
        for (int32_t n : runs) EXPECT_EQ(n, c.half_period);
    }
}

TEST_F(Sn, NoiseModeThreeFollowsChannelTwoAtOnce) {
    start_chips(3, kClockHalfSample);
    // Chip 0: channel 2's period changed by a data byte after the noise write
    // (the latch before it keeps the low bits as they were).
    write(0, {0xC1, 0xE7, 0xF0, 0xC1, 0x01});
    // Chip 1: the same period (0x11) before the noise write.
    write(1, {0xC1, 0x01, 0xE7, 0xF0});
    // Chip 2: changed by a latch byte after the noise write.
    write(2, {0xC0, 0x01, 0xE7, 0xF0, 0xC1});
    const std::vector<int16_t> reference = render(200, 1);
    EXPECT_EQ(render(200, 0), reference);
    EXPECT_EQ(render(200, 2), reference);
}

TEST_F(Sn, DataByteAfterAVolumeOrNoiseLatchChangesNothing) {
    start_chips(1, kClockOneSample);
    write(0, {0x82, 0x90});
    write(0, {0x90, 0x3F});  // latch attenuation 0, then a data byte
    write(0, {0xE4, 0x3F});  // latch noise (its volume stays 0), then a data byte
    EXPECT_EQ(render(8), (std::vector<int16_t>{0, kFull, kFull, 0, 0, kFull, kFull, 0}));
}

TEST_F(Sn, BadConfigurationsAreRefused) {
    struct Case {
        int32_t num, clock;
    };
    for (const Case c : {Case{5, 1789750}, Case{0, 1789750}, Case{2, 0}}) {
        errorlog_clear_captured();
        cfg.num = c.num;
        for (int32_t& clk : cfg.clock) clk = c.clock;
        drv.sound[0] = {SOUND_SN76496, &cfg};
        EXPECT_EQ(sound_system_start(), 1) << c.num << " " << c.clock;
        EXPECT_FALSE(errorlog_captured().empty());
        sound_system_stop();
    }
}

// Through a machine: the tone switched on a quarter into a frame is heard
// from the matching sample on, and the stream is named after the chip.
TEST_F(Sn, ToneSwitchedOnInTheFrameIsHeardFromThatSample) {
    start_chips(1, kClockOneSample);
    EXPECT_STREQ(mixer_channel_name_get(0), "SN76496 #0");
    EXPECT_EQ(sound_slot_chip_count(&drv.sound[0]), 1);
    EXPECT_EQ(sound_slot_clock(&drv.sound[0]), kClockOneSample);
    SN76496_data_0_w(0, 0x82);
    advance_in_frame(0, 0.25);
    SN76496_data_0_w(0, 0x90);
    end_frame(0);
    ASSERT_EQ(pcm().size(), 183u);
    const int16_t cycle[4] = {0, kFull, kFull, 0};
    for (size_t g = 0; g < pcm().size(); g++)
        ASSERT_EQ(pcm()[g], g < 46 ? 0 : cycle[(g - 46) % 4]) << "sample " << g;
    sound_system_stop();
}

}  // namespace
