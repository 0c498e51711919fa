// YM2203 in a machine's sound slot: timers on the scheduler, status and the
// interrupt handler, CSM, the prescaler addresses, the SSG behind addresses
// 0-15, two chips side by side, the machine reset, the refusals of the start,
// and full-scale FM output.
#include <cmath>
#include <vector>

#include "core/dac.h"
#include "core/mixer.h"
#include "core/sound/sound_rig.h"
#include "soundchips/ym2203.h"
#include "support/board_harness.h"

namespace {

struct IrqCall {
    int32_t chip, state;
};
std::vector<IrqCall> irq_calls;
void irq0(int32_t state) { irq_calls.push_back({0, state}); }
void irq1(int32_t state) { irq_calls.push_back({1, state}); }

class Ym : public SoundRig {
protected:
    YM2203Config cfg{};

    void start_chips(int32_t count, int32_t clock, int32_t rate = 11025) {
        irq_calls.clear();
        Machine->sample_rate = rate;
        cfg.ssg.count = count;
        cfg.ssg.clock = clock;
        for (int32_t& l : cfg.ssg.level) l = (100 << 16) | 100;
        cfg.irq_handler[0] = irq0;
        cfg.irq_handler[1] = irq1;
        drv.sound[0] = {SOUND_YM2203, &cfg};
        start();
    }
    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }

    void reg(int32_t r, int32_t v, int32_t chip = 0) {
        YM2203_write(chip, 0, r);
        YM2203_write(chip, 1, v);
    }
    int32_t status(int32_t chip = 0) { return YM2203_read(chip, 0); }
    void at(double t) { advance_to(t); }

    // Channel c: algorithm 7, every operator TL 0, AR 31, no decay, RR 15.
    void voice(int32_t c, int32_t fnum, int32_t block, int32_t chip = 0) {
        for (int32_t slot = 0; slot < 4; slot++) {
            const int32_t off = c + 4 * slot;
            reg(0x30 + off, 0x01, chip);
            reg(0x40 + off, 0x00, chip);
            reg(0x50 + off, 0x1F, chip);
            reg(0x80 + off, 0x0F, chip);
        }
        reg(0xB0 + c, 0x07, chip);
        reg(0xA4 + c, (block << 3) | (fnum >> 8), chip);
        reg(0xA0 + c, fnum & 0xFF, chip);
    }

    std::vector<int16_t> fm(int32_t n, int32_t chip = 0) {
        std::vector<int16_t> out(static_cast<size_t>(n));
        YM2203_stream_update(chip, out.data(), n);
        return out;
    }
    static bool silent(const std::vector<int16_t>& v) {
        for (int16_t x : v)
            if (x) return false;
        return true;
    }
};

// The flag of a timer comes up exactly one period after the start, and again
// one period later after it is cleared.
TEST_F(Ym, TimersRunOnTheScheduler) {
    struct Case {
        int32_t prescaler_address;  // 0: the reset's
        int32_t timer;              // 0 A, 1 B
        int32_t value;
        double period;
    };
    const Case cases[] = {
        {0, 0, 1023, 24e-6}, {0, 0, 0, 24.576e-3}, {0, 1, 0, 98.304e-3}, {0, 1, 255, 384e-6},
        // The prescaler's new base applies at the next start.
        {0x2E, 0, 1023, 12e-6}, {0x2F, 0, 1023, 8e-6}, {0x2D, 0, 1023, 24e-6},
    };
    start_chips(1, 3000000);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "timer " << c.timer << " value " << c.value);
        sound_system_reset();
        irq_calls.clear();
        if (c.prescaler_address) YM2203_write(0, 0, c.prescaler_address);
        if (c.timer == 0) {
            reg(0x24, c.value >> 2);
            reg(0x25, c.value & 3);
        } else {
            reg(0x26, c.value);
        }
        const int32_t flag = c.timer ? 0x02 : 0x01;
        const int32_t run = c.timer ? 0x0A : 0x05;  // flag enable and run
        const double t0 = timer_current_time();
        reg(0x27, run);
        at(t0 + c.period * 0.999);
        EXPECT_EQ(status(), 0);
        at(t0 + c.period * 1.001);
        EXPECT_EQ(status(), flag);
        ASSERT_EQ(irq_calls.size(), 1u);
        EXPECT_EQ(irq_calls[0].state, 1);
        EXPECT_EQ(status(), flag);  // reading does not clear it
        reg(0x27, run | (flag << 4));
        EXPECT_EQ(status(), 0);
        at(t0 + c.period * 1.999);
        EXPECT_EQ(status(), 0);
        at(t0 + c.period * 2.001);
        EXPECT_EQ(status(), flag);
    }
}

TEST_F(Ym, LoadingTimerBAgainDoesNotRestartIt) {
    start_chips(1, 3000000);
    reg(0x26, 0);
    const double t0 = timer_current_time();
    reg(0x27, 0x0A);
    at(t0 + 0.050);
    reg(0x27, 0x0A);
    at(t0 + 0.0983);
    EXPECT_EQ(status(), 0);
    at(t0 + 0.0984);
    EXPECT_EQ(status(), 0x02);
}

TEST_F(Ym, TimersRunWithoutFlagsWhileTheirEnableBitsAreClear) {
    start_chips(1, 3000000);
    reg(0x24, 0);
    reg(0x25, 0);
    const double t0 = timer_current_time(), p = 24.576e-3;
    reg(0x27, 0x01);
    at(t0 + 1.5 * p);
    EXPECT_EQ(status(), 0);
    EXPECT_TRUE(irq_calls.empty());
    // Enabled later: the timer was never restarted, so the flag comes at 2p.
    reg(0x27, 0x05);
    at(t0 + 1.99 * p);
    EXPECT_EQ(status(), 0);
    at(t0 + 2.01 * p);
    EXPECT_EQ(status(), 0x01);
    // Stopping the timer leaves the flag; nothing follows.
    reg(0x27, 0x04);
    at(t0 + 4.01 * p);
    EXPECT_EQ(irq_calls.size(), 1u);
}

TEST_F(Ym, FlagResetBitDropsTheLine) {
    start_chips(1, 3000000);
    reg(0x24, 0xFF);
    reg(0x25, 3);
    const double t0 = timer_current_time();
    reg(0x27, 0x05);
    at(t0 + 30e-6);
    ASSERT_EQ(status(), 0x01);
    reg(0x27, 0x15);
    EXPECT_EQ(status(), 0);
    ASSERT_EQ(irq_calls.size(), 2u);
    EXPECT_EQ(irq_calls[1].state, 0);
    EXPECT_EQ(YM2203_write(0, 1, 0x15), 0);  // the line as the write returns it
}

TEST_F(Ym, CsmRetriggersChannel3OnTimerA) {
    start_chips(1, 3000000);
    voice(2, 1160, 4);
    reg(0x24, 0);
    reg(0x25, 0);
    const double t0 = timer_current_time(), p = 24.576e-3;
    reg(0x27, 0x81);  // CSM, run timer A
    reg(0x28, 0xF2);  // ignored in CSM mode
    EXPECT_TRUE(silent(fm(64)));
    at(t0 + 1.01 * p);
    EXPECT_FALSE(silent(fm(64)));
    reg(0x28, 0x02);  // a key-off is ignored too
    EXPECT_FALSE(silent(fm(64)));
    // New levels wait for the retrigger.
    for (int32_t slot = 0; slot < 4; slot++) reg(0x42 + 4 * slot, 0x7F);
    EXPECT_FALSE(silent(fm(64)));
    at(t0 + 2.01 * p);
    EXPECT_TRUE(silent(fm(64)));
    // Out of CSM mode the key register works again.
    reg(0x27, 0x00);
    for (int32_t slot = 0; slot < 4; slot++) reg(0x42 + 4 * slot, 0x00);
    reg(0x28, 0x02);
    fm(3000);
    reg(0x28, 0xF2);
    EXPECT_FALSE(silent(fm(64)));
}

// 176,400 Hz at 11,025 Hz: with the reset's prescaler the SSG runs at
// 88,200 Hz, one tone unit per sample.
TEST_F(Ym, PrescalerAddressesReclockTheSsgAndRebuildTheTables) {
    start_chips(1, 176400);
    reg(7, 0x3E);
    reg(8, 15);
    reg(0, 4);
    voice(0, 2047, 7);
    reg(0x28, 0xF0);
    struct Case {
        int32_t address;
        int32_t ssg_half_period;  // samples
        double fm_divisor;        // of the F-number's frequency at prescaler 72
    };
    const double fm_period = 11025.0 / (2047 * 176400.0 / 72 * std::ldexp(1.0, 7 - 21));
    for (const Case c : {Case{0x2D, 4, 1.0}, Case{0x2E, 2, 2.0}, Case{0x2F, 1, 3.0}, Case{0x2D, 4, 1.0}}) {
        SCOPED_TRACE(::testing::Message() << "address " << std::hex << c.address);
        YM2203_write(0, 0, c.address);
        reg(0, 4);  // the period is scaled when written
        // The SSG: the new clock at once.
        std::vector<int16_t> a(64), b(64), cc(64);
        int16_t* bufs[3] = {a.data(), b.data(), cc.data()};
        AY8910_stream_update(0, bufs, 64);
        int32_t edges = 0;
        for (size_t i = 1; i < a.size(); i++) edges += (a[i] != 0) != (a[i - 1] != 0);
        EXPECT_NEAR(edges, 64 / c.ssg_half_period, 1);
        // The FM pitch: unchanged until the F-number is written again.
        reg(0xA0, 2047 & 0xFF);
        const std::vector<int16_t> out = fm(2000);
        const std::vector<int16_t> pcm(out.begin(), out.end());
        const double want = fm_period / c.fm_divisor;
        EXPECT_NEAR(vt::mean_period(pcm, 200, pcm.size()), want, want * 0.01);
    }
}

TEST_F(Ym, AddressesBelow16SelectSsgRegisters) {
    start_chips(1, 3000000);
    reg(7, 0x38);
    reg(9, 0x1F);
    YM2203_write(0, 0, 7);
    EXPECT_EQ(YM2203_data_0_r(0), 0x38u);
    YM2203_address_0_w(0, 9);
    EXPECT_EQ(YM2203_data_0_r(0), 0x1Fu);  // stored masked by the SSG
    EXPECT_EQ(AY8910_read_register(0, 9), 0x1F);
    // FM registers read 0.
    YM2203_address_0_w(0, 0x30);
    YM2203_data_0_w(0, 0x71);
    EXPECT_EQ(YM2203_data_0_r(0), 0u);
    // The status reads only the two flags.
    EXPECT_EQ(YM2203_status_0_r(0), 0u);
}

TEST_F(Ym, TwoChipsKeepTheirOwnParts) {
    start_chips(2, 3000000);
    EXPECT_STREQ(mixer_channel_name_get(6), "YM-2203 #0 FM");
    EXPECT_STREQ(mixer_channel_name_get(7), "YM-2203 #1 FM");
    EXPECT_STREQ(mixer_channel_name_get(3), "YM-2203 #1 Ch A");
    // SSG registers.
    reg(8, 7, 1);
    EXPECT_EQ(AY8910_read_register(1, 8), 7);
    EXPECT_EQ(AY8910_read_register(0, 8), 0);
    // FM voices.
    voice(1, 1160, 4, 1);
    reg(0x28, 0xF1, 1);
    EXPECT_FALSE(silent(fm(64, 1)));
    EXPECT_TRUE(silent(fm(64, 0)));
    // Timers and interrupt handlers.
    reg(0x24, 0xFF, 1);
    reg(0x25, 3, 1);
    const double t0 = timer_current_time();
    reg(0x27, 0x05, 1);
    at(t0 + 100e-6);
    EXPECT_EQ(status(1), 0x01);
    EXPECT_EQ(status(0), 0);
    ASSERT_EQ(irq_calls.size(), 1u);
    EXPECT_EQ(irq_calls[0].chip, 1);
    EXPECT_EQ(irq_calls[0].state, 1);
}

TEST_F(Ym, MachineResetResetsEveryChip) {
    start_chips(2, 3000000);
    reg(8, 12, 1);
    voice(0, 1160, 4, 1);
    reg(0x28, 0xF0, 1);
    reg(0x24, 0xFF, 1);
    reg(0x25, 3, 1);
    const double t0 = timer_current_time();
    reg(0x27, 0x05, 1);
    at(t0 + 30e-6);
    ASSERT_EQ(status(1), 0x01);
    sound_system_reset();
    EXPECT_EQ(status(1), 0);
    ASSERT_EQ(irq_calls.size(), 2u);
    EXPECT_EQ(irq_calls[1].chip, 1);
    EXPECT_EQ(irq_calls[1].state, 0);
    EXPECT_EQ(AY8910_read_register(1, 8), 0);
    EXPECT_TRUE(silent(fm(64, 1)));
    // The timer was stopped.
    at(t0 + 1e-3);
    EXPECT_EQ(status(1), 0);
}

// Chips that were not started: handlers do nothing and read 0.
TEST_F(Ym, HandlersOfChipsNotStartedDoNothing) {
    start_chips(1, 3000000);
    const int32_t ssg3 = AY8910_read_register(3, 7);
    YM2203_address_3_w(0, 7);
    YM2203_data_3_w(0, ssg3 ^ 0x3F);
    YM2203_address_4_w(0, 0x27);
    YM2203_data_4_w(0, 0x05);
    EXPECT_EQ(YM2203_status_3_r(0), 0u);
    EXPECT_EQ(YM2203_data_3_r(0), 0u);
    EXPECT_EQ(YM2203_status_4_r(0), 0u);
    EXPECT_EQ(YM2203_data_4_r(0), 0u);
    EXPECT_EQ(AY8910_read_register(3, 7), ssg3);
}

// Three channels of four carriers at full level: the sum clips at both ends
// and does not wrap.
TEST_F(Ym, FullScaleOutputSaturates) {
    start_chips(1, 3579545, 44100);
    for (int32_t c = 0; c < 3; c++) voice(c, 1160, 4);
    reg(0x28, 0xF0);
    reg(0x28, 0xF1);
    reg(0x28, 0xF2);
    const std::vector<int16_t> out = fm(4410);
    int32_t top = 0, bottom = 0;
    for (int16_t s : out) {
        top += s == 32767;
        bottom += s == -32768;
    }
    EXPECT_GT(top, 1000);
    EXPECT_GT(bottom, 1000);
    // A wrapped peak would add zero crossings.
    EXPECT_NEAR(vt::mean_period(out, 0, out.size()), 44100 / 439.99, 0.1);
}

TEST_F(Ym, BadStartsAreRefused) {
    static const DACConfig four_dacs = {4, {25, 25, 25, 25}};
    struct Case {
        int32_t count;
        int32_t other_slot;  // a second slot's type, or 0
        bool other_first;
        const char* log;
    };
    const Case cases[] = {
        {0, 0, false, "0 chips asked for"},
        {5, 0, false, "5 chips asked for"},
        {1, SOUND_AY8910, false, "AY-8910 slot"},
        {1, SOUND_AY8910, true, "AY-8910 slot"},
        {1, SOUND_YM2203, false, "already"},
        {4, SOUND_DAC, true, "cannot open the FM stream of chip 0"},
    };
    static AY8910Config ay{};
    ay.count = 1;
    ay.clock = 1500000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        errorlog_clear_captured();
        cfg.ssg.count = c.count;
        cfg.ssg.clock = 3000000;
        const SoundSlot ym{SOUND_YM2203, &cfg};
        SoundSlot other{};
        if (c.other_slot == SOUND_AY8910) other = {SOUND_AY8910, &ay};
        if (c.other_slot == SOUND_YM2203) other = {SOUND_YM2203, &cfg};
        if (c.other_slot == SOUND_DAC) other = {SOUND_DAC, &four_dacs};
        drv.sound[0] = c.other_first && c.other_slot ? other : ym;
        drv.sound[1] = c.other_first && c.other_slot ? ym : other;
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged(c.log));
        sound_system_stop();
        drv.sound[1] = {};
    }
    // The type starts again once the refused machines are gone.
    start_chips(1, 3000000);
}

}  // namespace
