// POKEY: the polynomial tables, the event-stepped generator (tone, joins,
// filters, inaudible channels), the mix beside other sources, and the
// control side on the scheduler: timers and interrupts, pots, RANDOM, the
// keyboard and the quad handlers.
#include <algorithm>
#include <set>
#include <vector>

#include "core/dac.h"
#include "core/sound/sound_rig.h"
#include "soundchips/pokey.h"

namespace {

constexpr int32_t kClock = 1789790;

struct Event {
    double time;
    int32_t mask;
};
std::vector<Event> interrupts;
void on_interrupt(int32_t mask) { interrupts.push_back({timer_current_time(), mask}); }

int32_t pot_value = 0;
uint32_t pot_r(uint32_t) { return static_cast<uint32_t>(pot_value); }
uint32_t no_pot_r(uint32_t) { return static_cast<uint32_t>(-1); }
int32_t serial_out_calls = 0;
void serial_out_w(uint32_t, uint32_t) { serial_out_calls++; }

class Pokey : public SoundRig {
protected:
    POKEYConfig cfg{};

    void start_chips(int32_t count, int32_t rate = 44100) {
        Machine->sample_rate = rate;
        cfg.count = count;
        cfg.clock = kClock;
        for (int32_t i = 0; i < 4; i++) cfg.level[i] = 100;
        drv.sound[0] = {SOUND_POKEY, &cfg};
        interrupts.clear();
        serial_out_calls = 0;
        start();
    }

    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        POKEY_stream_update_0(0, out.data(), n);
        return out;
    }

    void w(int32_t reg, int32_t data) { POKEY_write_register(0, reg, data); }
    int32_t r(int32_t reg) { return POKEY_read_register(0, reg); }
};

// Lengths of the runs of equal samples, the first and last runs left out.
std::vector<int32_t> runs(const std::vector<int16_t>& s) {
    std::vector<int32_t> out;
    size_t start = 0;
    for (size_t i = 1; i < s.size(); i++) {
        if (s[i] != s[i - 1]) {
            if (start) out.push_back(static_cast<int32_t>(i - start));
            start = i;
        }
    }
    return out;
}

TEST_F(Pokey, PolynomialTablesCycleThroughEveryState) {
    start_chips(1);
    const uint8_t poly4[15] = {0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0, 1};
    const uint8_t poly5[12] = {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 0};
    EXPECT_TRUE(std::equal(poly4, poly4 + 15, POKEY_poly4()));
    EXPECT_TRUE(std::equal(poly5, poly5 + 12, POKEY_poly5()));

    // The 9-bit generator: bit 0 and the top 8 bits give the whole state,
    // which starts at 0 and visits 511 different values.
    uint8_t p9[511], r9[511];
    POKEY_build_poly(p9, 9, 2, 7, 0x80);
    POKEY_build_rand(r9, 9, 2, 7, 0x80);
    std::set<int32_t> states;
    for (int32_t i = 0; i < 511; i++) states.insert((r9[i] << 1) | p9[i]);
    EXPECT_EQ(states.size(), 511u);
    EXPECT_EQ((r9[0] << 1) | p9[0], 0);

    // The 17-bit one: every top byte appears 512 times but one, 511 times.
    std::vector<uint8_t> r17(131071);
    POKEY_build_rand(r17.data(), 17, 7, 10, 0x18000);
    int32_t histogram[256] = {};
    for (uint8_t b : r17) histogram[b]++;
    EXPECT_EQ(std::count(histogram, histogram + 256, 512), 255);
    EXPECT_EQ(std::count(histogram, histogram + 256, 511), 1);
}

TEST_F(Pokey, PureToneFlipsEvery2268ChipClocks) {
    start_chips(1);
    EXPECT_EQ(POKEY_state(0)->clocks_per_sample, 10389u);
    EXPECT_EQ(render(8), std::vector<int16_t>(8, 0)) << "an idle chip is silent at 0";
    w(0x00, 0x50);
    w(0x01, 0xAF);
    EXPECT_EQ(POKEY_state(0)->divisor[0], 2268);
    const std::vector<int16_t> s = render(44100);
    for (int16_t v : s) ASSERT_TRUE(v == 0 || v == 5580) << v;
    // 2268 clocks are 55.9 samples.
    for (int32_t n : runs(s)) ASSERT_TRUE(n == 55 || n == 56) << n;
    const auto flips = runs(s).size() + 1;
    EXPECT_NEAR(static_cast<double>(flips) / 2, 394.6, 0.6);
}

TEST_F(Pokey, FourChannelsAtFullVolumeReachHalfTheSum) {
    start_chips(1);
    for (int32_t ch = 0; ch < 4; ch++) w(2 * ch + 1, 0x1F);  // volume only, 15
    EXPECT_EQ(render(4), std::vector<int16_t>(4, 22320)) << "volume-only channels add their whole volume";
    for (int32_t ch = 0; ch < 4; ch++) w(2 * ch, 0x50);
    for (int32_t ch = 0; ch < 4; ch++) w(2 * ch + 1, 0xAF);  // pure tones, all in step
    const std::vector<int16_t> s = render(2000);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 22320);
}

// Volume only holds the channel at its volume; a waveform that cannot be
// heard adds its average, half the volume.
TEST_F(Pokey, ChannelsWithoutAWaveformAddAConstantLevel) {
    struct Case {
        const char* name;
        int32_t audctl, audf1, audc1;
        int16_t level;
    };
    const Case cases[] = {
        {"volume only", 0x00, 0x50, 0x1F, 5580},
        {"volume only, not gated by the 5-bit polynomial", 0x00, 0x50, 0xBF, 5580},
        {"volume 0", 0x00, 0x50, 0xA0, 0},
        {"pure tone faster than the samples", 0x40, 0x00, 0xAF, 2790},
    };
    start_chips(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w(0x08, c.audctl);
        w(0x00, c.audf1);
        w(0x01, c.audc1);
        EXPECT_EQ(render(500), std::vector<int16_t>(500, c.level));
        // STIMER restarts the dividers; a channel without a waveform has
        // none to restart, and its level stays.
        for (int32_t k = 0; k < 3; k++) {
            w(0x09, 0);
            EXPECT_EQ(render(500), std::vector<int16_t>(500, c.level)) << "after STIMER " << k;
        }
    }
}

// A channel without a waveform keeps its counter at "never": it is not
// stepped, so 2^31 chip clocks (20 minutes) later it has not expired and its
// level has not been recomputed. A low sample rate keeps the run short.
TEST_F(Pokey, VolumeOnlyLevelHoldsPastTwoToThe31Clocks) {
    start_chips(1, 1000);
    w(0x00, 0x50);
    w(0x01, 0x1F);  // volume only, 15
    w(0x03, 0xA4);  // channel 2: a pure tone, so events keep coming
    w(0x02, 0x50);
    const int32_t never = POKEY_state(0)->counter[0];
    EXPECT_EQ(never, 0x7FFFFFFF);
    const int32_t samples = static_cast<int32_t>((1LL << 31) / (kClock / 1000)) + 20000;
    for (int32_t done = 0; done < samples; done += 10000) {
        render(10000);
        ASSERT_EQ(POKEY_state(0)->counter[0], never) << "after " << done << " samples";
        ASSERT_EQ(POKEY_state(0)->output[0], 1);
    }
    w(0x03, 0x00);  // channel 2 silent: only the volume-only level is left
    EXPECT_EQ(render(100), std::vector<int16_t>(100, 5580));
}

// The data sheet's volume only forces the output to the volume level: the
// level a tone's high half has at the same volume. Neither the high-pass
// filter resets it nor, on a filter channel, its own divider moves it.
TEST_F(Pokey, VolumeOnlyLevelIsATonesHighLevel) {
    start_chips(1);
    w(0x00, 0x50);
    for (int32_t volume : {1, 7, 15}) {
        SCOPED_TRACE(volume);
        w(0x01, 0xA0 | volume);  // pure tone
        const std::vector<int16_t> tone = render(2000);
        const int16_t high = *std::max_element(tone.begin(), tone.end());
        ASSERT_GT(high, 0);
        w(0x01, 0x10 | volume);  // volume only
        EXPECT_EQ(render(200), std::vector<int16_t>(200, high));
    }
    // Channel 3 runs the filter of channel 1 (volume 0), then is itself
    // volume only while filtering channel 1.
    w(0x08, 0x04);
    w(0x04, 0x10);
    w(0x05, 0xA0);
    EXPECT_EQ(render(500), std::vector<int16_t>(500, 5580)) << "channel 1 volume only, filtered";
    w(0x01, 0x00);
    w(0x05, 0x1F);
    EXPECT_EQ(render(500), std::vector<int16_t>(500, 5580)) << "channel 3 volume only, filtering";
}

TEST_F(Pokey, JoinedChannelsAndTheUnchangedWriteRule) {
    start_chips(1);
    w(0x00, 0x34);
    w(0x02, 0x12);
    w(0x08, 0x50);  // join 1+2, channel 1 at the chip clock
    EXPECT_EQ(POKEY_state(0)->divisor[1], 0x12 * 256 + 0x34 + 7);
    EXPECT_EQ(POKEY_state(0)->divisor[0], 0x34 + 4) << "channel 1 keeps its own divisor";
    w(0x00, 0x35);  // AUDF1 recomputes channel 2 too
    EXPECT_EQ(POKEY_state(0)->divisor[1], 0x12 * 256 + 0x35 + 7);
    w(0x08, 0x10);  // joined at the base rate
    EXPECT_EQ(POKEY_state(0)->divisor[1], (0x12 * 256 + 0x35 + 1) * 28);
    w(0x08, 0x11);  // and at the 15 kHz rate
    EXPECT_EQ(POKEY_state(0)->divisor[1], (0x12 * 256 + 0x35 + 1) * 114);
    w(0x08, 0x18);  // 3+4 joined
    w(0x04, 0x02);
    w(0x06, 0x01);
    EXPECT_EQ(POKEY_state(0)->divisor[3], (0x01 * 256 + 0x02 + 1) * 28);
}

TEST_F(Pokey, HighPassFilterResetsTheLowerChannel) {
    start_chips(1);
    // Channel 1: a slow square; channel 3 at volume 0 resets it every 476
    // clocks (12 samples) once the filter is on.
    w(0x00, 0xFF);
    w(0x01, 0xAF);
    w(0x04, 0x10);
    w(0x05, 0xA0);
    auto longest_high = [](const std::vector<int16_t>& s) {
        int32_t best = 0, run = 0;
        for (int16_t v : s) best = std::max(best, run = v ? run + 1 : 0);
        return best;
    };
    EXPECT_GT(longest_high(render(4000)), 170);
    w(0x08, 0x04);
    EXPECT_LE(longest_high(render(4000)), 12);

    // Channels 1 and 3 expiring together: channel 1 rises first, then
    // channel 3 resets it, so it is never heard.
    w(0x04, 0xFF);
    w(0x09, 0);  // STIMER: both counters restart together
    EXPECT_EQ(longest_high(render(4000)), 0);
}

TEST_F(Pokey, IdleChipsLeaveADacBesideThemUnclipped) {
    // A full-scale DAC square beside four idle POKEYs at level 25: the idle
    // chips add nothing, so the square keeps its 0 and 32767.
    DACConfig dac{1, {100}};
    cfg = POKEYConfig{4, kClock, {25, 25, 25, 25}, {}, {}, {}, {}, {}};
    drv.sound[0] = {SOUND_POKEY, &cfg};
    drv.sound[1] = {SOUND_DAC, &dac};
    start();
    for (int32_t f = 0; f < 4; f++) {
        for (int32_t k = 0; k < 8; k++) {
            advance_in_frame(f, k / 8.0);
            DAC_write_8bit_unipolar(0, (k & 1) ? 255 : 0);
        }
        end_frame(f);
    }
    const std::vector<int16_t>& s = pcm();
    ASSERT_GT(s.size(), 700u);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), 0);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 32767);
    EXPECT_GT(std::count(s.begin(), s.end(), 0), 300);
    EXPECT_GT(std::count(s.begin(), s.end(), 32767), 300);
}

TEST_F(Pokey, TimersRaiseOnlyEnabledInterrupts) {
    struct Case {
        const char* name;
        int32_t audctl, irqen;
        std::vector<int32_t> masks;  // raised in the first period
    };
    const Case cases[] = {
        {"channels 1, 2 and 4 apart", 0x00, 0x07, {0x01, 0x02, 0x04}},
        {"channel 2 disabled", 0x00, 0x05, {0x01, 0x04}},
        {"1+2 joined: one timer for both bits", 0x10, 0x03, {0x03}},
        {"1+2 joined, only bit 2 enabled", 0x10, 0x02, {0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cfg.interrupt[0] = on_interrupt;
        start_chips(1);
        w(0x08, c.audctl | 0x40);  // channel 1 at the chip clock
        w(0x00, 0x10);  // 20 clocks
        w(0x01, 0xA0);
        w(0x02, 0x03);  // 112 clocks; joined 3 x 256 + 16 + 7 = 791
        w(0x06, 0x09);  // channel 4: 10 x 28 = 280 clocks
        w(0x0E, c.irqen);
        w(0x09, 0);
        EXPECT_EQ(r(0x0E), 0xFF) << "nothing pending, read inverted";
        const double t0 = timer_current_time();
        advance_to(t0 + 0.5e-3);
        std::set<int32_t> seen;
        for (const Event& e : interrupts) seen.insert(e.mask);
        EXPECT_EQ(std::vector<int32_t>(seen.begin(), seen.end()), c.masks);
        // Channel 4's timer: every 280 clocks.
        std::vector<double> t4;
        for (const Event& e : interrupts)
            if (e.mask == 0x04) t4.push_back(e.time - t0);
        if (c.irqen & 0x04) {
            ASSERT_GE(t4.size(), 2u);
            EXPECT_NEAR(t4[0], 280.0 / kClock, 1e-9);
            EXPECT_NEAR(t4[1] - t4[0], 280.0 / kClock, 1e-9);
        }
        sound_system_stop();
    }
}

TEST_F(Pokey, IrqenAcknowledgesAndSkctlResets) {
    cfg.interrupt[0] = on_interrupt;
    start_chips(1);
    w(0x06, 0x09);
    w(0x0E, 0x04);
    w(0x09, 0);
    advance_to(timer_current_time() + 300.0 / kClock);
    ASSERT_EQ(interrupts.size(), 1u);
    EXPECT_EQ(r(0x0E), 0xFF ^ 0x04);
    w(0x0E, 0x00);  // acknowledge
    EXPECT_EQ(r(0x0E), 0xFF);
    const size_t before = interrupts.size();
    advance_to(timer_current_time() + 600.0 / kClock);
    EXPECT_EQ(interrupts.size(), before) << "no interrupt while its bit is clear";

    // Keyboard: a second key while the first is pending sets the overrun.
    w(0x0E, 0x40);
    POKEY_set_key(0, 0x45, 1);
    EXPECT_EQ(r(0x09), 0x45);
    EXPECT_EQ(r(0x0F), 0xFF ^ 0x0C) << "key down and shift";
    POKEY_set_key(0, 0x05, 1);
    EXPECT_EQ(r(0x0F), 0xFF ^ 0x24) << "overrun; shift released";
    w(0x0A, 0);  // SKREST
    EXPECT_EQ(r(0x0F), 0xFF ^ 0x04);
    // SKCTL with bits 0-1 clear writes 0 to IRQEN: the pending key is dropped.
    w(0x0F, 0x00);
    EXPECT_EQ(r(0x0E), 0xFF);
}

TEST_F(Pokey, PotConversionRunsOnTheScheduler) {
    cfg.pot_read[0][0] = pot_r;
    cfg.pot_read[1][0] = no_pot_r;
    cfg.pot_read[2][0] = pot_r;
    start_chips(1);
    EXPECT_EQ(r(0x03), 0) << "a pot without a callback reads 0";
    EXPECT_TRUE(logged("POT3"));

    pot_value = 100;
    w(0x0B, 0);
    const double t0 = timer_current_time();
    EXPECT_EQ(r(0x08), 0xFF);
    advance_to(t0 + 50 * 64e-6 + 1e-6);
    EXPECT_EQ(r(0x00), 50) << "the count so far";
    advance_to(t0 + 100 * 64e-6 + 1e-6);
    EXPECT_EQ(r(0x00), 100);
    EXPECT_EQ(r(0x08), 0x02 | 0xF8) << "pot 1 (no value) stays converting";
    EXPECT_EQ(r(0x01), 0) << "and reads its latch";

    // Above 228 counts as 228; the fast scan takes 2/228 of the time.
    pot_value = 300;
    w(0x0F, 0x07);
    w(0x0B, 0);
    const double t1 = timer_current_time();
    EXPECT_EQ(r(0x00), 0);
    advance_to(t1 + 228 * 64e-6 * 2 / 228 + 1e-6);
    EXPECT_EQ(r(0x08) & 0x05, 0);
    EXPECT_EQ(r(0x02), 228);
}

TEST_F(Pokey, RandomFollowsThe17BitPolynomial) {
    start_chips(1);
    std::vector<uint8_t> r17(131071);
    POKEY_build_rand(r17.data(), 17, 7, 10, 0x18000);
    const double t0 = timer_current_time();
    advance_to(t0 + 1000.5 / kClock);
    const int32_t first = r(0x0A);
    EXPECT_EQ(first, r17[1000]);
    w(0x0F, 0x00);
    advance_to(timer_current_time() + 1e-3);
    EXPECT_EQ(r(0x0A), first) << "held while SKCTL bits 0-1 are clear";
}

TEST_F(Pokey, SerialOutputAndBreakRaiseTheirEvents) {
    cfg.interrupt[0] = on_interrupt;
    cfg.serial_out_write[0] = serial_out_w;
    start_chips(1);
    w(0x0E, 0x98);  // break, serial output needs a byte, serial output complete
    const double t0 = timer_current_time();
    w(0x0D, 0x41);
    EXPECT_EQ(serial_out_calls, 1);
    EXPECT_EQ(r(0x0F), 0xFF ^ 0x02);
    advance_to(t0 + 0.003);
    ASSERT_EQ(interrupts.size(), 2u);
    EXPECT_EQ(interrupts[0].mask, 0x10);
    EXPECT_NEAR(interrupts[0].time - t0, 0.0002, 1e-9);
    EXPECT_EQ(interrupts[1].mask, 0x08);
    EXPECT_NEAR(interrupts[1].time - t0, 0.002, 1e-9);
    POKEY_set_break(0, 1);
    EXPECT_EQ(interrupts.back().mask, 0x80);
    EXPECT_EQ(r(0x0E), 0xFF ^ 0x98);
    EXPECT_EQ(r(0x0F), 0xFF ^ 0x0A) << "shift held";
}

TEST_F(Pokey, QuadHandlersDecodeFourChips) {
    cfg.serial_out_write[0] = serial_out_w;
    start_chips(4);
    POKEY_quad_registers_w(0x0A, 0x77);
    EXPECT_EQ(POKEY_state(1)->AUDF[1], 0x77);
    POKEY_quad_registers_w(0x25, 0x12);
    EXPECT_EQ(serial_out_calls, 1);
    EXPECT_EQ(POKEY_quad_registers_r(0x2E), 0xFF) << "chip 1's IRQST";
    POKEY_quad_registers_w(0x4A, 0x55);  // beyond the four chips
    for (int32_t c = 0; c < 4; c++) EXPECT_NE(POKEY_state(c)->AUDF[1], 0x55);
    EXPECT_EQ(r(0x0B), 0);
    EXPECT_EQ(r(0x0C), 0);
}

}  // namespace
