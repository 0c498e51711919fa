// shadowld on synthetic ROMs: the four CPUs' start-up through the bank
// controller and reset control, the sound CPU's wait loop and FIRQ, the
// wavetable and the DAC, the MCU's inputs, readers and non-volatile RAM.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "boardlogic/namcos1.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/namcos1.h"
#include "support/board_harness.h"
#include "support/namcos1_scenes.h"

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

TEST_F(Namcos1Machine, McuSeesInputsAndDipSwitches) {
    RunResult r = run("shadowld", Namcos1Scene{}, {});
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(shared(r, S1_PORT0), 0xFF);
    EXPECT_EQ(shared(r, S1_PORT1), 0xFF);
    EXPECT_EQ(shared(r, S1_DSW0), 0xFF);  // port 2 high nibble, 0xF0 set
    EXPECT_EQ(shared(r, S1_DSW1), 0xFF);
    EXPECT_EQ(shared(r, S1_PORT3), 0xF8);  // port 3 through MCU port 1: bits 0-2 default 0
}

}  // namespace
