// The OPN engine on chip records built directly on it: the shared tables, the
// frequency and envelope paths, the algorithms, the status and interrupt
// rules, and the paths only the six-channel LFO chips use (second bank, pan,
// LFO, 3-slot mode) on a six-channel record with LFO and pan.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "soundchips/fm.h"

namespace fm_test {

namespace {

constexpr int32_t kClock = 3579545;
constexpr int32_t kRate = 44100;

std::vector<std::array<int32_t, 3>> timer_calls;  // chip, timer, count
std::vector<int32_t> irq_states;

void timer_cb(int32_t chip, int32_t timer, int32_t count, double) { timer_calls.push_back({chip, timer, count}); }
void irq_cb(int32_t, int32_t state) { irq_states.push_back(state); }

struct Out {
    std::vector<int32_t> left, right, mono;
};

class Opn : public ::testing::Test {
protected:
    OpnChip chip;
    OpnChannel ch[6];

    void SetUp() override {
        errorlog_capture(true);
        errorlog_clear_captured();
        timer_calls.clear();
        irq_states.clear();
        ASSERT_EQ(OPN_tables_acquire("test chip"), 0);
    }
    void TearDown() override {
        OPN_tables_release();
        errorlog_capture(false);
    }

    // A record of the given kind, reset with the prescaler; no SSG part.
    void make(uint8_t kind, int32_t clock = kClock, int32_t rate = kRate, int32_t prescaler = 72) {
        chip = OpnChip{};
        for (OpnChannel& c : ch) c = OpnChannel{};
        OPN_init_chip(chip, 0, kind, ch, (kind & OPN_KIND_6CH) ? 6 : 3, clock, rate, timer_cb, irq_cb);
        OPN_reset_chip(chip, prescaler, prescaler, 0, 0x03);
        timer_calls.clear();
        irq_states.clear();
    }

    void w(int32_t reg, int32_t v) {
        if (reg >= 0x20 && reg <= 0x2F)
            OPN_write_mode(chip, reg, v);
        else
            OPN_write_register(chip, reg, v);
    }

    // Operator o (1-4) of channel c: register offset of its slot.
    static int32_t op_reg(int32_t base, int32_t c, int32_t o) {
        constexpr int32_t offsets[5] = {0, 0, 8, 4, 12};
        return base + (c >= 3 ? 0x100 + c - 3 : c) + offsets[o];
    }

    // Every operator of channel c: MUL 1, TL 0, AR 31, no decay, RR 15.
    void voice(int32_t c, int32_t algorithm, int32_t feedback, int32_t fnum = 600, int32_t block = 4) {
        for (int32_t o = 1; o <= 4; o++) {
            w(op_reg(0x30, c, o), 0x01);
            w(op_reg(0x40, c, o), 0x00);
            w(op_reg(0x50, c, o), 0x1F);
            w(op_reg(0x60, c, o), 0x00);
            w(op_reg(0x70, c, o), 0x00);
            w(op_reg(0x80, c, o), 0x0F);
        }
        const int32_t bank = c >= 3 ? 0x100 + c - 3 : c;
        w(0xB0 + bank, (feedback << 3) | algorithm);
        w(0xA4 + bank, (block << 3) | (fnum >> 8));
        w(0xA0 + bank, fnum & 0xFF);
    }

    // Key bits for operators (1-4) of channel c.
    void key(int32_t c, std::initializer_list<int32_t> ops) {
        int32_t v = c >= 3 ? (c - 3) | 4 : c;
        for (int32_t o : ops) v |= 0x08 << o;
        w(0x28, v);
    }

    // n samples of every channel, as a chip update loop makes them.
    Out render(int32_t n) {
        for (int32_t c = 0; c < chip.channel_count; c++) {
            if (c == 2 && (chip.st.mode & 0xC0))
                OPN_refresh_3slot_channel(chip, ch[c]);
            else
                OPN_refresh_channel(chip, ch[c]);
        }
        Out out;
        for (int32_t i = 0; i < n; i++) {
            OPN_lfo_advance(chip);
            opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
            for (int32_t c = 0; c < chip.channel_count; c++) OPN_calc_channel(ch[c]);
            const int32_t centre = static_cast<int32_t>(opn_out[3]);
            out.mono.push_back(OPN_output_sample(centre));
            out.left.push_back(OPN_output_sample(static_cast<int32_t>(opn_out[2]) + centre));
            out.right.push_back(OPN_output_sample(static_cast<int32_t>(opn_out[1]) + centre));
        }
        return out;
    }

    static int32_t attenuation(const OpnSlot& s) { return OPN_envelope_curve()[s.env_counter >> 16]; }

    static bool silent(const std::vector<int32_t>& v) {
        for (int32_t x : v)
            if (x) return false;
        return true;
    }
};

TEST_F(Opn, SharedTablesHoldTheStatedEntries) {
    const int32_t* att = OPN_attenuation_table();
    const int32_t* sine = OPN_sine_table();
    const int32_t* curve = OPN_envelope_curve();
    EXPECT_EQ(att[0], 67108863);
    EXPECT_GT(att[3327], 0);
    EXPECT_EQ(att[3328], 0);
    EXPECT_EQ(att[6230], -67108863);
    EXPECT_EQ(att[6230 + 3328], 0);
    EXPECT_EQ(sine[0], 3328);
    EXPECT_EQ(sine[1024], 3328);
    EXPECT_EQ(sine[512], 0);      // the peak
    EXPECT_EQ(sine[1536], 6230);  // the negative peak
    // A quarter of the way to the peak the sine is 3.01 dB down: 128 steps.
    EXPECT_EQ(sine[256], 128);
    EXPECT_EQ(sine[768], 128);
    EXPECT_EQ(sine[1280], 6230 + 128);
    EXPECT_EQ(curve[0], 4088);
    EXPECT_EQ(curve[4095], 0);
    EXPECT_EQ(curve[4096 + 100], 100);
    EXPECT_EQ(curve[8191], 4095);
}

TEST_F(Opn, OneChipTypeAndOneSsgOwnerPerMachine) {
    MachineDescription drv{};
    const MachineDescription* saved = Machine->drv;
    Machine->drv = &drv;
    // The tables serve one chip type at a time.
    EXPECT_EQ(OPN_tables_acquire("second"), -1);
    EXPECT_EQ(OPN_check_machine("second", OPN_KIND_YM2612), 1);
    ASSERT_EQ(errorlog_captured().size(), 2u);
    EXPECT_NE(errorlog_captured().back().find("test chip"), std::string::npos);
    OPN_tables_release();
    EXPECT_EQ(OPN_check_machine("second", OPN_KIND_YM2612), 0);
    // An AY-8910 slot refuses the types with an SSG part only.
    drv.sound[0] = {SOUND_SAMPLES, nullptr};
    drv.sound[1] = {SOUND_AY8910, nullptr};
    EXPECT_EQ(OPN_check_machine("second", OPN_KIND_YM2612), 0);
    EXPECT_EQ(OPN_check_machine("second", OPN_KIND_YM2608), 1);
    EXPECT_NE(errorlog_captured().back().find("AY-8910 slot"), std::string::npos);
    EXPECT_EQ(OPN_tables_acquire("second"), 0);
    Machine->drv = saved;
}

// 3,579,545 Hz, prescaler 72, 44,100 Hz: F-number 1160 at block 4 is A4.
TEST_F(Opn, PhaseStepFollowsFnumBlockMultipleAndDetune) {
    make(OPN_KIND_YM2203);
    struct Case {
        int32_t mul, dt;
        uint32_t step;
    };
    // Key code 19: detune rows 1 and 2 give 3 and 7, x 1.1273 x 8 = 27, 63.
    const Case cases[] = {{1, 0, 167388}, {0, 0, 83694}, {15, 0, 30 * 83694}, {1, 1, 167415},
                          {1, 5, 167361}, {1, 2, 167451}, {1, 6, 167325}};
    for (const Case& c : cases) {
        voice(0, 7, 0, 1160, 4);
        w(0x30, (c.dt << 4) | c.mul);
        render(1);
        EXPECT_EQ(ch[0].slot[OPN_OP1].phase_step, c.step) << "MUL " << c.mul << " DT " << c.dt;
    }
    // 167,388 / 2^24 x 44,100 = 439.99 Hz.
    EXPECT_NEAR(167388.0 / 16777216.0 * kRate, 439.99, 0.005);

    // A new block alone changes nothing until the low F-number is written.
    w(0x30, 0x01);
    render(1);
    w(0xA4, (5 << 3) | (1160 >> 8));
    render(1);
    EXPECT_EQ(ch[0].slot[OPN_OP1].phase_step, 167388u);
    w(0xA0, 1160 & 0xFF);
    render(1);
    EXPECT_EQ(ch[0].slot[OPN_OP1].phase_step, 2u * 167388u);
}

TEST_F(Opn, EnvelopeEdgeCases) {
    make(OPN_KIND_YM2203);
    OpnSlot& s = ch[0].slot[OPN_OP4];
    const int32_t op4_50 = op_reg(0x50, 0, 4), op4_60 = op_reg(0x60, 0, 4), op4_70 = op_reg(0x70, 0, 4),
                  op4_80 = op_reg(0x80, 0, 4);

    // Attack rate 0 freezes the attack at silence.
    voice(0, 7, 0);
    w(op4_50, 0x00);
    key(0, {4});
    render(200);
    EXPECT_EQ(s.env_phase, OpnEnvPhase::attack);
    EXPECT_EQ(s.env_counter, 0);

    // Decay rate 0 holds the full level; sustain rate 0 holds the sustain level.
    key(0, {});
    render(2000);
    voice(0, 7, 0);
    w(op4_80, 0x5F);  // SL 5
    key(0, {4});
    render(200);
    EXPECT_EQ(s.env_phase, OpnEnvPhase::decay);
    EXPECT_EQ(s.env_counter, OPN_EG_DST);
    key(0, {});
    render(2000);
    w(op4_60, 0x1F);
    w(op4_80, 0x2F);  // SL 2: 6 dB = 256 steps
    key(0, {4});
    render(2000);
    EXPECT_EQ(s.env_phase, OpnEnvPhase::sustain);
    EXPECT_EQ(attenuation(s), 256);

    // Keying on outside the release changes nothing.
    const int32_t counter = s.env_counter;
    key(0, {4});
    EXPECT_EQ(s.env_phase, OpnEnvPhase::sustain);
    EXPECT_EQ(s.env_counter, counter);
    key(0, {});
    render(2000);
    w(op4_60, 0x00);
    w(op4_70, 0x00);
    w(op4_80, 0x0F);

    // Attack table indexes 62 and up reach full level in one sample; 60 does
    // not. Block 0, F-number 1024: key code 2.
    struct Attack {
        int32_t reg50, fnum;
        bool one_sample;
    };
    const Attack attacks[] = {{0x1F, 600, true},    // AR 31, key code 0: 62
                              {0xDE, 1024, true},   // AR 30, KS 3, key code 2: 62
                              {0xDE, 600, false},   // AR 30, key code 0: 60
                              {0x1E, 1024, false}};  // AR 30, KS 0: 60
    for (const Attack& a : attacks) {
        voice(0, 7, 0, a.fnum, 0);
        w(op4_50, a.reg50);
        render(1);
        key(0, {4});
        render(1);
        EXPECT_EQ(attenuation(s) == 0, a.one_sample) << "0x50 = " << a.reg50 << " fnum " << a.fnum;
        key(0, {});
        render(2000);
    }

    // Keying off during the attack continues from the level reached.
    voice(0, 7, 0);
    w(op4_50, 0x10);  // AR 16: a slow attack
    w(op4_80, 0x06);  // RR 6: a slow release
    key(0, {4});
    render(300);
    ASSERT_EQ(s.env_phase, OpnEnvPhase::attack);
    const int32_t reached = attenuation(s);
    ASSERT_GT(reached, 100);
    ASSERT_LT(reached, 4000);
    key(0, {});
    EXPECT_EQ(s.env_phase, OpnEnvPhase::release);
    EXPECT_EQ(attenuation(s), reached);
    render(100);
    EXPECT_GT(attenuation(s), reached);
    EXPECT_LT(attenuation(s), reached + 100);
}

// Which operators reach the output and which feed which, per algorithm.
TEST_F(Opn, AlgorithmsConnectTheOperators) {
    make(OPN_KIND_YM2203);
    const std::set<int32_t> carriers[8] = {{4}, {4}, {4}, {4}, {2, 4}, {2, 3, 4}, {2, 3, 4}, {1, 2, 3, 4}};
    const std::set<std::pair<int32_t, int32_t>> feeds[8] = {
        {{1, 2}, {2, 3}, {3, 4}}, {{1, 3}, {2, 3}, {3, 4}}, {{1, 4}, {2, 3}, {3, 4}}, {{1, 2}, {2, 4}, {3, 4}},
        {{1, 2}, {3, 4}},         {{1, 2}, {1, 3}, {1, 4}}, {{1, 2}},                 {}};
    auto play = [&](int32_t algorithm, const std::set<int32_t>& ops) {
        key(0, {});
        render(3000);  // fully released
        voice(0, algorithm, 0);
        int32_t v = 0;
        for (int32_t o : ops) v |= 0x08 << o;
        w(0x28, v);
        return render(64).mono;
    };
    for (int32_t a = 0; a < 8; a++) {
        for (int32_t o = 1; o <= 4; o++)
            EXPECT_EQ(!silent(play(a, {o})), carriers[a].count(o) == 1) << "algorithm " << a << " operator " << o;
        // Operator `to` and everything it feeds, up to the output.
        auto chain = [&](int32_t to) {
            std::set<int32_t> ops = {to};
            for (int32_t k = to; k <= 4; k++)
                if (ops.count(k))
                    for (const auto& f : feeds[a])
                        if (f.first == k) ops.insert(f.second);
            return ops;
        };
        // Adding a modulator to a keyed chain changes the output only where it
        // feeds an operator of the chain.
        for (int32_t from = 1; from <= 3; from++)
            for (int32_t to = from + 1; to <= 4; to++) {
                std::set<int32_t> without = chain(to);
                if (carriers[a].count(from) || without.count(from)) continue;
                std::set<int32_t> with = without;
                with.insert(from);
                bool feeds_chain = false;
                for (int32_t k : without) feeds_chain |= feeds[a].count({from, k}) == 1;
                EXPECT_EQ(play(a, with) != play(a, without), feeds_chain)
                    << "algorithm " << a << ": " << from << " -> " << to;
            }
    }
    // Total level 127 is below the cut-off.
    voice(0, 7, 0);
    w(op_reg(0x40, 0, 4), 0x7F);
    key(0, {4});
    EXPECT_TRUE(silent(render(64).mono));
}

TEST_F(Opn, FeedbackBendsOperator1Only) {
    make(OPN_KIND_YM2203);
    voice(0, 7, 0);
    key(0, {4});
    const auto op4 = render(200).mono;
    for (int32_t fb = 0; fb < 8; fb++) {
        key(0, {});
        render(3000);
        voice(0, 7, fb);
        key(0, {1});
        const auto op1 = render(200).mono;
        EXPECT_EQ(op1 == op4, fb == 0) << "feedback " << fb;
        EXPECT_EQ(ch[0].feedback_shift, fb ? 9 - fb : 0);
    }
}

TEST_F(Opn, StatusFlagsAndTheInterruptLine) {
    make(OPN_KIND_YM2203);
    OpnState& st = chip.st;
    // Mask 0: flags set, line low; a mask afterwards raises it at once.
    OPN_set_irq_mask(st, 0);
    OPN_set_status_flag(st, 0x01);
    EXPECT_EQ(st.irq, 0);
    EXPECT_TRUE(irq_states.empty());
    OPN_set_irq_mask(st, 0x03);
    EXPECT_EQ(st.irq, 1);
    EXPECT_EQ(irq_states, std::vector<int32_t>{1});
    // Timer B's flag too: clearing A alone keeps the line up.
    OPN_set_status_flag(st, 0x02);
    w(0x27, 0x10);
    EXPECT_EQ(st.irq, 1);
    w(0x27, 0x20);
    EXPECT_EQ(st.irq, 0);
    EXPECT_EQ(irq_states, (std::vector<int32_t>{1, 0}));
    // A flag outside the mask raises nothing.
    OPN_set_irq_mask(st, 0x02);
    OPN_set_status_flag(st, 0x01);
    EXPECT_EQ(st.irq, 0);

    // Loading a running timer again does not restart it; stopping it does
    // tell the handler.
    timer_calls.clear();
    w(0x26, 0x80);
    w(0x27, 0x02);
    w(0x27, 0x02);
    w(0x27, 0x00);
    EXPECT_EQ(timer_calls, (std::vector<std::array<int32_t, 3>>{{0, 1, 128 * 16}, {0, 1, 0}}));
}

// ---- the paths of the six-channel LFO chips ----

TEST_F(Opn, SecondBankAndKeyBit2ReachChannels4To6) {
    make(OPN_KIND_YM2612);
    voice(4, 7, 0);  // channel index 4 through 0x131-0x1B1
    key(4, {1, 2, 3, 4});
    for (int32_t c = 0; c < 6; c++)
        EXPECT_EQ(ch[c].slot[OPN_OP1].env_phase == OpnEnvPhase::attack, c == 4) << "channel " << c;
    for (int32_t c = 0; c < 6; c++) EXPECT_EQ(ch[c].freq_step != 0, c == 4) << "channel " << c;
    EXPECT_FALSE(silent(render(64).mono));
    // The 3-slot registers exist in the first bank only.
    w(0x1AD, 0x20);
    w(0x1A9, 0x55);
    EXPECT_EQ(chip.sl3_block_fnum_high[1], 0);
    EXPECT_EQ(chip.sl3_freq_step[1], 0u);
    // A three-channel chip ignores the second bank and key bit 2.
    make(OPN_KIND_YM2203);
    w(0x1A0, 0x55);
    w(0x28, 0xF4);
    for (int32_t c = 0; c < 3; c++) EXPECT_EQ(ch[c].freq_step, 0u);
    EXPECT_EQ(ch[0].slot[OPN_OP1].env_phase, OpnEnvPhase::attack);  // bit 2 ignored: channel 0
}

TEST_F(Opn, PanChoosesTheSides) {
    struct Case {
        int32_t b4;
        bool left, right;
    };
    for (const Case c : {Case{0xC0, true, true}, Case{0x80, true, false}, Case{0x40, false, true},
                         Case{0x00, false, false}}) {
        make(OPN_KIND_YM2612);
        voice(5, 7, 0);
        w(0x1B6, c.b4);
        key(5, {4});
        const Out out = render(64);
        EXPECT_EQ(!silent(out.left), c.left) << "0xB6 = " << c.b4;
        EXPECT_EQ(!silent(out.right), c.right) << "0xB6 = " << c.b4;
    }
    // A chip without pan keeps the centre.
    make(OPN_KIND_YM2203);
    voice(0, 7, 0);
    w(0xB4, 0x40);
    key(0, {4});
    EXPECT_FALSE(silent(render(64).mono));
}

TEST_F(Opn, LfoModulatesOnlyWithDepth) {
    auto run = [&](int32_t reg22, int32_t b4, int32_t am_on) {
        make(OPN_KIND_YM2612);
        voice(0, 7, 0, 1160, 4);
        w(op_reg(0x60, 0, 4), am_on << 7);
        w(0xB4, 0xC0 | b4);
        w(0x22, reg22);
        key(0, {4});
        return render(8000).left;
    };
    const auto plain = run(0x00, 0x00, 0);
    // LFO on without depth, or depth without the LFO: no change.
    EXPECT_EQ(run(0x0F, 0x00, 1), plain);
    EXPECT_EQ(run(0x00, 0x37, 1), plain);
    EXPECT_EQ(opn_lfo_am, 0);
    // AM: the peak level swings with the 72.2 Hz LFO; without AM on, no swing.
    const auto am = run(0x0F, 0x30, 1);
    EXPECT_EQ(run(0x0F, 0x30, 0), plain);
    auto peak = [](const std::vector<int32_t>& v, size_t from, size_t n) {
        int32_t p = 0;
        for (size_t i = from; i < from + n; i++) p = std::max(p, std::abs(v[i]));
        return p;
    };
    int32_t lo = 1 << 20, hi = 0;
    for (size_t k = 0; k + 100 <= am.size(); k += 100) {
        lo = std::min(lo, peak(am, k, 100));
        hi = std::max(hi, peak(am, k, 100));
    }
    EXPECT_LT(lo, hi / 2);  // 503 steps: about 11.8 dB
    // PM: the pitch moves, the level does not.
    const auto pm = run(0x0F, 0x07, 0);
    EXPECT_NE(pm, plain);
    EXPECT_EQ(peak(pm, 0, pm.size()), peak(plain, 0, plain.size()));
}

// The LFO divides the chip's internal clock: the stated rates hold at 8 MHz
// (55,555 Hz inside) and scale with the clock, in proportion.
TEST_F(Opn, LfoRateFollowsTheClock) {
    struct Case {
        int32_t clock, rate, reg22;
        double hz;
    };
    const Case cases[] = {{8000000, 44100, 0x08, 3.98},          {8000000, 44100, 0x0F, 72.2},
                          {8000000, 22050, 0x0D, 9.63},          {4000000, 44100, 0x0F, 36.1},
                          {7670454, 44100, 0x08, 3.98 * 0.958807}, {16000000, 44100, 0x0E, 96.2}};
    for (const Case& c : cases) {
        make(OPN_KIND_YM2612, c.clock, c.rate, 144);
        w(0x22, c.reg22);
        // The 32-bit counter wraps once per LFO cycle.
        const double hz = chip.lfo_step * static_cast<double>(c.rate) / 4294967296.0;
        EXPECT_NEAR(hz, c.hz, c.hz * 0.001) << "clock " << c.clock << " rate " << c.rate << " 0x22 = " << c.reg22;
    }
}

// At a low sample rate a high multiple's phase step times the PM value leaves
// 32 bits; the product is taken in 64 (the sanitizer build checks it).
TEST_F(Opn, PhaseModulationOfLargeStepsStaysDefined) {
    make(OPN_KIND_YM2612, 8000000, 4000, 144);
    voice(0, 7, 0, 2047, 7);
    for (int32_t o = 1; o <= 4; o++) w(op_reg(0x30, 0, o), 0x0F);
    w(0xB4, 0xC7);
    w(0x22, 0x0F);
    key(0, {1, 2, 3, 4});
    render(2);
    const uint32_t step = ch[0].slot[OPN_OP1].phase_step;
    ASSERT_GT(static_cast<uint64_t>(step) * 51, 0xFFFFFFFFull >> 1);
    const uint32_t before = ch[0].slot[OPN_OP1].phase;
    render(1);
    EXPECT_NE(ch[0].slot[OPN_OP1].phase - before, step);  // modulated
}

TEST_F(Opn, ThreeSlotModeGivesChannel3ItsOwnFrequencies) {
    make(OPN_KIND_YM2612);
    // Reference steps: channel 0 at each F-number.
    const int32_t fnums[4] = {100, 300, 500, 700};
    uint32_t ref[4];
    for (int32_t i = 0; i < 4; i++) {
        voice(0, 7, 0, fnums[i], 4);
        render(1);
        ref[i] = ch[0].slot[OPN_OP4].phase_step;
    }
    voice(2, 7, 0, fnums[3], 4);  // operator 4: the channel's own
    for (int32_t e = 0; e < 3; e++) {
        w(0xAC + e, (4 << 3) | (fnums[e] >> 8));
        w(0xA8 + e, fnums[e] & 0xFF);
    }
    // Not in 3-slot mode: every operator at the channel's frequency.
    render(1);
    for (const OpnSlot& s : ch[2].slot) EXPECT_EQ(s.phase_step, ref[3]);
    w(0x27, 0x40);
    w(0xA8, fnums[0] & 0xFF);  // marks the channel
    render(1);
    EXPECT_EQ(ch[2].slot[OPN_OP1].phase_step, ref[1]);
    EXPECT_EQ(ch[2].slot[OPN_OP2].phase_step, ref[2]);
    EXPECT_EQ(ch[2].slot[OPN_OP3].phase_step, ref[0]);
    EXPECT_EQ(ch[2].slot[OPN_OP4].phase_step, ref[3]);
}

// The mode bits of 0x27 choose where channel 3's operators take their
// frequencies from at once, both ways, without a new F-number write.
TEST_F(Opn, ModeSwitchMovesChannel3AtOnce) {
    const int32_t fnums[4] = {100, 300, 500, 700};
    struct Case {
        uint8_t kind;
        int32_t mode;
    };
    for (const Case c : {Case{OPN_KIND_YM2203, 0x40}, Case{OPN_KIND_YM2203, 0x80}, Case{OPN_KIND_YM2612, 0x40},
                         Case{OPN_KIND_YM2612, 0xC0}}) {
        make(c.kind);
        uint32_t ref[4];
        for (int32_t i = 0; i < 4; i++) {
            voice(0, 7, 0, fnums[i], 4);
            render(1);
            ref[i] = ch[0].slot[OPN_OP4].phase_step;
        }
        voice(2, 7, 0, fnums[3], 4);
        for (int32_t e = 0; e < 3; e++) {
            w(0xAC + e, (4 << 3) | (fnums[e] >> 8));
            w(0xA8 + e, fnums[e] & 0xFF);
        }
        render(1);
        w(0x27, c.mode);
        render(1);
        EXPECT_EQ(ch[2].slot[OPN_OP1].phase_step, ref[1]) << "mode " << c.mode;
        EXPECT_EQ(ch[2].slot[OPN_OP2].phase_step, ref[2]) << "mode " << c.mode;
        EXPECT_EQ(ch[2].slot[OPN_OP3].phase_step, ref[0]) << "mode " << c.mode;
        EXPECT_EQ(ch[2].slot[OPN_OP4].phase_step, ref[3]) << "mode " << c.mode;
        // Rewriting the same mode (as the timer controls do) changes nothing;
        // the normal mode puts every operator back on the channel's frequency.
        w(0x27, c.mode | 0x30);
        render(1);
        EXPECT_EQ(ch[2].slot[OPN_OP1].phase_step, ref[1]) << "mode " << c.mode;
        w(0x27, 0x00);
        render(1);
        for (const OpnSlot& s : ch[2].slot) EXPECT_EQ(s.phase_step, ref[3]) << "mode " << c.mode;
    }
}

}  // namespace

}  // namespace fm_test
