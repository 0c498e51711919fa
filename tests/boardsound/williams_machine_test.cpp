// The Williams sound boards on test-only machines run headless with sound on:
// a Z80 main CPU sends commands, the board's 6809 runs a synthetic sound
// program, and the test looks at the captured PCM and the sound CPU's RAM.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "boardsound/williams.h"
#include "core/driver.h"
#include "support/board_harness.h"
#include "support/williams_machine.h"

namespace {

constexpr double YM2151_CLOCK = 3579580.0;

class WilliamsMachine : public ::testing::Test {
protected:
    const GameEntry* const* saved_list = nullptr;
    void SetUp() override {
        saved_list = game_list;
        game_list = vt::williams_test_games;
    }
    void TearDown() override { game_list = saved_list; }

    static vt::RunResult run(const char* name, const vt::RegionImages& images, int frames) {
        vt::RunOptions o;
        o.frames = frames;
        vt::RunResult r = vt::run_game(name, images, o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.pcm_rate, 11025);
        return r;
    }
    // The samples of emulated frames [first, last) (fractions allowed).
    static std::vector<int16_t> frames(const vt::RunResult& r, double first, double last) {
        const double per_frame = r.pcm_rate / 60.0;
        const size_t a = std::min(r.pcm.size(), static_cast<size_t>(first * per_frame));
        const size_t b = std::min(r.pcm.size(), static_cast<size_t>(last * per_frame));
        return {r.pcm.begin() + static_cast<long>(a), r.pcm.begin() + static_cast<long>(b)};
    }
    // What the mixer makes of a held DAC value: the converter's unipolar
    // level, at the DAC channel's level 50.
    static int16_t dac_pcm(int v) { return static_cast<int16_t>((v * 257 / 2) * 128 >> 8); }
};

// Each command but the ramp's goes to port A, and the DAC holds it until the
// next: every sample between the commands is exactly the mixed level.
TEST_F(WilliamsMachine, CvsdPortAWritesReachTheDac) {
    const vt::RunResult r = run("wmscvsd", vt::williams_cvsd_images(), 40);
    struct Window {
        double first, last;
        int value;
    } windows[] = {{1, 9.5, 0}, {10.5, 19.5, 0x40}, {20.5, 29.5, 0xC0}, {30.5, 34.5, 0x00}};
    for (const Window& w : windows) {
        const std::vector<int16_t> s = frames(r, w.first, w.last);
        ASSERT_GT(s.size(), 100u);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [&](int16_t v) { return v == dac_pcm(w.value); }))
            << "port A " << w.value << " from frame " << w.first;
    }
    EXPECT_EQ(dac_pcm(0x40), 4112);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_LAST_COMMAND), vt::CVSD_RAMP_COMMAND);
}

// The timer writes are modelled, not passed on: the chip never sees its
// timer started, so its status stays 0 however long the program reads it.
TEST_F(WilliamsMachine, CvsdTimerWritesLeaveTheYm2151StatusZero) {
    const vt::RunResult r = run("wmscvsd", vt::williams_cvsd_images(), 40);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_FIRST_STATUS), 0);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_STATUS), 0);
    const WilliamsAccelState& s = williams_accel_state();
    EXPECT_EQ(s.timer_value[0], vt::CVSD_TIMER_A);
    EXPECT_EQ(s.timer_active[0], 1);
    EXPECT_EQ(s.active_timer, 0);
}

// The ramp command starts the DAC player: it plays the ROM ramp at 2 bytes a
// timer A period, resampled to the output rate, and leaves its address in Y
// (the program copies Y to RAM) at the end, idle again.
TEST_F(WilliamsMachine, CvsdDacStreamPlaysTheRomRampAtItsStep) {
    const vt::RunResult r = run("wmscvsd", vt::williams_cvsd_images(), 120);
    const WilliamsAccelState& s = williams_accel_state();
    // The program at 0x80C8 has all three watched: counter, CVSD and DAC.
    EXPECT_NE(s.counter_value, nullptr);
    EXPECT_NE(s.cvsd_state, nullptr);
    EXPECT_NE(s.dac_state, nullptr);
    const double period = (1024 - vt::CVSD_TIMER_A) * 64 / YM2151_CLOCK;
    const uint32_t step = static_cast<uint32_t>(2 / period * 65536 / 11025);
    EXPECT_EQ(s.dac_step, step);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_Y_COPY) << 8 | r.cpu_mem(1, vt::CVSD_Y_COPY + 1), vt::CVSD_RAMP_END);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_DAC_STATE) & 0x80, 0x80);

    // 8,192 bytes at the step: about 1.03 s from frame 35.
    const double ramp_samples = double(vt::CVSD_RAMP_LENGTH) * vt::CVSD_RAMPS * 65536 / step;
    const std::vector<int16_t> ramp = frames(r, 36, 35 + ramp_samples / (11025 / 60.0) - 1);
    // Every sample is a ramp byte times the gain (volume / 4), mixed at half.
    const int gain = vt::CVSD_VOLUME >> 2;
    for (int16_t v : ramp) {
        ASSERT_EQ(v % (4 * gain / 2), 0) << v;
        ASSERT_LE(v, 252 * gain / 2);
    }
    // One ramp of 64 bytes a period: measured about its mean.
    const double mean = std::accumulate(ramp.begin(), ramp.end(), 0.0) / double(ramp.size());
    std::vector<int16_t> centred(ramp.size());
    std::transform(ramp.begin(), ramp.end(), centred.begin(), [&](int16_t v) { return int16_t(v - mean); });
    EXPECT_NEAR(vt::mean_period(centred, 0, centred.size()), vt::CVSD_RAMP_LENGTH * 65536.0 / step, 0.05);
    // Then silence.
    for (int16_t v : frames(r, 35 + ramp_samples / (11025 / 60.0) + 1, 119)) ASSERT_EQ(v, 0);
}

// A program the set-up does not know gets no watched locations: the state
// write is plain RAM and the accelerated streams stay silent.
TEST_F(WilliamsMachine, CvsdUnknownVectorInstallsNothing) {
    const vt::RunResult r = run("wmscvsd", vt::williams_cvsd_images(0x8100), 60);
    const WilliamsAccelState& s = williams_accel_state();
    EXPECT_EQ(s.counter_down, nullptr);
    EXPECT_EQ(s.counter_value, nullptr);
    EXPECT_EQ(s.dac_state, nullptr);
    EXPECT_EQ(s.cvsd_state, nullptr);
    EXPECT_EQ(r.cpu_mem(1, vt::CVSD_LAST_COMMAND), vt::CVSD_RAMP_COMMAND);
    const std::vector<int16_t> level = frames(r, 10.5, 19.5);
    EXPECT_TRUE(std::all_of(level.begin(), level.end(), [](int16_t v) { return v == dac_pcm(0x40); }));
    const std::vector<int16_t> after = frames(r, 35, 59);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](int16_t v) { return v == 0; }));
}

// Each command selects an OKI bank and plays phrase 1 of it: 0x05 the bank at
// 0x40000 (a long rise), 0x04 the one at 0x80000 (a long fall), 0x01 the one
// at 0 (a short rise).
TEST_F(WilliamsMachine, AdpcmPhrasesPlayFromTheSelectedOkiBank) {
    const vt::RunResult r = run("wmsadpcm", vt::williams_adpcm_images(), 70);
    EXPECT_EQ(r.cpu_mem(1, vt::ADPCM_IRQS), 3);
    const double per_byte = 2 * 11025 / 8000.0;  // output samples per ADPCM byte
    struct Window {
        double first, last;
        int sign;
        int32_t bytes;
    } windows[] = {{8, 28, 1, vt::ADPCM_LONG}, {28, 48, -1, vt::ADPCM_LONG}, {48, 68, 1, vt::ADPCM_SHORT}};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.first);
        const std::vector<int16_t> s = frames(r, w.first, w.last);
        const auto heard = [&](int16_t v) { return v * w.sign > 0; };
        const auto first = std::find_if(s.begin(), s.end(), heard);
        const auto last = std::find_if(s.rbegin(), s.rend(), heard).base();
        ASSERT_NE(first, s.end());
        EXPECT_NEAR(double(last - first), w.bytes * per_byte, 12);
        EXPECT_TRUE(std::none_of(s.begin(), s.end(), [&](int16_t v) { return v * w.sign < 0; }));
        EXPECT_GT(*std::max_element(first, last, [&](int16_t a, int16_t b) { return a * w.sign < b * w.sign; }) *
                      w.sign,
                  8000);
    }
}

// Main CPU -> master (IRQ, latch 1) -> slave (FIRQ, latch 2) -> the slave's
// DAC, which holds each command between them.
TEST_F(WilliamsMachine, NarcCommandsReachTheSlavesDac) {
    const vt::RunResult r = run("wmsnarc", vt::williams_narc_images(), 30);
    EXPECT_EQ(r.cpu_mem(1, vt::NARC_MASTER_COMMAND), 0xF0);
    EXPECT_EQ(r.cpu_mem(2, vt::NARC_SLAVE_FIRQS), 2);
    struct Window {
        double first, last;
        int value;
    } windows[] = {{1, 9.5, 0}, {10.5, 19.5, 0x60}, {20.5, 29.5, 0xF0}};
    for (const Window& w : windows) {
        const std::vector<int16_t> s = frames(r, w.first, w.last);
        ASSERT_GT(s.size(), 100u);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [&](int16_t v) { return v == dac_pcm(w.value); }))
            << "DAC 1 " << w.value << " from frame " << w.first;
    }
    // The master's program at 0xC060 is known: its counter and DAC player are watched.
    EXPECT_NE(williams_accel_state().counter_value, nullptr);
    EXPECT_NE(williams_accel_state().dac_state, nullptr);
}

}  // namespace
