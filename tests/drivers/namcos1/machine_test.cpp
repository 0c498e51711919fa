// shadowld on synthetic ROMs: the four CPUs' start-up through the bank
// controller and reset control, the sound CPU's wait loop and FIRQ, the
// wavetable and the DAC, the MCU's inputs, readers and non-volatile RAM.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "boardlogic/namcos1.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/timer.h"
#include "core/romload.h"
#include "drivers/namcos1.h"
#include "support/board_harness.h"
#include "support/namcos1_scenes.h"
#include "support/temp_root.h"

extern const GameEntry driver_shadowld;

namespace {

using namespace vt;

#define TEST_ENTRY(name, machine, ports, init)                                                              \
    const GameEntry name = {"namcos1", &driver_root, #name, #name, "2026", "test", &machine, ports, init,   \
                            rom_shadowld, 0};
TEST_ENTRY(t_quester, machine_namcos1_quester, input_ports_quester, namcos1_init_game)
TEST_ENTRY(t_faceoff, machine_namcos1_faceoff, input_ports_faceoff, namcos1_init_game)
TEST_ENTRY(t_berabohm, machine_namcos1, input_ports_berabohm, berabohm_init)
#undef TEST_ENTRY

const GameEntry* const test_list[] = {&driver_shadowld, &t_quester, &t_faceoff, &t_berabohm, nullptr};

class Namcos1Machine : public ::testing::Test {
protected:
    void SetUp() override { game_list = test_list; }
    void TearDown() override { game_list = program_game_list; }

    static const GameEntry* entry(const char* name) { return game_list[find_game(name)]; }

    // Runs a game, keeping a copy of work RAM (user region 2) at every frame.
    RunResult run(const char* name, const Namcos1Scene& scene, RunOptions o = {}) {
        work.clear();
        auto previous = o.on_frame;
        o.on_frame = [this, previous] {
            if (const uint8_t* r = memory_region_base(MEMREGION_USER2)) work.assign(r, r + 0x14000);
            if (previous) previous();
        };
        return run_game(name, namcos1_images(entry(name), scene), o);
    }
    uint8_t work_at(uint32_t offset) const { return offset < work.size() ? work[offset] : 0; }
    static uint8_t shared(const RunResult& r, uint32_t n) { return r.cpu_mem(2, S1_SHARED + n); }

    std::vector<uint8_t> work;
};

TEST_F(Namcos1Machine, AllFourCpusStartThroughTheBankControllerAndLeaveMarkers) {
    RunOptions o;
    o.frames = 20;
    RunResult r = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(work_at(S1_WORK + 0), 0xA1);
    EXPECT_EQ(work_at(S1_WORK + 2), 0xB1);
    EXPECT_EQ(shared(r, S1_MAIN_MARK), 0xA2);
    EXPECT_EQ(shared(r, S1_SUB_MARK), 0xB2);
    EXPECT_EQ(shared(r, S1_SOUND_MARK), 0xC1);
    EXPECT_EQ(shared(r, S1_MCU_MARK), 0xD1);
    // Both counting loops run.
    EXPECT_NE(work_at(S1_WORK + 1), 0);
    EXPECT_NE(work_at(S1_WORK + 3), 0);
    // The sub CPU's window 7 is its own: chip 0x3FE.
    EXPECT_EQ(namcos1_sub_latch, 0x3FE);
}

TEST_F(Namcos1Machine, SoundCpuSleepsInItsWaitLoopAndWakesOnTheYm2151Firq) {
    RunOptions o;
    o.frames = 30;
    RunResult with = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(with.result, 0) << with.output;
    EXPECT_EQ(namcos1_sound_spin_pc, 0xD003);
    const int firqs = shared(with, S1_FIRQS), wakeups = shared(with, S1_WAKEUPS);
    EXPECT_GT(firqs, 5);
    EXPECT_NEAR(wakeups, firqs, 1);

    Namcos1Scene plain;
    plain.wait_loop = false;
    RunResult without = run("shadowld", plain, o);
    ASSERT_EQ(without.result, 0) << without.output;
    EXPECT_EQ(namcos1_sound_spin_pc, -1);
    EXPECT_NEAR(shared(without, S1_WAKEUPS), shared(without, S1_FIRQS), 1);
    EXPECT_EQ(shared(without, S1_FIRQS), firqs);
}

// The M6809 row with its execute wrapped: every slice the main CPU starts
// (at what time) and how many slices the sound CPU runs.
const CpuCoreOps* real_m6809 = nullptr;
CpuCoreOps recording_m6809;
std::vector<double> main_slice_starts;
int sound_slices = 0;
int32_t recording_execute(int32_t cycles) {
    if (active_cpu_num() == 0) main_slice_starts.push_back(timer_current_time());
    if (active_cpu_num() == 2) sound_slices++;
    return real_m6809->execute(cycles);
}

class Namcos1Slices : public Namcos1Machine {
protected:
    void SetUp() override {
        Namcos1Machine::SetUp();
        real_m6809 = cpu_type_table[CPU_M6809];
        recording_m6809 = *real_m6809;
        recording_m6809.execute = recording_execute;
        recording_m6809.run_slice = nullptr;  // slices step by step, through the wrapped execute
        recording_m6809.next_copy = nullptr;  // every M6809 on this row
        cpu_type_table[CPU_M6809] = &recording_m6809;
        main_slice_starts.clear();
        sound_slices = 0;
    }
    void TearDown() override {
        cpu_type_table[CPU_M6809] = real_m6809;
        Namcos1Machine::TearDown();
    }
};

// Found, the wait loop keeps the sound CPU asleep between its interrupts: it
// runs in a few of each frame's slices. Without it, it runs in every slice.
TEST_F(Namcos1Slices, SoundCpuSleepsThroughMostSlicesOnlyWithTheWaitLoop) {
    for (const bool wait_loop : {true, false}) {
        SCOPED_TRACE(wait_loop ? "wait loop" : "no wait loop");
        Namcos1Scene scene;
        scene.wait_loop = wait_loop;
        std::vector<int> at_frame;
        RunOptions o;
        o.frames = 30;
        o.on_frame = [&at_frame] { at_frame.push_back(sound_slices); };
        RunResult r = run("shadowld", scene, o);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GE(at_frame.size(), 30u);
        const double per_frame = (at_frame[29] - at_frame[9]) / 20.0;
        if (wait_loop)
            EXPECT_LT(per_frame, 10) << per_frame;
        else
            EXPECT_GE(per_frame, 25) << per_frame;
    }
}

// The machine asks for no slices; the game init's 1,500 Hz timer cuts every
// frame into 25: the main CPU starts a slice at each of its expiries.
TEST_F(Namcos1Slices, TimerCutsEveryFrameInto25Slices) {
    EXPECT_EQ(machine_namcos1.cpu_slices_per_frame, 0);
    RunOptions o;
    o.frames = 10;
    RunResult r = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Frames 2 to 8: a slice starts within a few cycles after each 1/1500 s.
    const double cycle = 1.0 / 1536000;
    for (int j = 2 * 25; j <= 8 * 25; j++) {
        const double t = j / 1500.0;
        const bool found = std::any_of(main_slice_starts.begin(), main_slice_starts.end(),
                                       [t, cycle](double s) { return s >= t - cycle && s < t + 20 * cycle; });
        EXPECT_TRUE(found) << "no slice starts at " << j << "/1500 s";
    }
}

TEST_F(Namcos1Machine, McuSeesInputsAndDipSwitches) {
    RunResult r = run("shadowld", Namcos1Scene{}, {});
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(shared(r, S1_PORT0), 0xFF);
    EXPECT_EQ(shared(r, S1_PORT1), 0xFF);
    EXPECT_EQ(shared(r, S1_DSW0), 0xFF);  // port 2 high nibble, 0xF0 set
    EXPECT_EQ(shared(r, S1_DSW1), 0xFF);
    EXPECT_EQ(shared(r, S1_PORT3), 0xF8);  // port 3 through MCU port 1: bits 0-2 default 0
}

// The readers see the multiplexer as the game left it; start them alike.
void reset_readers() {
    namcos1_input_strobe = 0;
    namcos1_input_select = 0;
    namcos1_pressure_toggle = 0;
    for (int32_t& c : namcos1_pressure_counter) c = 0;
}

std::vector<std::pair<int, int>> sequence(const RunResult& r) {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < S1_SEQUENCE_PAIRS; i++)
        out.push_back({r.cpu_mem(2, S1_SHARED + S1_SEQUENCE + 2 * i), r.cpu_mem(2, S1_SHARED + S1_SEQUENCE + 2 * i + 1)});
    return out;
}

// Each entry's MCU reads 0x1400 then 0x1401, once before the recorded pairs
// (pair k = 1..16 below). Every input is at rest.
TEST_F(Namcos1Machine, QuesterDialReaderTogglesStrobeAndSelect) {
    reset_readers();
    RunResult r = run("t_quester", Namcos1Scene{}, {});
    ASSERT_EQ(r.result, 0) << r.output;
    // Port 0: strobe 0x40 on every other read; port 1: select 0x20 flips after each strobe-0 pair.
    static const std::pair<int, int> cycle[4] = {{0x90, 0x90}, {0xD0, 0x90}, {0x90, 0xB0}, {0xD0, 0xB0}};
    const auto seq = sequence(r);
    for (int k = 1; k <= S1_SEQUENCE_PAIRS; k++) EXPECT_EQ(seq[k - 1], cycle[k % 4]) << k;
}

TEST_F(Namcos1Machine, FaceoffReaderCyclesItsSelect) {
    reset_readers();
    RunResult r = run("t_faceoff", Namcos1Scene{}, {});
    ASSERT_EQ(r.result, 0) << r.output;
    // 0x1401 read n (n = 1 before the pairs): select 3, 4, 0 in turn on strobe 0,
    // then player bits of port 7 with strobe 0x40.
    static const int port1[6] = {0x83, 0xD8, 0x84, 0xD8, 0x80, 0xF8};
    const auto seq = sequence(r);
    for (int k = 1; k <= S1_SEQUENCE_PAIRS; k++) {
        EXPECT_EQ(seq[k - 1].first, 0x9F) << k;
        EXPECT_EQ(seq[k - 1].second, port1[k % 6]) << k;
    }
}

TEST_F(Namcos1Machine, BerabohmPressureReaderStepsThroughItsPhases) {
    reset_readers();
    RunResult r = run("t_berabohm", Namcos1Scene{}, {});
    ASSERT_EQ(r.result, 0) << r.output;
    // Offset 0 gives port 0 in phase 0, else a released button (0); the phase
    // starts at 4. Offset 1: 0x40 on even reads, 0x10 on odd reads in phase 4.
    const auto seq = sequence(r);
    for (int k = 1; k <= S1_SEQUENCE_PAIRS; k++) {
        EXPECT_EQ(seq[k - 1].first, k % 5 == 1 ? 0xFF : 0x00) << k;
        EXPECT_EQ(seq[k - 1].second, k % 2 == 0 ? 0xCF : (k % 5 == 4 ? 0x9F : 0x8F)) << k;
    }
    EXPECT_EQ(namcos1_pressure_counter[1], -1);
}

// Button 3 of player 1 (port 4 bit 6, the press) held: its counter climbs
// to 63 and the reader gives 0x7F; with button 4 (bit 7, the hit) also
// held it gives the counter halved with 0x40. Released: 0.
TEST_F(Namcos1Machine, BerabohmPressureCounterClimbsWhileHeldAndIsReadOnTheHit) {
    reset_readers();
    constexpr int SPACE = 32, LSHIFT = 160;  // the default keys of P1 buttons 3 and 4
    std::vector<std::array<uint8_t, 5>> seen;
    RunOptions o;
    o.frames = 24;
    o.keys = {{4, SPACE, true}, {12, LSHIFT, true}, {18, SPACE, false}, {18, LSHIFT, false}};
    o.on_frame = [&seen] {
        std::array<uint8_t, 5> v{};
        if (const uint8_t* r = memory_region_base(MEMREGION_CPU3))
            for (int i = 0; i < 5; i++) v[static_cast<size_t>(i)] = r[S1_SHARED + S1_LATEST + i];
        seen.push_back(v);
    };
    RunResult r = run("t_berabohm", Namcos1Scene{}, o);
    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_GE(seen.size(), 20u);
    auto has = [](const std::array<uint8_t, 5>& v, uint8_t x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    const size_t held = seen.size() - 14, hit = seen.size() - 8, released = seen.size() - 1;
    EXPECT_TRUE(has(seen[held], 0x7F));
    EXPECT_TRUE(has(seen[hit], 0x40 | (63 >> 1)));
    EXPECT_FALSE(has(seen[released], 0x7F));
    EXPECT_FALSE(has(seen[released], 0x5F));
    EXPECT_TRUE(has(seen[released], 0xFF));  // phase 0: port 0
    EXPECT_EQ(namcos1_pressure_counter[1], -1);
}

TEST_F(Namcos1Machine, McuRamIsKeptInTheNvramFileAndOnlyAWholeFileIsTakenBack) {
    const vt::TempRoot root;
    RunOptions o;
    o.frames = 5;
    o.root = root.string();
    o.fetch_device_path = "\\Program Files\\VornCE3\\nvram\\shadowld.nv";
    RunResult first = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(shared(first, S1_NV_SEEN), 0x00);
    ASSERT_EQ(first.fetched.size(), 2048u);
    EXPECT_EQ(first.fetched[0], 0x5A);
    EXPECT_EQ(first.fetched[0x7FF], 0xA5);

    o.settings_saved = true;
    RunResult second = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(shared(second, S1_NV_SEEN), 0x5A);

    // A file one byte short is ignored: the RAM starts empty.
    const std::filesystem::path file = root.nvram_file("shadowld");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::resize_file(file, 2047);
    RunResult third = run("shadowld", Namcos1Scene{}, o);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(shared(third, S1_NV_SEEN), 0x00);
}

double mean_abs(const std::vector<int16_t>& v, size_t first) {
    double sum = 0;
    for (size_t i = first; i < v.size(); i++) sum += std::abs(static_cast<double>(v[i]));
    return v.size() > first ? sum / static_cast<double>(v.size() - first) : 0.0;
}

// Voice 0 plays waveform 0 at frequency f: 32 samples per 2^20 / f steps of
// the 11,960 Hz generator, on the side whose volume is set. The device mixes
// the two sides into one, so each side alone gives the same tone.
TEST_F(Namcos1Machine, WavetableVoicePlaysItsToneOnEitherChannel) {
    RunOptions o;
    o.frames = 30;
    double amplitude[3];
    int i = 0;
    for (auto [left, right] : {std::pair{15, 0}, std::pair{0, 15}, std::pair{0, 0}}) {
        Namcos1Scene scene;
        scene.voice_left = static_cast<uint8_t>(left);
        scene.voice_right = static_cast<uint8_t>(right);
        scene.voice_frequency = 0x4000;
        RunResult r = run("shadowld", scene, o);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_GT(r.pcm.size(), 1000u);
        amplitude[i++] = mean_abs(r.pcm, r.pcm.size() / 3);
        if (left || right) {
            const double want = r.pcm_rate * 1048576.0 / (0x4000 * 11960.0);
            EXPECT_NEAR(mean_period(r.pcm, r.pcm.size() / 3, r.pcm.size()), want, want * 0.02) << left;
        }
    }
    EXPECT_GT(amplitude[0], 100.0);
    EXPECT_NEAR(amplitude[1], amplitude[0], amplitude[0] * 0.02);
    EXPECT_LT(amplitude[2], 1.0);
}

// DAC 0 at 0xFF with the gain port at 0 (gain 32) and 0x1F (gain 128).
TEST_F(Namcos1Machine, DacLevelFollowsTheGainPort) {
    RunOptions o;
    o.frames = 20;
    double level[2];
    for (int i = 0; i < 2; i++) {
        Namcos1Scene scene;
        scene.dac_sample = 0xFF;
        scene.dac_gain = i ? 0x1F : 0x00;
        RunResult r = run("shadowld", scene, o);
        ASSERT_EQ(r.result, 0) << r.output;
        level[i] = mean_abs(r.pcm, r.pcm.size() / 2);
    }
    EXPECT_GT(level[0], 10.0);
    EXPECT_NEAR(level[1] / level[0], 4.0, 0.1);
}

TEST(Namcos1Entries, EntriesWithoutARomListRefuseWithAMessage) {
    EXPECT_EQ(refusal_problem("pacmania"), "");
}

}  // namespace
