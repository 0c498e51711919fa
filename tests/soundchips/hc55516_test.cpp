// HC55516: the edge step's targets for runs and alternating bits, the
// compression, rising edges only, the ramp between targets, the return to 0
// after 1/32 s without edges, chip checks and refused configurations.
#include <cmath>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/hc55516.h"

namespace {

class Cvsd : public SoundRig {
protected:
    HC55516Config cfg{};

    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }

    void start_chips(int32_t num) {
        cfg.num = num;
        for (int32_t& l : cfg.level) l = 100;
        drv.sound[0] = {SOUND_HC55516, &cfg};
        start();
    }

    std::vector<int16_t> render(int32_t n, int32_t chip = 0) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        HC55516_stream_update(chip, out.data(), n);
        return out;
    }
};

std::vector<int32_t> targets(const std::vector<int32_t>& bits) {
    CvsdDecoder d;
    std::vector<int32_t> out;
    for (int32_t b : bits) out.push_back(hc55516_edge_step(d, b));
    return out;
}

TEST(CvsdEdge, RunsChargeAndAlternationDecays) {
    EXPECT_EQ(targets({1, 1, 1, 1, 1, 1}), (std::vector<int32_t>{0, 386, 740, 1209, 1773, 2414}));
    EXPECT_EQ(targets({1, 0, 1, 0}), (std::vector<int32_t>{0, -386, 23, -364}));

    CvsdDecoder run;
    for (int i = 0; i < 2000; i++) hc55516_edge_step(run, 1);
    EXPECT_NEAR(run.filter, 1.0954, 1e-6);
    CvsdDecoder alternating;
    alternating.filter = 1.0;
    for (int i = 0; i < 2000; i++) hc55516_edge_step(alternating, i & 1);
    EXPECT_DOUBLE_EQ(alternating.filter, 0.0416);
}

TEST(CvsdEdge, FullScaleIsCompressedToHalf) {
    CvsdDecoder d;
    d.integrator = 3.2768 / std::pow(std::exp(-1.0), 1.0 / 16.0);  // 3.2768 after the leak
    d.filter = 0.0;
    d.shiftreg = 2;
    EXPECT_EQ(hc55516_edge_step(d, 0), 16384);
}

TEST_F(Cvsd, OnlyRisingEdgesClockAndTheOutputRamps) {
    start_chips(2);
    // The boards' sequence: digit with clock low, then clock high.
    for (int i = 0; i < 2; i++) {
        HC55516_digit_clock_clear_w(0, 1);
        HC55516_clock_set_w(0, 0);
    }
    HC55516_clock_w(0, 1);  // 1 -> 1: nothing
    HC55516_clock_clear_w(0, 0);  // 1 -> 0: nothing
    EXPECT_EQ(render(4), (std::vector<int16_t>{0, 96, 192, 288}));  // toward 386 in steps of 386 / 4
    EXPECT_EQ(render(2), (std::vector<int16_t>{386, 386}));
    // Chip 1 saw nothing.
    EXPECT_EQ(render(2, 1), (std::vector<int16_t>{0, 0}));
    HC55516_digit_w(1, 1);
    HC55516_clock_w(1, 1);
    HC55516_clock_w(7, 1);  // no chip 7: ignored
}

TEST_F(Cvsd, SilenceRampsToZeroAfterAThirtySecondOfASecond) {
    start_chips(1);
    for (int i = 0; i < 6; i++) {
        HC55516_digit_clock_clear_w(0, 1);
        HC55516_clock_set_w(0, 0);
    }
    render(10);
    // 11025 / 32 = 344 samples without an edge are allowed.
    EXPECT_EQ(render(334), std::vector<int16_t>(334, 2414));
    const std::vector<int16_t> ramp = render(10);
    EXPECT_EQ(ramp[0], 2414);
    EXPECT_EQ(ramp[9], 2414 - 9 * (2414 / 10));
    EXPECT_EQ(render(3), std::vector<int16_t>(3, 0));
}

TEST_F(Cvsd, ChipCountsOutsideOneToFourAreRefused) {
    for (int32_t num : {0, 5}) {
        cfg.num = num;
        drv.sound[0] = {SOUND_HC55516, &cfg};
        errorlog_clear_captured();
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged("HC55516: " + std::to_string(num) + " chips asked for, 1 to 4 supported"));
    }
}

}  // namespace
