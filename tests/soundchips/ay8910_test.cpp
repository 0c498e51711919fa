// AY-3-8910: tone, noise and envelope samples rendered straight into buffers,
// register masks, ports, configuration checks, and one chip in a machine's
// sound slot heard through the mixer.
#include <algorithm>
#include <array>
#include <vector>

#include "core/mixer.h"
#include "core/sound/sound_rig.h"
#include "soundchips/ay8910.h"

namespace {

// The chip's 1.5 dB volume table (entry 0 silent, entry 31 full scale).
constexpr std::array<int16_t, 32> kVol = {0,    184,  219,  260,  309,  368,   437,   519,   617,   734,  872,
                                          1036, 1232, 1464, 1740, 2067, 2457,  2920,  3471,  4125,  4903, 5827,
                                          6925, 8231, 9782, 11626, 13818, 16422, 19518, 23197, 27570, 32767};

// At 11025 Hz output, a clock of 88200 Hz makes one tone-counter unit (8 input
// clocks) exactly one output sample; 176400 Hz makes it half a sample.
constexpr int32_t kClockOneSample = 88200;
constexpr int32_t kClockHalfSample = 176400;

class Ay : public SoundRig {
protected:
    AY8910Config cfg{};

    void start_chips(int32_t count, int32_t clock) {
        cfg.count = count;
        cfg.clock = clock;
        for (int32_t& l : cfg.level) l = 100;
        drv.sound[0] = {SOUND_AY8910, &cfg};
        start();
    }

    void reg(int32_t r, int32_t v, int32_t chip = 0) {
        AY8910_write(chip, 0, r);
        AY8910_write(chip, 1, v);
    }

    // Renders n samples of the three channels.
    std::array<std::vector<int16_t>, 3> render(int32_t n, int32_t chip = 0) {
        std::array<std::vector<int16_t>, 3> out;
        for (auto& v : out) v.assign(static_cast<size_t>(n), -1);
        int16_t* bufs[3] = {out[0].data(), out[1].data(), out[2].data()};
        AY8910_stream_update(chip, bufs, n);
        return out;
    }
};

TEST_F(Ay, ToneAveragesTheSquareWaveOverEachSample) {
    struct Case {
        int32_t clock, channel, fine, coarse;
        std::vector<int16_t> expected;
    };
    const std::vector<Case> cases = {
        // Half period 2 samples: the wave is high for whole samples.
        {kClockOneSample, 0, 2, 0, {0, 0, 32767, 32767, 0, 0, 32767, 32767, 0, 0}},
        // Period 0 behaves as period 1.
        {kClockOneSample, 1, 0, 0, {0, 32767, 0, 32767, 0, 32767}},
        {kClockOneSample, 1, 1, 0, {0, 32767, 0, 32767, 0, 32767}},
        // Half period 1.5 samples: the middle sample is high for half its time.
        {kClockHalfSample, 2, 3, 0, {0, 16383, 32767, 0, 16383, 32767, 0, 16383}},
        // Only the coarse register's low 4 bits count: 0x10 | 0 is period 0.
        {kClockOneSample, 0, 0, 0x10, {0, 32767, 0, 32767}},
    };
    // One chip per case.
    start_chips(static_cast<int32_t>(cases.size()), kClockOneSample);
    for (int32_t chip = 0; chip < static_cast<int32_t>(cases.size()); chip++) {
        const Case& c = cases[chip];
        SCOPED_TRACE(::testing::Message() << "clock " << c.clock << " channel " << c.channel << " fine " << c.fine);
        if (c.clock != kClockOneSample) AY8910_set_clock(chip, c.clock);
        reg(7, 0x3F & ~(1 << c.channel), chip);  // this channel's tone only
        reg(8 + c.channel, 15, chip);
        reg(2 * c.channel, c.fine, chip);
        reg(2 * c.channel + 1, c.coarse, chip);
        auto out = render(static_cast<int32_t>(c.expected.size()), chip);
        EXPECT_EQ(out[c.channel], c.expected);
        for (int ch = 0; ch < 3; ch++) {
            if (ch == c.channel) continue;
            EXPECT_EQ(out[ch], std::vector<int16_t>(c.expected.size(), 0)) << "channel " << ch;
        }
    }
}

TEST_F(Ay, ToneAndNoiseOffHoldsTheFixedLevel) {
    start_chips(1, kClockOneSample);
    reg(7, 0x3F);
    // Level v plays table entry 2v+1; level 0 is silent.
    const int32_t levels[][3] = {{15, 8, 1}, {0, 7, 14}};
    for (const auto& l : levels) {
        for (int ch = 0; ch < 3; ch++) reg(8 + ch, l[ch]);
        auto out = render(5);
        for (int ch = 0; ch < 3; ch++) {
            const int16_t want = l[ch] ? kVol[2 * l[ch] + 1] : 0;
            EXPECT_EQ(out[ch], std::vector<int16_t>(5, want)) << "level " << l[ch];
        }
    }
}

// The noise output is bit 0 of a 17-bit shift register, set to 1 at reset,
// that shifts right with bit 0 XOR bit 3 entering at bit 16. 2^17 - 1 is
// prime, so an output that is not constant and repeats every 131,071 shifts
// has exactly that period.
TEST_F(Ay, NoiseIsThe17BitRegisterWithTaps0And3) {
    constexpr int32_t kPeriod = 131071;
    constexpr int32_t kLength = 2 * kPeriod + 1000;
    std::vector<int16_t> reference;
    uint32_t r = 1;
    for (int32_t i = 0; i < kLength; i++) {
        reference.push_back((r & 1) ? 32767 : 0);
        r = (r >> 1) | (((r ^ (r >> 3)) & 1) << 16);
    }

    start_chips(1, kClockHalfSample);
    reg(7, 0x37);  // tones off, noise on channel A only
    reg(6, 1);     // one noise step per sample (16 clocks)
    reg(8, 15);
    reg(9, 15);
    const auto out = render(kLength);
    const std::vector<int16_t>& a = out[0];

    // From reset the output is high for one shift, low for 16, then high.
    EXPECT_EQ(std::vector<int16_t>(a.begin(), a.begin() + 20),
              std::vector<int16_t>(reference.begin(), reference.begin() + 20));
    int32_t off_reference = 0, off_period = 0;
    for (int32_t i = 0; i < kLength; i++) {
        if (a[i] != reference[i]) off_reference++;
        if (i + kPeriod < kLength && a[i] != a[i + kPeriod]) off_period++;
    }
    EXPECT_EQ(off_reference, 0) << "samples off the register's sequence";
    EXPECT_EQ(off_period, 0) << "samples that differ from the one 131,071 shifts later";
    EXPECT_NE(std::count(a.begin(), a.end(), 0), 0);
    EXPECT_NE(std::count(a.begin(), a.end(), 32767), 0);
    // Channel B has noise off and its tone off: held high at its level.
    EXPECT_EQ(out[1], std::vector<int16_t>(a.size(), 32767));
}

// The noise steps at clock / (16 x NP), the tone's form: at 16 clocks a
// sample, every run of the noise output between two flips lasts a whole
// number of NP-sample steps, and the shortest (one step, common in the
// sequence) lasts exactly NP samples.
TEST_F(Ay, NoiseStepsEvery16TimesThePeriodClocks) {
    const int32_t periods[] = {1, 8, 31};
    start_chips(3, kClockHalfSample);
    for (int32_t chip = 0; chip < 3; chip++) {
        const int32_t np = periods[chip];
        SCOPED_TRACE(np);
        reg(7, 0x37, chip);  // tones off, noise on channel A only
        reg(8, 15, chip);
        reg(6, np, chip);
        const std::vector<int16_t> out = render(200 * np + 400, chip)[0];
        for (int16_t v : out) ASSERT_TRUE(v == 0 || v == 32767) << "a step ends inside a sample: " << v;
        std::vector<int32_t> runs;
        size_t from = 0;
        for (size_t i = 1; i < out.size(); i++) {
            if (out[i] == out[i - 1]) continue;
            if (from) runs.push_back(static_cast<int32_t>(i - from));
            from = i;
        }
        ASSERT_GT(runs.size(), 40u);
        for (int32_t n : runs) EXPECT_EQ(n % np, 0) << n;
        EXPECT_EQ(*std::min_element(runs.begin(), runs.end()), np);
    }
}

// Envelope shapes, one envelope step per sample, heard on channel A at full
// high time, so each sample is the volume-table entry of the envelope level.
enum After { HOLD_LOW, HOLD_HIGH, REPEAT, ALTERNATE };

int32_t envelope_index(bool up, After after, int32_t k) {
    const int32_t phase = (k + 1) / 32, pos = (k + 1) % 32;
    if (k < 31) return up ? k + 1 : 30 - k;
    switch (after) {
    case HOLD_LOW: return 0;
    case HOLD_HIGH: return 31;
    case REPEAT: return up ? pos : 31 - pos;
    case ALTERNATE: return ((phase % 2 == 0) == up) ? pos : 31 - pos;
    }
    return -1;
}

TEST_F(Ay, EnvelopeShapes) {
    struct Case {
        int32_t shape;
        bool up;
        After after;
    };
    const Case cases[] = {
        {0x00, false, HOLD_LOW},  {0x03, false, HOLD_LOW}, {0x04, true, HOLD_LOW},  {0x07, true, HOLD_LOW},
        {0x08, false, REPEAT},    {0x09, false, HOLD_LOW}, {0x0A, false, ALTERNATE}, {0x0B, false, HOLD_HIGH},
        {0x0C, true, REPEAT},     {0x0D, true, HOLD_HIGH}, {0x0E, true, ALTERNATE}, {0x0F, true, HOLD_LOW},
    };
    start_chips(1, kClockOneSample);
    reg(7, 0x3F);
    reg(8, 0x10);
    reg(11, 1);
    for (const Case& c : cases) {
        reg(13, c.shape);
        auto out = render(100);
        for (int32_t k = 0; k < 100; k++)
            ASSERT_EQ(out[0][k], kVol[envelope_index(c.up, c.after, k)]) << "shape " << c.shape << " sample " << k;
    }
}

TEST_F(Ay, EnvelopePeriodZeroStepsTwiceAsFastAndShapeWriteRestarts) {
    start_chips(1, kClockOneSample);
    reg(7, 0x3F);
    reg(8, 0x10);
    reg(13, 0x00);
    auto out = render(20);
    for (int32_t k = 0; k < 20; k++) EXPECT_EQ(out[0][k], kVol[k < 15 ? 29 - 2 * k : 0]) << k;
    // The same shape again restarts the decay.
    reg(13, 0x00);
    EXPECT_EQ(render(1)[0][0], kVol[29]);
}

// At a high clock the shortest envelope period passes well over a hundred
// steps, several whole ramps, in one sample: every level still comes from
// the volume table.
TEST_F(Ay, ManyEnvelopeStepsInOneSampleStayOnTheTable) {
    start_chips(1, 8000000);
    reg(7, 0x3F);
    reg(8, 0x10);
    for (int32_t shape : {0x08, 0x0A, 0x0C, 0x0E}) {
        reg(13, shape);
        const auto out = render(64);
        for (int32_t k = 0; k < 64; k++)
            ASSERT_NE(std::find(kVol.begin(), kVol.end(), out[0][k]), kVol.end()) << "shape " << shape << " sample " << k;
    }
}

TEST_F(Ay, RegistersReadBackMasked) {
    start_chips(1, kClockOneSample);
    const uint8_t masks[14] = {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0x0F, 0x1F, 0xFF, 0x1F, 0x1F, 0x1F, 0xFF, 0xFF, 0x0F};
    for (int32_t r = 0; r < 14; r++) {
        AY8910_address_0_w(0, 0xF0 | r);  // the latch keeps the low 4 bits
        AY8910_data_0_w(0, 0xFF);
        EXPECT_EQ(AY8910_data_0_r(0), masks[r]) << "register " << r;
    }
    AY8910_write_register(0, 16, 0x55);
    EXPECT_EQ(AY8910_read_register(0, 16), 0);
    EXPECT_EQ(AY8910_read(7), 0);  // no such chip
}

uint32_t port_a_value(uint32_t) { return 0x5A; }
std::vector<std::pair<uint32_t, uint32_t>> port_b_writes;
void port_b_out(uint32_t offset, uint32_t data) { port_b_writes.emplace_back(offset, data); }

TEST_F(Ay, PortsUseTheCallbacksAndReportDirectionMisuse) {
    cfg.port_a_read[1] = port_a_value;
    cfg.port_b_write[1] = port_b_out;
    start_chips(2, kClockOneSample);
    port_b_writes.clear();

    reg(7, 0x80, 1);  // port A input, port B output
    AY8910_address_1_w(0, 14);
    EXPECT_EQ(AY8910_data_1_r(0), 0x5Au);
    reg(15, 0x33, 1);
    ASSERT_EQ(port_b_writes.size(), 1u);
    EXPECT_EQ(port_b_writes[0], std::make_pair(0u, 0x33u));
    EXPECT_FALSE(logged("set as"));

    // Against the direction bits: logged, the callbacks still used.
    reg(7, 0x40, 1);
    AY8910_address_1_w(0, 14);
    EXPECT_EQ(AY8910_data_1_r(0), 0x5Au);
    EXPECT_TRUE(logged("warning: read from 8910 #1 Port A set as output"));
    reg(15, 0x44, 1);
    EXPECT_EQ(port_b_writes.size(), 2u);
    EXPECT_TRUE(logged("warning: write to 8910 #1 Port B set as input"));

    // Chip 0 has no callbacks: a read gives the last byte written (0 first).
    AY8910_address_0_w(0, 14);
    EXPECT_EQ(AY8910_data_0_r(0), 0u);
    EXPECT_TRUE(logged("warning - read 8910 #0 Port A"));
    reg(14, 0x21);
    EXPECT_TRUE(logged("warning - write 21 to 8910 #0 Port A"));
    AY8910_address_0_w(0, 14);
    EXPECT_EQ(AY8910_data_0_r(0), 0x21u);
}

TEST_F(Ay, StreamsAreNamedPerChipAndChannel) {
    start_chips(2, 1789772);
    // The record's first two words are the count and the clock the table reads.
    EXPECT_EQ(sound_slot_chip_count(&drv.sound[0]), 2);
    EXPECT_EQ(sound_slot_clock(&drv.sound[0]), 1789772);
    EXPECT_STREQ(mixer_channel_name_get(0), "AY-8910 #0 Ch A");
    EXPECT_STREQ(mixer_channel_name_get(5), "AY-8910 #1 Ch C");
}

TEST_F(Ay, BadConfigurationsAreRefused) {
    struct Case {
        int32_t count, clock;
    };
    for (const Case c : {Case{6, 1789772}, Case{0, 1789772}, Case{1, 0}}) {
        errorlog_clear_captured();
        cfg.count = c.count;
        cfg.clock = c.clock;
        drv.sound[0] = {SOUND_AY8910, &cfg};
        EXPECT_EQ(sound_system_start(), 1) << c.count << " " << c.clock;
        EXPECT_FALSE(errorlog_captured().empty());
        sound_system_stop();
    }
}

// Through a machine: a level written a quarter into a frame is heard from the
// matching sample on.
TEST_F(Ay, LevelWrittenInTheFrameIsHeardFromThatSample) {
    start_chips(1, kClockOneSample);
    AY8910_address_0_w(0, 7);
    AY8910_data_0_w(0, 0x3F);
    advance_in_frame(0, 0.25);
    AY8910_address_0_w(0, 8);
    AY8910_data_0_w(0, 12);  // entry 25
    end_frame(0);
    end_frame(1);
    ASSERT_EQ(pcm().size(), 183u + 184);
    // 46 = a quarter of the frame's 184 stream samples.
    for (size_t g = 0; g < pcm().size(); g++) ASSERT_EQ(pcm()[g], g >= 46 ? kVol[25] : 0) << "sample " << g;
    sound_system_stop();
}

}  // namespace
