// YM2151: operator pitch and output against the amplitude and log-sine
// tables, envelope edges, the level limit, the control output and the
// diagnostics, the timers on the scheduler with their interrupt, resets, and
// the refused configurations.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/ay8910.h"
#include "soundchips/ym2151.h"

namespace ym2151_test {

namespace {

std::vector<int32_t> irq_calls;
std::vector<double> irq_times;
void record_irq(int32_t level) {
    irq_calls.push_back(level);
    irq_times.push_back(timer_current_time());
}

std::vector<uint32_t> port_values;
void record_port(uint32_t offset, uint32_t data) { port_values.push_back(offset * 0x100 + data); }

constexpr int32_t kNtsc = 3579545;
constexpr int32_t kBoard = 3579580;

// Operator numbers of channel 0.
constexpr int32_t M1 = 0, M2 = 8, C1 = 16, C2 = 24;

class Ym2151 : public SoundRig {
protected:
    YM2151Config cfg{};

    void SetUp() override {
        SoundRig::SetUp();
        irq_calls.clear();
        irq_times.clear();
        port_values.clear();
    }

    void TearDown() override {
        YM2151_stop();
        SoundRig::TearDown();
    }

    void start_chip(int32_t clock, int32_t rate = 44100) {
        Machine->sample_rate = rate;
        cfg.num = 1;
        cfg.clock = clock;
        cfg.level_pair[0] = 0x00640064;
        cfg.irq_handler[0] = record_irq;
        cfg.port_write[0] = record_port;
        drv.sound[0] = {SOUND_YM2151, &cfg};
        start();
    }

    void w(int32_t reg, int32_t data) {
        YM2151_register_port_0_w(0, static_cast<uint32_t>(reg));
        YM2151_data_port_0_w(0, static_cast<uint32_t>(data));
    }

    // Channel 0 with every operator to the output (algorithm 7), both sides,
    // operator `audible` at total level `tl`, the others at the lowest level,
    // all with attack rate 31 and no decay, note KC 0x4A.
    void lone_operator(int32_t audible, int32_t tl = 0, int32_t mul = 1) {
        w(0x20, 0xC7);
        w(0x28, 0x4A);
        for (int32_t op : {M1, M2, C1, C2}) {
            w(0x40 + op, mul);
            w(0x60 + op, op == audible ? tl : 0x7F);
            w(0x80 + op, 0x1F);
        }
    }

    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
        int16_t* bufs[2] = {left.data(), right.data()};
        opm_render(0, bufs, n);
        return left;
    }
};

TEST_F(Ym2151, SharedTablesHoldTheWorkedOutEntries) {
    start_chip(kNtsc);
    EXPECT_EQ(opm_amplitude_entry(0), 8168);
    EXPECT_EQ(opm_amplitude_entry(1), -8168);
    EXPECT_EQ(opm_amplitude_entry(512), 4084);  // row 1: shifted right once
    EXPECT_EQ(opm_amplitude_entry(6655), -1);  // n = 255: v = 4096, row 12 shifts it to 1
    // sin(pi/1024) = 0.003068: 512 x log2(1/s) = 4274.4; the negative half adds 1.
    EXPECT_EQ(opm_log_sine_entry(0), 4274);
    EXPECT_EQ(opm_log_sine_entry(511), 4274);
    EXPECT_EQ(opm_log_sine_entry(512), 4275);
    EXPECT_EQ(opm_log_sine_entry(256), 0);
    EXPECT_EQ(opm_log_sine_entry(768), 1);
}

TEST_F(Ym2151, LoneOperatorPlaysTheAmplitudeTableAtItsPhase) {
    start_chip(kNtsc);
    lone_operator(C2);
    w(0x08, 0x40);  // key on C2 of channel 0
    const OpmOperatorView v = opm_operator_view(0, C2);
    EXPECT_EQ(v.phase_increment, 669504u);  // 439.96 Hz at 44,100 Hz
    EXPECT_EQ(v.detune_increment, 0);
    const std::vector<int16_t> out = render(400);
    EXPECT_EQ(out[0], 0);  // the key-on sample is still at the silent counter
    for (int32_t i = 1; i < 400; i++) {
        const uint32_t phase = static_cast<uint32_t>(i) * 669504u;
        ASSERT_EQ(out[i], opm_amplitude_entry(opm_log_sine_entry((phase >> 16) & 1023))) << "sample " << i;
    }
    // Detune 1 and 2 x MUL raise the increment by the detune step of KC class 0x4A >> 2.
    w(0x40 + C2, 0x12);
    EXPECT_EQ(opm_operator_view(0, C2).phase_increment, 2u * 669504u);
    EXPECT_GT(opm_operator_view(0, C2).detune_increment, 0);
    w(0x40 + C2, 0x52);  // DT1 5: the same step negated
    EXPECT_LT(opm_operator_view(0, C2).detune_increment, 0);
}

// Each octave doubles the pitch, from a freshly reset chip as well (its key
// code is 0 without a write that changes it); a missing note code plays the
// note above it.
TEST_F(Ym2151, KeyCodeOctavesDoubleAndMissingNotesPlayTheNextOne) {
    start_chip(kNtsc);
    auto increment_after_reset = [&](int32_t kc) {
        opm_reset_chip(0);
        w(0x28, kc);
        w(0x40 + C2, 1);
        return opm_operator_view(0, C2).phase_increment;
    };
    const int32_t pairs[][2] = {
        {0x00, 0x10}, {0x0E, 0x1E}, {0x3A, 0x4A}, {0x6D, 0x7D},  // an octave apart
        {0x03, 0x04}, {0x27, 0x28}, {0x5B, 0x5C}, {0x2F, 0x30},  // missing codes 3, 7, 11, 15
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(::testing::Message() << "KC " << p[0] << " and " << p[1]);
        const uint32_t low = increment_after_reset(p[0]);
        const uint32_t high = increment_after_reset(p[1]);
        EXPECT_EQ((p[1] - p[0]) == 0x10 ? 2 * low : low, high);
    }
    EXPECT_EQ(increment_after_reset(0x4A), 669504u);
}

TEST_F(Ym2151, EachAlgorithmSendsItsCarriersToTheOutput) {
    start_chip(kNtsc);
    // Operators heard when keyed alone at full level, per algorithm.
    const std::vector<int32_t> carriers[8] = {{C2}, {C2}, {C2}, {C2}, {C1, C2}, {C1, M2, C2}, {C1, M2, C2},
                                              {M1, C1, M2, C2}};
    for (int32_t alg = 0; alg < 8; alg++) {
        for (int32_t op : {M1, M2, C1, C2}) {
            SCOPED_TRACE(::testing::Message() << "algorithm " << alg << " operator " << op);
            opm_reset_chip(0);
            lone_operator(op);
            w(0x20, 0xC0 | alg);
            const int32_t key_bit = op == M1 ? 0x08 : op == C1 ? 0x10 : op == M2 ? 0x20 : 0x40;
            w(0x08, key_bit);
            bool heard = false;
            for (int16_t v : render(200)) heard = heard || v != 0;
            const bool carrier =
                std::find(carriers[alg].begin(), carriers[alg].end(), op) != carriers[alg].end();
            EXPECT_EQ(heard, carrier);
        }
    }
}

TEST_F(Ym2151, LfoModulatesPitchAndAmplitude) {
    start_chip(kNtsc);
    auto run = [&](int32_t pms_ams, int32_t test) {
        opm_reset_chip(0);
        lone_operator(C2);
        w(0xA0 + C2, 0x80);  // AM on for C2
        w(0x18, 0xF0);       // fast LFO
        w(0x19, 0x7F);       // AM depth
        w(0x19, 0xFF);       // PM depth
        w(0x1B, 0x02);       // triangle
        w(0x38, pms_ams);
        w(0x01, test);
        w(0x08, 0x40);
        return render(4000);
    };
    const std::vector<int16_t> plain = run(0x00, 0);
    const std::vector<int16_t> pm = run(0x70, 0);
    const std::vector<int16_t> am = run(0x03, 0);
    EXPECT_NE(pm, plain);
    EXPECT_NE(am, plain);
    int32_t peak_plain = 0, peak_am_late = 0;
    for (int16_t v : plain) peak_plain = std::max<int32_t>(peak_plain, v);
    for (size_t i = 2000; i < am.size(); i++) peak_am_late = std::max<int32_t>(peak_am_late, am[i]);
    EXPECT_LE(peak_am_late, peak_plain);
    // Test bit 1 holds the LFO at phase 0 (triangle: no pitch offset there).
    EXPECT_EQ(run(0x70, 0x02), plain);
}

TEST_F(Ym2151, KeyOnAndOffActOnlyOnAChange) {
    start_chip(kNtsc);
    lone_operator(C2);
    w(0x08, 0x00);  // key off of an operator that is off: stays off
    EXPECT_EQ(opm_operator_view(0, C2).state, 0);
    w(0x08, 0x40);
    EXPECT_EQ(opm_operator_view(0, C2).state, 4);
    render(10);
    const OpmOperatorView before = opm_operator_view(0, C2);
    EXPECT_NE(before.phase, 0u);
    w(0x08, 0x40);  // already keyed: phase and state kept
    EXPECT_EQ(opm_operator_view(0, C2).phase, before.phase);
    EXPECT_EQ(opm_operator_view(0, C2).state, before.state);
    w(0x08, 0x00);
    EXPECT_EQ(opm_operator_view(0, C2).state, 1);  // release
    EXPECT_EQ(opm_operator_view(0, C2).key, 0);
}

TEST_F(Ym2151, AttackRate31IsInstantAndRate0NeverLeavesTheAttack) {
    start_chip(kNtsc);
    for (int32_t ks = 0; ks < 4; ks++) {
        for (int32_t kc : {0x00, 0x4A, 0x7E}) {
            SCOPED_TRACE(::testing::Message() << "KS " << ks << " KC " << kc);
            w(0x08, 0x00);
            w(0x28, kc);
            w(0x80 + C2, (ks << 6) | 0x1F);
            w(0xA0 + C2, 0);
            w(0x08, 0x40);
            render(1);
            const OpmOperatorView v = opm_operator_view(0, C2);
            EXPECT_EQ(v.state, 3);  // first decay
            EXPECT_LT(v.counter, 0x10000);
        }
    }
    opm_reset_chip(0);  // counter back to silent
    w(0x28, 0x7E);
    w(0x60 + C2, 0);
    w(0x80 + C2, 0xC0);  // AR 0, KS 3
    w(0x08, 0x40);
    render(2000);
    EXPECT_EQ(opm_operator_view(0, C2).state, 4);
    EXPECT_EQ(opm_operator_view(0, C2).counter, 0x3FFFFFF);
}

TEST_F(Ym2151, LevelIndex832IsSilentAndNoLongerModulates) {
    start_chip(kNtsc);
    // A lone operator at TL 104 (level 832) outputs nothing.
    lone_operator(C2, 104);
    w(0x08, 0x40);
    for (int16_t s : render(300)) ASSERT_EQ(s, 0);

    // Algorithm 4: M1 modulates C1, which is heard. M1 at level 832 leaves C1
    // exactly as without M1; M1 at level 0 changes it.
    auto c1_with_m1_at = [&](int32_t m1_tl, bool m1_keyed) {
        w(0x08, 0x00);
        render(1);
        opm_reset_chip(0);
        w(0x20, 0xC4);
        w(0x28, 0x4A);
        for (int32_t op : {M1, M2, C1, C2}) {
            w(0x40 + op, 1);
            w(0x60 + op, op == C1 ? 0 : (op == M1 ? m1_tl : 0x7F));
            w(0x80 + op, 0x1F);
        }
        w(0x08, m1_keyed ? 0x18 : 0x10);
        return render(300);
    };
    const std::vector<int16_t> plain = c1_with_m1_at(0, false);
    EXPECT_EQ(c1_with_m1_at(104, true), plain);
    EXPECT_NE(c1_with_m1_at(0, true), plain);
}

TEST_F(Ym2151, ControlOutputAndUndocumentedRegisters) {
    start_chip(kNtsc);
    // The reset at start runs before the handler is installed; a later one
    // writes 0x1B with 0.
    EXPECT_TRUE(port_values.empty());
    w(0x1B, 0xC2);
    w(0x1B, 0x41);
    YM2151_reset_all();
    EXPECT_EQ(port_values, std::vector<uint32_t>({3, 1, 0}));
    EXPECT_FALSE(logged("undocumented"));
    w(0x02, 0x55);
    w(0x0F, 0x80);  // noise: stored, no line
    EXPECT_TRUE(logged("YM2151 Write 55 to undocumented register #02"));
    EXPECT_EQ(errorlog_captured().size(), 1u);
}

TEST_F(Ym2151, TimersFireOnTheSchedulerAndRaiseTheInterrupt) {
    start_chip(kBoard);
    struct Case {
        const char* name;
        int32_t value_regs[2][2];
        int32_t run;    // 0x14 value: run the timer and enable its flag
        int32_t clear;  // 0x14 value: clear its flag and keep it running
        int32_t flag;
        double period;
    };
    const Case cases[] = {
        {"A value 0", {{0x10, 0}, {0x11, 0}}, 0x05, 0x15, 1, 64.0 * 1024 / kBoard},
        {"A value 1000", {{0x10, 1000 >> 2}, {0x11, 1000 & 3}}, 0x05, 0x15, 1, 64.0 * 24 / kBoard},
        {"B value 0", {{0x12, 0}, {0x12, 0}}, 0x0A, 0x2A, 2, 1024.0 * 256 / kBoard},
        {"B value 200", {{0x12, 200}, {0x12, 200}}, 0x0A, 0x2A, 2, 1024.0 * 56 / kBoard},
    };
    EXPECT_NEAR(cases[0].period, 0.018308, 0.0000005);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w(0x14, 0x30);  // stop both, clear both flags
        irq_calls.clear();
        irq_times.clear();
        for (const auto& rv : c.value_regs) w(rv[0], rv[1]);
        const double t0 = timer_current_time();
        w(0x14, c.run);
        advance_to(t0 + c.period * 0.999);
        EXPECT_TRUE(irq_calls.empty());
        advance_to(t0 + c.period * 1.001);
        ASSERT_EQ(irq_calls, std::vector<int32_t>({1}));
        EXPECT_NEAR(irq_times[0] - t0, c.period, 1e-9);
        EXPECT_EQ(YM2151_status_0_r(0), static_cast<uint32_t>(c.flag));
        w(0x14, c.clear);
        EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0}));
        EXPECT_EQ(YM2151_status_0_r(0), 0u);
        advance_to(t0 + c.period * 2.001);
        ASSERT_EQ(irq_calls, std::vector<int32_t>({1, 0, 1}));
        EXPECT_NEAR(irq_times[2] - t0, 2 * c.period, 1e-9);
    }
    // Flags not enabled: the timer runs but sets nothing.
    w(0x14, 0x30);
    irq_calls.clear();
    w(0x14, 0x03);
    advance_to(timer_current_time() + 0.1);
    EXPECT_TRUE(irq_calls.empty());
    EXPECT_EQ(YM2151_status_0_r(0), 0u);
}

TEST_F(Ym2151, ClearingFlagsDropsTheInterruptOnlyWhenNoneRemains) {
    start_chip(kBoard);
    for (int32_t clear : {0x20, 0x30, 0x10}) {
        SCOPED_TRACE(::testing::Message() << "clear " << clear);
        w(0x14, 0x30);
        w(0x10, 0xFF);
        w(0x11, 3);
        w(0x12, 0xFF);
        w(0x14, 0x0F);
        advance_to(timer_current_time() + 0.001);
        w(0x14, 0x0C);  // both stopped, both flags set
        ASSERT_EQ(YM2151_status_0_r(0), 3u);
        irq_calls.clear();
        w(0x14, clear);
        if (clear == 0x20) {
            EXPECT_EQ(YM2151_status_0_r(0), 1u);
            EXPECT_TRUE(irq_calls.empty());
        } else if (clear == 0x30) {
            EXPECT_EQ(YM2151_status_0_r(0), 0u);
            EXPECT_EQ(irq_calls, std::vector<int32_t>({0}));
        } else {
            EXPECT_EQ(YM2151_status_0_r(0), 2u);
            EXPECT_TRUE(irq_calls.empty());
        }
    }
}

TEST_F(Ym2151, ResetReleasesRunningTimers) {
    start_chip(kBoard);
    w(0x14, 0x0F);
    YM2151_reset_all();
    advance_to(timer_current_time() + 0.2);
    EXPECT_TRUE(irq_calls.empty());
    EXPECT_EQ(YM2151_status_0_r(0), 0u);
    for (int32_t i = 0; i < 300; i++) {
        w(0x14, 0x0F);
        YM2151_reset_all();
    }
    w(0x14, 0x0F);
    advance_to(timer_current_time() + 64.0 * 1024 / kBoard * 1.5);
    EXPECT_EQ(irq_calls, std::vector<int32_t>({1}));  // one timer A, not a pile
    EXPECT_EQ(timer_arm_failures(), 0);
}

// A reset clears the flags, so an interrupt the chip was raising is dropped;
// a reset with no flag set calls nothing.
TEST_F(Ym2151, ResetDropsARaisedInterrupt) {
    start_chip(kBoard);
    YM2151_reset_all();
    EXPECT_TRUE(irq_calls.empty());
    w(0x10, 0xFF);
    w(0x11, 3);
    w(0x14, 0x05);
    advance_to(timer_current_time() + 0.001);
    ASSERT_EQ(irq_calls, std::vector<int32_t>({1}));
    YM2151_reset_all();
    EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0}));
    EXPECT_EQ(YM2151_status_0_r(0), 0u);
    // The next flag raises the line again (timer A back at value 0).
    w(0x14, 0x05);
    advance_to(timer_current_time() + 0.02);
    EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0, 1}));
}

TEST_F(Ym2151, RateZeroRunsTheStreamAt1000AndTheTablesAt44100) {
    start_chip(kNtsc, 0);
    lone_operator(C2);
    w(0x08, 0x40);
    EXPECT_EQ(opm_operator_view(0, C2).phase_increment, 669504u);
}

TEST_F(Ym2151, BadConfigurationsAreRefused) {
    Machine->sample_rate = 44100;
    for (int32_t num : {0, 4}) {
        SCOPED_TRACE(num);
        errorlog_clear_captured();
        cfg.num = num;
        cfg.clock = kBoard;
        drv.sound[0] = {SOUND_YM2151, &cfg};
        EXPECT_NE(sound_system_start(), 0);
        EXPECT_TRUE(logged("chips asked for"));
        sound_system_stop();
    }
    // Fifteen AY-8910 channels leave one of the mixer's sixteen: the two-channel
    // stream cannot open.
    AY8910Config ay{};
    ay.count = 5;
    ay.clock = 1500000;
    for (int32_t& l : ay.level) l = 20;
    cfg.num = 1;
    drv.sound[0] = {SOUND_AY8910, &ay};
    drv.sound[1] = {SOUND_YM2151, &cfg};
    errorlog_clear_captured();
    EXPECT_NE(sound_system_start(), 0);
    EXPECT_TRUE(logged("YM-2151: chip 0: cannot open its stream"));
    sound_system_stop();
    // Mode 0 keeps the record and fails.
    const SoundSlot slot{SOUND_YM2151, &cfg};
    EXPECT_EQ(YM2151_start_mode(&slot, 0), 1);
}

}  // namespace

}  // namespace ym2151_test
