// OPL engine and the YM3812/YM3526 interface: tables, pitch, envelope edges,
// attack time, rhythm keying, silence at rate 0; both interface paths'
// timers, status and interrupt on the scheduler; the plain path's FM hook
// writes; the refused configurations.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/ay8910.h"
#include "soundchips/fmopl.h"
#include "soundchips/ym3812.h"

namespace {

// ---------------------------------------------------------------------------
// The engine on its own

class OplEngine : public ::testing::Test {
protected:
    OplChip* chip = nullptr;

    void make(int32_t clock = 4000000, int32_t rate = 44100) { chip = opl_create(OPL_TYPE_WAVESEL, clock, rate); }
    void TearDown() override { opl_destroy(chip); }

    void w(int32_t reg, int32_t data) {
        opl_write(chip, 0, reg);
        opl_write(chip, 1, data);
    }

    // Channel 0: modulator silent (TL 63, AR 0), carrier at TL 0 with the
    // given AR/DR and SL/RR, MUL 1, F-number 519 block 4 (A 440).
    void carrier_note(int32_t ar_dr, int32_t sl_rr = 0x00, bool key = true) {
        w(0x20, 0x01);
        w(0x23, 0x21);  // MUL 1, sustain hold
        w(0x40, 0x3F);
        w(0x43, 0x00);
        w(0x60, 0x00);
        w(0x63, ar_dr);
        w(0x83, sl_rr);
        w(0xA0, 519 & 0xFF);
        w(0xB0, (key ? 0x20 : 0) | (4 << 2) | (519 >> 8));
    }

    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        opl_render(chip, out.data(), n);
        return out;
    }
};

TEST_F(OplEngine, LevelTableAndPitch) {
    make();
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(opl_level_entry(0), 67108863);
    EXPECT_EQ(opl_level_entry(256), 33634105);  // 6 dB down
    EXPECT_EQ(opl_level_entry(4095), 0);
    EXPECT_EQ(opl_level_entry(8192), -67108863);
    carrier_note(0xF0);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).increment, 167376u);  // 439.96 Hz at 44,100 Hz
    // MUL 0 is a half, MUL 15 is 15.
    w(0x23, 0x00);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).increment, 167376u / 2);
    w(0x23, 0x0F);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).increment, 167376u * 15);
}

TEST_F(OplEngine, EnvelopeEdges) {
    make();
    // Attack rate 15: full level within one sample.
    carrier_note(0xF0);
    render(1);
    OplSlotView v = opl_slot_view(chip, 0, 1);
    EXPECT_EQ(v.eg_phase, 2);
    EXPECT_EQ(v.evc, 0x0FFFFFFFu);
    render(1);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).eg_phase, 1);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).evc, 0x10000000u);

    // Rate 0: the attack never moves from its start (curve entry 0 = 4088,
    // 95.8 dB down), so the note stays at the output's last step.
    w(0xB0, 0);
    carrier_note(0x00);
    for (int16_t s : render(2000)) ASSERT_TRUE(s == 0 || s == -1) << s;
    v = opl_slot_view(chip, 0, 1);
    EXPECT_EQ(v.eg_phase, 2);
    EXPECT_EQ(v.evc, 0u);

    // Key-off during a slow attack: the counter jumps to the decay start
    // (full level) and releases from there.
    w(0xB0, 0);
    carrier_note(0x30, 0x05);
    render(50);
    v = opl_slot_view(chip, 0, 1);
    ASSERT_EQ(v.eg_phase, 2);
    ASSERT_GT(v.evc, 0u);
    ASSERT_LT(v.evc, 0x10000000u);
    w(0xB0, (4 << 2) | (519 >> 8));
    v = opl_slot_view(chip, 0, 1);
    EXPECT_EQ(v.eg_phase, 0);
    EXPECT_EQ(v.evc, 0x10000000u);
    EXPECT_GT(v.step, 0u);
    const std::vector<int16_t> tail = render(200);
    int32_t peak = 0;
    for (int16_t s : tail) peak = std::max(peak, static_cast<int32_t>(s < 0 ? -s : s));
    EXPECT_GT(peak, 6000);  // released from full level, not from the attack's low one
}

// EG-TYP 1: once the decay reaches the sustain level the level holds until
// key-off, whatever the game writes to the slot's rate or level registers.
TEST_F(OplEngine, SustainHoldsThroughRateAndLevelWrites) {
    struct Case {
        const char* what;
        int32_t reg, data;
    };
    const Case cases[] = {
        {"the same AR/DR again", 0x63, 0xF8},
        {"a faster decay", 0x63, 0xFF},
        {"the same SL/RR again", 0x83, 0x40},
        {"a louder sustain level", 0x83, 0x10},
        {"a softer sustain level", 0x83, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make();
        carrier_note(0xF8, 0x40);  // attack 15, decay 8, SL 4 (12 dB), hold
        render(2000);
        const OplSlotView held = opl_slot_view(chip, 0, 1);
        ASSERT_EQ(held.eg_phase, 1);
        ASSERT_EQ(held.evc, 0x12000000u);
        ASSERT_EQ(held.step, 0u);
        w(c.reg, c.data);
        // Sample by sample: a decay that resumed would fall to silence and
        // wrap back to the sustain level.
        int32_t moved_at = -1;
        for (int32_t i = 0; i < 20000 && moved_at < 0; i++) {
            render(1);
            const OplSlotView v = opl_slot_view(chip, 0, 1);
            if (v.eg_phase != 1 || v.evc != held.evc || v.step != 0) moved_at = i;
        }
        EXPECT_EQ(moved_at, -1);
        opl_destroy(chip);
        chip = nullptr;
    }
}

// KSR set: the rates follow the key code (block and F-number bit 9), and a
// phase in progress runs at the new rate as soon as the block changes; a
// key-on written together with a new block starts at the new block's rate.
TEST_F(OplEngine, KeyScaledRateFollowsTheBlock) {
    struct Case {
        const char* what;
        int32_t eg_phase;
        int32_t ar_dr, sl_rr;
        bool key_off;      // change the block after key-off (in the release)
        bool with_key_on;  // change the block in the key-on write itself
    };
    const Case cases[] = {
        {"attack", 2, 0x40, 0x00, false, false},
        {"decay", 1, 0xF4, 0xF0, false, false},
        {"release", 0, 0xF0, 0x04, true, false},
        {"key-on with the block", 2, 0x40, 0x00, false, true},
    };
    constexpr int32_t fnum_hi = 519 >> 8;
    // The step after the note, keyed on (and off) at block `first` or with the
    // key-on write, is moved to block 7.
    auto step_after = [&](const Case& c, int32_t first) {
        make();
        carrier_note(c.ar_dr, c.sl_rr, false);
        w(0x23, 0x31);  // MUL 1, KSR, sustain hold
        if (c.with_key_on) {
            w(0xB0, 0x20 | (7 << 2) | fnum_hi);
        } else {
            w(0xB0, (first << 2) | fnum_hi);
            w(0xB0, 0x20 | (first << 2) | fnum_hi);
        }
        render(5);
        if (c.key_off) w(0xB0, (first << 2) | fnum_hi);
        render(5);
        w(0xB0, (c.key_off ? 0 : 0x20) | (7 << 2) | fnum_hi);
        const OplSlotView v = opl_slot_view(chip, 0, 1);
        EXPECT_EQ(v.eg_phase, c.eg_phase);
        opl_destroy(chip);
        chip = nullptr;
        return v.step;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Case from_7 = c;
        from_7.with_key_on = false;
        const uint32_t at_7 = step_after(from_7, 7);
        EXPECT_EQ(step_after(c, 0), at_7);
    }
}

// The note select bit (register 0x08 bit 6) picks the F-number bit that
// joins the block in the key code: bit 9 when clear, bit 8 when set. Block 4
// with the bit gives key code 9, a rate one step above key code 8: at AR 4
// the attack steps 5/4 as fast (rates 24 and 25). Setting the bit mid-attack
// re-times the attack at once; other bits of the register leave it alone.
TEST_F(OplEngine, NoteSelectPicksTheKeyCodeBit) {
    make();
    carrier_note(0x40, 0x00, false);
    w(0x23, 0x31);  // MUL 1, KSR, sustain hold
    auto step_of = [&](int32_t fnum) {
        w(0xA0, fnum & 0xFF);
        w(0xB0, 0x20 | (4 << 2) | (fnum >> 8));
        return opl_slot_view(chip, 0, 1).step;
    };
    const uint32_t code_8 = step_of(0x0FF);
    ASSERT_GT(code_8, 0u);
    EXPECT_EQ(step_of(0x100), code_8) << "bit 8 ignored";
    const uint32_t code_9 = step_of(0x200);
    EXPECT_NEAR(static_cast<double>(code_9) / code_8, 1.25, 0.001);
    w(0x08, 0x40);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).step, code_8) << "F 0x200, bit 8 clear";
    EXPECT_EQ(step_of(0x100), code_9);
    EXPECT_EQ(step_of(0x0FF), code_8);
    step_of(0x100);
    w(0x08, 0xBF);  // everything but note select: the key code falls back to bit 9
    EXPECT_EQ(opl_slot_view(chip, 0, 1).step, code_8);
    w(0x08, 0x40);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).step, code_9);
    EXPECT_EQ(opl_slot_view(chip, 0, 1).eg_phase, 2);
}

// Key-scale level as the chip's data sheet gives it: KSL 1 attenuates 3.0 dB
// an octave, KSL 2 1.5 dB and KSL 3 6.0 dB; at 6 dB an octave, F-numbers
// 576-639 of block 7 lie 37.5 dB down. Measured on the output: the carrier's
// RMS level against the same note without key scaling.
TEST_F(OplEngine, KeyScaleLevelAttenuatesByTheDataSheetsOctaveRate) {
    constexpr int32_t fnum = 580;
    auto rms = [&](int32_t ksl, int32_t block) {
        make();
        carrier_note(0xF0);
        w(0x43, ksl << 6);  // TL 0
        w(0xA0, fnum & 0xFF);
        w(0xB0, 0x20 | (block << 2) | (fnum >> 8));
        double sum = 0;
        const std::vector<int16_t> s = render(8820);
        for (int16_t v : s) sum += static_cast<double>(v) * v;
        opl_destroy(chip);
        chip = nullptr;
        return std::sqrt(sum / static_cast<double>(s.size()));
    };
    auto attenuation_db = [&](int32_t ksl, int32_t block) {
        return 20.0 * std::log10(rms(0, block) / rms(ksl, block));
    };
    struct Case {
        int32_t ksl;
        double db_per_octave;
    };
    for (const Case c : {Case{1, 3.0}, Case{2, 1.5}, Case{3, 6.0}}) {
        SCOPED_TRACE(c.ksl);
        const double block6 = attenuation_db(c.ksl, 6), block7 = attenuation_db(c.ksl, 7);
        EXPECT_NEAR(block7, 37.5 * c.db_per_octave / 6.0, 0.1);
        EXPECT_NEAR(block7 - block6, c.db_per_octave, 0.1);
    }
}

// Attack time (0 to 100%) as the chip's data sheet gives it at 3.6 MHz: for
// rate R = 4 x AR + Rks, 2,826.24 ms at R = 4, halving with each step of 4 and
// divided by 1 + (R mod 4) / 4 within a step. Rks is the key code (block x 2
// + F-number bit 9) with KSR set, its top two bits without. A carrier keyed
// on from silence must come within 0.5 dB of its full level within 10% of
// that time, and not before 80% of it. The level is the peak of the output
// over the last period of the tone (about 32 samples at 200 kHz).
TEST_F(OplEngine, AttackReachesFullLevelAtTheDataSheetsTime) {
    constexpr int32_t kRate = 200000;
    constexpr int32_t kFnum = 519;  // bit 9 set
    struct Case {
        int32_t ar, block;
        bool ksr;
        int32_t mul;
    };
    const Case cases[] = {
        {3, 5, false, 8}, {6, 5, false, 8}, {9, 5, false, 8},  // R = 14, 26, 38
        {3, 5, true, 8},                                       // R = 23
        {4, 2, false, 15},                                     // R = 17
    };
    for (const Case& c : cases) {
        const int32_t kcode = c.block * 2 + (kFnum >> 9);
        const int32_t r = 4 * c.ar + (c.ksr ? kcode : kcode >> 2);
        const double data_sheet_ms = 2826.24 / std::pow(2.0, (r >> 2) - 1) / (1.0 + (r & 3) / 4.0);
        SCOPED_TRACE(::testing::Message() << "AR " << c.ar << " R " << r << " data sheet " << data_sheet_ms << " ms");
        // Tone frequency: F-number x 50 kHz / 2^(20 - block), times MUL.
        const double tone_hz = kFnum * 50000.0 / std::pow(2.0, 20 - c.block) * c.mul;
        const int32_t period = static_cast<int32_t>(std::ceil(kRate / tone_hz));

        make(3600000, kRate);
        w(0x20, 0x01);
        w(0x23, 0x20 | (c.ksr ? 0x10 : 0) | c.mul);  // sustain hold
        w(0x40, 0x3F);
        w(0x43, 0x00);
        w(0x60, 0x00);
        w(0x63, c.ar << 4);  // DR 0: the level stays at the top
        w(0x83, 0x00);
        w(0xA0, kFnum & 0xFF);
        w(0xB0, 0x20 | (c.block << 2) | (kFnum >> 8));
        const int32_t n = static_cast<int32_t>(data_sheet_ms * 1.3 * kRate / 1000.0);
        const std::vector<int16_t> out = render(n);
        opl_destroy(chip);
        chip = nullptr;

        int32_t full = 0;
        for (int32_t i = n * 12 / 13; i < n; i++) full = std::max(full, std::abs(static_cast<int32_t>(out[i])));
        ASSERT_GT(full, 8000);
        const double threshold = full * std::pow(10.0, -0.5 / 20.0);
        int32_t reached = -1;
        for (int32_t i = period; i < n && reached < 0; i++) {
            int32_t peak = 0;
            for (int32_t j = i - period; j <= i; j++) peak = std::max(peak, std::abs(static_cast<int32_t>(out[j])));
            if (peak >= threshold) reached = i;
        }
        ASSERT_GE(reached, 0);
        const double ratio = reached * 1000.0 / kRate / data_sheet_ms;
        EXPECT_GE(ratio, 0.9);  // so never before 80% of the time either
        EXPECT_LE(ratio, 1.1);
    }
}

TEST_F(OplEngine, WaveformsAndConnection) {
    make();
    carrier_note(0xF0);
    w(0x01, 0x20);  // waveform select on
    // One cycle is 2^24 / 167376 = 100.2 samples; quarters by the phase.
    struct Case {
        int32_t wave;
        bool negative;   // any sample below 0
        bool quarter2;   // any sample in the second quarter of a cycle
        bool quarter3;   // in the third
    };
    const Case cases[] = {{0, true, true, true}, {1, false, true, false}, {2, false, true, true},
                          {3, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        w(0xE3, c.wave);
        bool negative = false, q2 = false, q3 = false;
        for (int32_t i = 0; i < 2000; i++) {
            const uint32_t phase = opl_slot_view(chip, 0, 1).phase + 167376u;  // this sample's phase
            const int16_t v = render(1)[0];
            const uint32_t quarter = (phase >> 22) & 3;
            negative = negative || v < 0;
            if (v > 50 || v < -50) {
                q2 = q2 || quarter == 1;
                q3 = q3 || quarter == 2;
            }
        }
        EXPECT_EQ(negative, c.negative);
        EXPECT_EQ(q2, c.quarter2);
        EXPECT_EQ(q3, c.quarter3);
    }
    // Bit 5 of register 1 cleared: every slot back to the sine, writes ignored.
    w(0x01, 0x00);
    w(0xE3, 1);
    bool negative = false;
    for (int16_t v : render(300)) negative = negative || v < -50;
    EXPECT_TRUE(negative);

    // Additive connection: the modulator is heard on its own.
    w(0xB0, 0);
    w(0x40, 0x00);
    w(0x43, 0x3F);
    w(0x60, 0xF0);
    w(0x63, 0x00);
    w(0xB0, 0x20 | (4 << 2) | (519 >> 8));
    int32_t peak = 0;
    for (int16_t v : render(300)) peak = std::max(peak, std::abs(static_cast<int32_t>(v)));
    EXPECT_LT(peak, 50);  // FM: the carrier is silent, so nothing is heard
    w(0xC0, 0x01);
    for (int16_t v : render(300)) peak = std::max(peak, std::abs(static_cast<int32_t>(v)));
    EXPECT_GT(peak, 6000);
}

TEST_F(OplEngine, RhythmRegisterKeysOnlyChangedDrums) {
    make();
    w(0x73, 0x11);  // bass drum carrier: a slow attack
    w(0xBD, 0x30);  // rhythm on, bass drum keyed
    EXPECT_EQ(opl_slot_view(chip, 6, 0).eg_phase, 2);
    EXPECT_EQ(opl_slot_view(chip, 6, 1).eg_phase, 2);
    render(20);
    const uint32_t evc = opl_slot_view(chip, 6, 1).evc;
    ASSERT_GT(evc, 0u);
    w(0xBD, 0x30);  // the same value again: not keyed again
    EXPECT_EQ(opl_slot_view(chip, 6, 1).evc, evc);
    w(0xBD, 0x10);  // rhythm off: no drum is keyed off
    EXPECT_EQ(opl_slot_view(chip, 6, 1).eg_phase, 2);
    w(0xBD, 0x38);  // rhythm on again: the snare (slot 2 of channel 7) keys, the drum does not
    EXPECT_EQ(opl_slot_view(chip, 7, 1).eg_phase, 2);
    EXPECT_EQ(opl_slot_view(chip, 6, 1).evc, evc);
    w(0xBD, 0x28);  // bass drum bit cleared with rhythm on: keyed off
    EXPECT_EQ(opl_slot_view(chip, 6, 1).eg_phase, 0);
    EXPECT_EQ(opl_slot_view(chip, 6, 0).eg_phase, 0);
}

TEST_F(OplEngine, RateZeroRendersSilence) {
    make(4000000, 0);
    carrier_note(0xF0);
    w(0xBD, 0x3F);
    for (int16_t s : render(500)) ASSERT_EQ(s, 0);
}

// ---------------------------------------------------------------------------
// The interface on the scheduler

std::vector<int32_t> irq_calls;
void record_irq(int32_t level) { irq_calls.push_back(level); }

// The FM hooks' writes: (selected register, data); selects on their own.
std::vector<std::pair<int32_t, int32_t>> fm_writes;
std::vector<int32_t> fm_selects;
int32_t fm_selected = -1;
void record_select(int32_t chip, int32_t reg) {
    if (chip != 0) return;
    fm_selected = reg;
    fm_selects.push_back(reg);
}
void record_write(int32_t chip, int32_t data) {
    if (chip == 0) fm_writes.emplace_back(fm_selected, data);
}
SoundDriver recording_driver;

class Ym3812 : public SoundRig {
protected:
    YM3812Config cfg{};

    void SetUp() override {
        SoundRig::SetUp();
        irq_calls.clear();
        fm_writes.clear();
        fm_selects.clear();
        // The platform's FM hooks are empty; record what reaches them.
        PlayState& ps = const_cast<PlayState&>(play_state_get());
        recording_driver = *ps.sound;
        recording_driver.fm_register_select = record_select;
        recording_driver.fm_register_write = record_write;
        ps.sound = &recording_driver;
    }

    void TearDown() override {
        sound_system_stop();
        core_options.opl_emulated = 0;
        SoundRig::TearDown();
    }

    void start_chip(int32_t emulated, int32_t clock = 4000000, int32_t type = SOUND_YM3812) {
        core_options.opl_emulated = emulated;
        Machine->sample_rate = 44100;
        cfg.num = 1;
        cfg.clock = clock;
        cfg.level[0] = 100;
        cfg.irq_handler[0] = record_irq;
        drv.sound[0] = {type, &cfg};
        start();
    }

    void w(int32_t reg, int32_t data) {
        YM3812_address_0_w(0, static_cast<uint32_t>(reg));
        YM3812_data_0_w(0, static_cast<uint32_t>(data));
    }
};

TEST_F(Ym3812, TimersSetTheirFlagsAndInterruptOnceOnBothPaths) {
    for (int32_t emulated : {0, 1}) {
        for (int32_t timer : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << "emulated " << emulated << " timer " << timer);
            sound_system_stop();
            irq_calls.clear();
            start_chip(emulated, 4000000, timer == 1 ? SOUND_YM3812 : SOUND_YM3526);
            const int32_t data = 0x80;
            const double period = (256 - data) * (timer == 1 ? 4 : 16) * 72.0 / 4000000.0;
            const uint32_t status = timer == 1 ? 0xC0 : 0xA0;
            w(timer == 1 ? 2 : 3, data);
            const double t0 = timer_current_time();
            w(4, timer == 1 ? 0x01 : 0x02);
            advance_to(t0 + period * 0.999);
            EXPECT_TRUE(irq_calls.empty());
            EXPECT_EQ(YM3812_status_0_r(0), 0u);
            advance_to(t0 + period * 1.001);
            EXPECT_EQ(irq_calls, std::vector<int32_t>({1}));
            EXPECT_EQ(YM3812_status_0_r(0), status);
            advance_to(t0 + period * 3.5);
            EXPECT_EQ(irq_calls, std::vector<int32_t>({1}));
            YM3812_clear_irq_flags();
            EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0}));
            EXPECT_EQ(YM3812_status_0_r(0), 0u);
            EXPECT_EQ(timer_arm_failures(), 0);
        }
    }
}

TEST_F(Ym3812, MaskedTimerRaisesNothingOnBothPaths) {
    for (int32_t emulated : {0, 1}) {
        SCOPED_TRACE(emulated);
        sound_system_stop();
        irq_calls.clear();
        start_chip(emulated);
        w(2, 0xF0);
        w(4, 0x41);  // timer 1 running, its flag masked
        advance_to(timer_current_time() + 0.01);
        EXPECT_TRUE(irq_calls.empty());
        EXPECT_EQ(YM3812_status_0_r(0) & 0xC0, 0u);
    }
}

TEST_F(Ym3812, PlainPathMaskHidesAndClearsBothFlags) {
    start_chip(0);
    w(2, 0xFF);
    w(3, 0xFF);
    w(4, 0x03);
    advance_to(timer_current_time() + 0.001);
    ASSERT_EQ(YM3812_status_0_r(0), 0xE0u);
    w(4, 0x60);
    EXPECT_EQ(YM3812_status_0_r(0), 0u);
    EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0}));
    w(4, 0x00);  // unmasked again: the flags were cleared, not only hidden
    EXPECT_EQ(YM3812_status_0_r(0), 0u);
    advance_to(timer_current_time() + 0.01);
    EXPECT_EQ(irq_calls, std::vector<int32_t>({1, 0}));  // both timers stopped
}

TEST_F(Ym3812, PlainPathPassesWritesToTheHooksWithFrequenciesRescaled) {
    start_chip(0);
    w(0x20, 0x01);
    w(0x04, 0x80);  // timer registers are the interface's own
    w(0x02, 0x10);
    w(0xBD, 0x20);
    EXPECT_EQ(fm_selects, std::vector<int32_t>({0x20, 0xBD}));
    fm_writes.clear();
    // F-number 1023, block 7 at 4 MHz: 1023 x 128 x 4/3.579545 halves seven
    // times to 1143; the block stops at 7 and 1143 & 0x3FF = 0x077 is sent.
    w(0xA0, 0xFF);
    w(0xB0, 0x3F);
    using P = std::pair<int32_t, int32_t>;
    ASSERT_EQ(fm_writes.size(), 4u);
    EXPECT_EQ(fm_writes[2], P(0xA0, 0x77));
    EXPECT_EQ(fm_writes[3], P(0xB0, 0x3C));
    // At 3,579,545 Hz an F-number of 512 or more passes unchanged.
    sound_system_stop();
    start_chip(0, 3579545);
    fm_writes.clear();
    w(0xA8, 0x41);
    w(0xB8, 0x32);
    EXPECT_EQ(fm_writes.back(), P(0xB8, 0x32));
    EXPECT_EQ(fm_writes[fm_writes.size() - 2], P(0xA8, 0x41));
}

TEST_F(Ym3812, EmulatedPathIsHeardThroughTheMixer) {
    start_chip(1);
    w(0x20, 0x01);
    w(0x23, 0x01);
    w(0x40, 0x3F);
    w(0x43, 0x00);
    w(0x63, 0xF0);
    w(0x83, 0x00);
    w(0xA0, 519 & 0xFF);
    w(0xB0, 0x20 | (4 << 2) | (519 >> 8));
    for (int f = 0; f < 30; f++) end_frame(f);
    int32_t peak = 0;
    for (int16_t s : pcm()) peak = std::max(peak, static_cast<int32_t>(s < 0 ? -s : s));
    EXPECT_GT(peak, 1000);
    // The plain path keeps the same writes silent.
    EXPECT_TRUE(fm_writes.empty());
}

TEST_F(Ym3812, BadConfigurationsAreRefused) {
    Machine->sample_rate = 44100;
    for (int32_t emulated : {0, 1}) {
        for (int32_t num : {0, 3}) {
            SCOPED_TRACE(::testing::Message() << "emulated " << emulated << " num " << num);
            core_options.opl_emulated = emulated;
            errorlog_clear_captured();
            cfg.num = num;
            cfg.clock = 4000000;
            drv.sound[0] = {SOUND_YM3812, &cfg};
            EXPECT_NE(sound_system_start(), 0);
            EXPECT_TRUE(logged("YM-3812: " + std::to_string(num) + " chips asked for"));
            sound_system_stop();
        }
    }
    // Fifteen AY-8910 channels leave one of the mixer's sixteen: the second
    // chip's stream cannot open.
    core_options.opl_emulated = 1;
    AY8910Config ay{};
    ay.count = 5;
    ay.clock = 1500000;
    for (int32_t& l : ay.level) l = 20;
    cfg.num = 2;
    drv.sound[0] = {SOUND_AY8910, &ay};
    drv.sound[1] = {SOUND_YM3812, &cfg};
    errorlog_clear_captured();
    EXPECT_NE(sound_system_start(), 0);
    EXPECT_TRUE(logged("YM-3812: chip 1: cannot open its stream"));
}

}  // namespace
