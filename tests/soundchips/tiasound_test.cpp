// TIA sound: the generator's tick and sample timing and its distortions,
// and the sound type on a test machine (no game names the TIA).
#include <algorithm>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/tiasound.h"

namespace {

// A clock equal to the rate: after the first sample, one sample per tick.
std::vector<int16_t> render_ticks(std::initializer_list<std::pair<uint16_t, uint8_t>> writes, int32_t n) {
    TIA_init_generator(11025, 11025);
    for (auto [a, d] : writes) TIA_write_register(a, d);
    std::vector<int16_t> out(static_cast<size_t>(n));
    TIA_render(out.data(), static_cast<uint16_t>(n));
    return out;
}

TEST(Tia, ConstantLevelAndDividers) {
    // AUDC 0 and 11: the volume as a constant, 15 x 4 x 256, whatever AUDF
    // (11 gates the 5-bit polynomial with itself: once high it stays high).
    for (uint8_t audc : {uint8_t(0), uint8_t(11)}) {
        SCOPED_TRACE(int(audc));
        EXPECT_EQ(render_ticks({{0x15, audc}, {0x19, 15}}, 50), std::vector<int16_t>(50, 15360));
        EXPECT_EQ(render_ticks({{0x17, 3}, {0x19, 15}, {0x15, audc}}, 600), std::vector<int16_t>(600, 15360));
    }
    EXPECT_EQ(render_ticks({{0x16, 0}, {0x1A, 15}, {0x15, 0}, {0x19, 15}}, 4), std::vector<int16_t>(4, 30720));

    // AUDC 12 with AUDF 31: the square, starting from the constant level
    // set while AUDC was 0, toggles every 3 x 32 = 96 ticks. The first sample
    // comes after 256 ticks (two toggles: high again), the next ones one per
    // tick, so the third toggle (tick 288) lands on sample 32.
    const std::vector<int16_t> s = render_ticks({{0x17, 31}, {0x19, 15}, {0x15, 12}}, 300);
    for (int32_t i = 0; i < 300; i++) {
        const int32_t tick = 256 + i;
        const int16_t expected = (tick / 96) % 2 ? 0 : 15360;
        ASSERT_EQ(s[static_cast<size_t>(i)], expected) << "sample " << i;
    }
    // AUDC 4 (no factor 3): every AUDF + 1 = 32 ticks.
    const std::vector<int16_t> q = render_ticks({{0x17, 31}, {0x19, 15}, {0x15, 4}}, 100);
    for (int32_t i = 0; i < 100; i++) ASSERT_EQ(q[static_cast<size_t>(i)], ((256 + i) / 32) % 2 ? 0 : 15360) << i;
}

TEST(Tia, SampleStepAndIgnoredAddresses) {
    // Twice the rate: a sample every second tick, so the 32-tick square
    // toggles every 16 samples.
    TIA_init_generator(22050, 11025);
    TIA_write_register(0x17, 31);
    TIA_write_register(0x19, 15);
    TIA_write_register(0x15, 4);
    TIA_write_register(0x14, 0xFF);
    TIA_write_register(0x1B, 0xFF);
    std::vector<int16_t> s(65);
    TIA_render(s.data(), 65);  // up to tick 384, where the count restarts
    for (int32_t i = 0; i < 64; i++) ASSERT_EQ(s[static_cast<size_t>(i)], ((256 + 2 * i) / 32) % 2 ? 0 : 15360) << i;

    // A new divider waits for the running count, except to or from AUDC 0.
    // (A divider of 2 would toggle once per sample.)
    TIA_write_register(0x17, 1);
    TIA_render(s.data(), 8);
    EXPECT_EQ(std::vector<int16_t>(s.begin(), s.begin() + 8), std::vector<int16_t>(8, s[0]))
        << "the old count of 32 still runs";
    TIA_render(s.data(), 24);
    EXPECT_NE(s[20], s[21]) << "then the new divider";
}

TEST(Tia, PolynomialDistortionsPlayTheirSequences) {
    // AUDC 9: the 5-bit polynomial, one step per tick; 31 steps repeat.
    const std::vector<int16_t> s = render_ticks({{0x17, 0}, {0x19, 15}, {0x15, 9}}, 93);
    int32_t high = 0;
    for (int32_t i = 0; i < 31; i++) {
        EXPECT_EQ(s[static_cast<size_t>(i)], s[static_cast<size_t>(i + 31)]);
        high += s[static_cast<size_t>(i)] != 0;
    }
    EXPECT_EQ(high, 16) << "the 5-bit sequence has 16 ones in 31";

    // AUDC 8: the 9-bit polynomial, whose 511 steps repeat, not the 31 of
    // the 5-bit one.
    const std::vector<int16_t> n = render_ticks({{0x17, 0}, {0x19, 15}, {0x15, 8}}, 1100);
    bool repeats_at_31 = true;
    for (size_t i = 0; i + 511 < n.size(); i++) {
        ASSERT_EQ(n[i], n[i + 511]) << i;
        if (i + 31 < 511 && n[i] != n[i + 31]) repeats_at_31 = false;
    }
    EXPECT_FALSE(repeats_at_31);
    const auto ones = std::count(n.begin(), n.begin() + 511, int16_t(15360));
    EXPECT_GT(ones, 150);
    EXPECT_LT(ones, 361);
}

class TiaMachine : public SoundRig {
protected:
    TIAConfig cfg{31400, 100, 0, 3579545};
};

TEST_F(TiaMachine, RendersAFrameAndRefusesWhatItCannotServe) {
    drv.sound[0] = {SOUND_TIA, &cfg};
    EXPECT_EQ(sound_slot_clock(&drv.sound[0]), 3579545);
    start();
    TIA_write_register(0x15, 0);
    TIA_write_register(0x19, 15);
    end_frame(0);
    ASSERT_FALSE(pcm().empty());
    EXPECT_EQ(pcm().back(), 15360);
    sound_system_stop();

    // A second TIA slot, and a rate whose low 16 bits are 0.
    drv.sound[1] = {SOUND_TIA, &cfg};
    EXPECT_NE(sound_system_start(), 0);
    EXPECT_TRUE(logged("only one TIA"));
    drv.sound[1] = {};
    Machine->sample_rate = 65536;
    EXPECT_NE(sound_system_start(), 0);
    EXPECT_TRUE(logged("low 16 bits"));
}

}  // namespace
