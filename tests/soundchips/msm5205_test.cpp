// MSM5205: sample clocks from the prescaler on the scheduler, VCLK edges in
// slave mode, the decoded levels, the reset input, 3-bit codes, chip checks
// and the refused configurations.
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/msm5205.h"

namespace {

// Shared by the fixture and the callback, since the chips take a plain function pointer. SetUp
// clears only the counts, so a time in first_callback_time belongs to the running test only once
// that chip's count is above 0.
int32_t callbacks[MAX_MSM5205];
double first_callback_time[MAX_MSM5205];

void count_clock(int32_t chip) {
    if (callbacks[chip]++ == 0) first_callback_time[chip] = timer_current_time();
}

class Msm : public SoundRig {
protected:
    // A member rather than a local of start_chips, because drv.sound[0] keeps its address after
    // that call returns.
    MSM5205Config cfg{};

    void SetUp() override {
        SoundRig::SetUp();
        for (int i = 0; i < MAX_MSM5205; i++) callbacks[i] = 0;
    }

    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }

    // One chip per entry of `selects`, so the list must not be longer than the arrays in cfg. At
    // 384000 Hz the dividers 96, 64 and 48 give 4000, 6000 and 8000 clocks a second.
    void start_chips(std::vector<int32_t> selects) {
        cfg.num = static_cast<int32_t>(selects.size());
        cfg.clock = 384000;
        for (size_t i = 0; i < selects.size(); i++) {
            cfg.select[i] = selects[i];
            cfg.vclk_callback[i] = count_clock;
            cfg.level[i] = 50;
        }
        drv.sound[0] = {SOUND_MSM5205, &cfg};
        start();
    }

    int16_t level(int32_t chip) {
        // Starts at -1 so that a render that writes nothing is not mistaken for silence.
        int16_t v = -1;
        MSM5205_stream_update(chip, &v, 1);
        return v;
    }

    // One falling VCLK edge with `code` latched; the level after it.
    int16_t clock_in(int32_t chip, int32_t code) {
        // The code has to be latched before the fall, which is what decodes it. VCLK is left low,
        // so calls can follow one another. Meant for chips in slave mode.
        MSM5205_data_nibble_w(chip, code);
        MSM5205_vclk_w(chip, 1);
        MSM5205_vclk_w(chip, 0);
        return level(chip);
    }
};

TEST_F(Msm, PrescalerSelectsGiveTheirClockRates) {
    start_chips({MSM5205_S96_4B, MSM5205_S48_4B, MSM5205_S64_4B, MSM5205_SEX_4B});
    // Clock 4000 of chip 0 falls due at exactly 1 s; the extra 0.1 us keeps rounding from leaving
    // it out.
    advance_to(base_time + 1.0 + 1e-7);
    EXPECT_EQ(callbacks[0], 4000);
    EXPECT_EQ(callbacks[1], 8000);
    EXPECT_EQ(callbacks[2], 6000);
    EXPECT_EQ(callbacks[3], 0);  // slave mode: no clock of its own
}

TEST_F(Msm, SettingTheCurrentPrescalerKeepsThePhase) {
    start_chips({MSM5205_S96_4B, MSM5205_S96_4B});
    advance_to(base_time + 100e-6);
    MSM5205_set_prescaler(0, MSM5205_S96_4B);  // unchanged: keeps its timer
    MSM5205_playmode_w(1, MSM5205_S48_4B);     // re-armed from now
    advance_to(base_time + 300e-6);
    // Chip 0 ticks at its original 250 us; a re-arm at 100 us would have moved that to 350 us,
    // after the end of the wait. Chip 1 ticks at 100 + 125 = 225 us.
    EXPECT_NEAR(first_callback_time[0] - base_time, 250e-6, 1e-9);
    EXPECT_NEAR(first_callback_time[1] - base_time, 225e-6, 1e-9);
}

TEST_F(Msm, VclkEdgesDecodeTheLatchedCodes) {
    start_chips({MSM5205_SEX_4B, MSM5205_SEX_4B, MSM5205_SEX_3B});
    // Code 0 still adds step / 8.
    EXPECT_EQ(clock_in(0, 0), 32);
    EXPECT_EQ(clock_in(0, 0), 64);
    EXPECT_EQ(clock_in(0, 0), 96);
    std::vector<int16_t> sevens;
    for (int i = 0; i < 4; i++) sevens.push_back(clock_in(1, 7));
    // The step grows after each 7: 16, 34, 73, 157. The first adds 16 + 8 + 4 + 2 = 30, the second
    // 34 + 17 + 8 + 4 = 63, and levels are 16 times the sum: 30 x 16 = 480, 93 x 16 = 1488.
    EXPECT_EQ(sevens, (std::vector<int16_t>{480, 1488, 3664, 8352}));
    // 3-bit codes are shifted up one bit: 7 is code 14, a fall of 16 + 8 + 2.
    EXPECT_EQ(clock_in(2, 7), -26 * 16);
    // The callback runs on slave clocks too.
    EXPECT_EQ(callbacks[0], 3);
}

TEST_F(Msm, OnlyAFallingVclkEdgeClocks) {
    start_chips({MSM5205_SEX_4B});
    MSM5205_data_nibble_w(0, 7);
    MSM5205_vclk_w(0, 0);  // already 0
    MSM5205_vclk_w(0, 1);
    MSM5205_vclk_w(0, 1);  // repeated
    EXPECT_EQ(level(0), 0);
    MSM5205_vclk_w(0, 0);
    EXPECT_EQ(level(0), 480);
    MSM5205_vclk_w(0, 0);
    // A second decode of the latched 7 would have given 1488.
    EXPECT_EQ(level(0), 480);
}

TEST_F(Msm, ResetInputForcesZero) {
    start_chips({MSM5205_SEX_4B});
    clock_in(0, 7);
    clock_in(0, 7);
    MSM5205_reset_w(0, 1);
    EXPECT_EQ(clock_in(0, 7), 0);
    EXPECT_EQ(clock_in(0, 7), 0);
    MSM5205_reset_w(0, 0);
    // Had reset cleared the level but kept the step of 73 reached by the first two codes, this
    // would be 136 x 16 = 2176.
    EXPECT_EQ(clock_in(0, 7), 480);  // from step index 0 again
}

TEST_F(Msm, LevelsHoldFromTheirClockInTheFrame) {
    start_chips({MSM5205_SEX_4B});
    const size_t before = pcm().size();
    MSM5205_data_nibble_w(0, 7);
    advance_in_frame(0, 0.5);
    MSM5205_vclk_w(0, 1);
    MSM5205_vclk_w(0, 0);
    end_frame(0);
    // About half the frame silent, the rest at 480 (through the mixer's level).
    const std::vector<int16_t>& out = pcm();
    ASSERT_GT(out.size(), before + 100);
    const size_t n = out.size() - before;
    // Sampled at a quarter and three quarters of the frame, well away from the edge in the middle.
    // The first stays 0 only if the stream is rendered up to the edge before the level changes.
    EXPECT_EQ(out[before + n / 4], 0);
    EXPECT_GT(out[before + 3 * n / 4], 0);
}

TEST_F(Msm, BadChipsAndModesAreReported) {
    start_chips({MSM5205_S96_4B, MSM5205_SEX_4B});
    MSM5205_reset_w(2, 1);
    MSM5205_vclk_w(-1, 1);
    MSM5205_data_nibble_w(4, 1);
    MSM5205_playmode_w(2, 0);
    MSM5205_bitwidth_w(3, 1);
    MSM5205_set_prescaler(9, 0);
    // Chip 0 exists but is clocked by its prescaler, so an outside VCLK is refused; the calls
    // above fail on the chip number instead.
    MSM5205_vclk_w(0, 1);
    for (const char* line : {"error: MSM5205_reset_w() called with chip = 2, but only 2 chips allocated",
                             "error: MSM5205_vclk_w() called with chip = -1, but only 2 chips allocated",
                             "error: MSM5205_data_w() called with chip = 4",
                             "error: MSM5205_playmode_w() called with chip = 2",
                             "error: MSM5205_bitwidth_w() called with chip = 3",
                             "error: MSM5205_set_prescaler() called with chip = 9",
                             "error: MSM5205_vclk_w() called with chip = 0, but VCLK selected master mode"})
        EXPECT_TRUE(logged(line)) << line;
}

TEST_F(Msm, ChipCountsOutsideOneToFourAreRefused) {
    for (int32_t num : {0, 5}) {
        // Set directly instead of through start_chips, as the return value of sound_system_start
        // is what is checked here.
        cfg.num = num;
        drv.sound[0] = {SOUND_MSM5205, &cfg};
        errorlog_clear_captured();
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged("MSM5205: " + std::to_string(num) + " chips asked for, 1 to 4 supported"));
    }
}

TEST_F(Msm, SoundOffArmsNoTimer) {
    // Has to precede the start. With sound on, this prescaler would clock 80 times in the 0.01 s
    // below.
    Machine->sample_rate = 0;
    start_chips({MSM5205_S48_4B});
    advance_to(base_time + 0.01);
    EXPECT_EQ(callbacks[0], 0);
}

}  // namespace
