// The Spiders board end to end: the bitmap drawn once and then only where a
// plane byte changes, the flipped walk, the 6845's oversized values, the
// graphics ROM sequencer, the PIA interrupts, the input list and the
// entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/6821pia.h"
#include "boardvideo/mc6845.h"
#include "boardvideo/spiders.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/spiders.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/spiders_scenes.h"

namespace {

using namespace vt;

class Spiders : public ::testing::Test {
protected:
    void SetUp() override {
        spiders_reset_state();
        MC6845_reset_for_test();
    }
    RunResult run(const SpidersScene& s, int frames = 4, RunOptions ro = {}, const char* game = "spiders") {
        ro.frames = frames;
        spiders_reset_state();
        MC6845_reset_for_test();
        RunResult r = run_game(game, spiders_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// The first frame draws all 7,168 bytes even where RAM is 0; RAM rewritten
// with the same values draws nothing; one changed plane byte redraws its 8
// pixels (plane 1 is green, bit 0 leftmost).
TEST_F(Spiders, DrawsOnceThenOnlyChangedBytes) {
    std::vector<int> drawn;
    int last = -1, same = -1, changed = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 1) return;
        last = f;
        drawn.push_back(spiders_bytes_drawn());
        uint8_t* ram = memory_region_base(MEMREGION_CPU1);
        if (f == 4) ram[0x4005] = 0, ram[0x10] = 0, same = static_cast<int>(drawn.size());
        if (f == 6) ram[0x4005] = 0x0F, changed = static_cast<int>(drawn.size());
    };
    RunResult r = run(SpidersScene{}, 9, ro);
    ASSERT_GT(changed, 0);
    ASSERT_GT(drawn.size(), static_cast<size_t>(changed));
    EXPECT_EQ(drawn[same - 1], 32 * 28 * 8) << "every byte once, though RAM is 0";
    EXPECT_EQ(drawn[same], drawn[same - 1]);
    EXPECT_EQ(drawn[changed], drawn[changed - 1] + 1);
    for (int x = 40; x < 48; x++) EXPECT_EQ(r.rgb(x, 0), x < 44 ? 0x00FF00u : 0u) << x;
}

// Flipped through PIA 1's CB2, the walk starts at the last byte and
// mirrors each: byte 0x1BFF's bit 0 lands at (7, 0) instead of (248, 223).
TEST_F(Spiders, FlippedWalkIsBackwardsAndMirrored) {
    for (bool flip : {false, true}) {
        SpidersScene s;
        s.steps = {step_write(0x1BFF, 0x01)};
        if (flip) s.steps.push_back(step_write(0xC04B, 0x3C));
        RunResult r = run(s, 4);
        EXPECT_EQ(r.rgb(7, 0), flip ? 0xFF0000u : 0u) << flip;
        EXPECT_EQ(r.rgb(248, 223), flip ? 0u : 0xFF0000u) << flip;
    }
}

// 6845 values far past the screen stop the walk at line 223.
TEST_F(Spiders, OversizedCrtcValuesStopAtTheLastLine) {
    SpidersScene s;
    s.h = 200;
    s.v = 120;
    int most = 0;
    RunOptions ro;
    ro.on_frame = [&] { most = std::max(most, spiders_bytes_drawn()); };
    run(s, 3, ro);
    EXPECT_EQ(most, 224 * 32) << "every byte of the 224 lines once, nothing below";
}

// Control bytes 0x0F, 0x1F, 0x2F, 0x3F, each with a port A read, set the
// address to 0; with bit 7 set the reads return ROM bytes 0, 1, 2.
TEST_F(Spiders, GraphicsRomSequencer) {
    SpidersScene s;
    s.steps = {step_write(0xC049, 0xFF), step_write(0xC04B, 0x04), step_write(0xC04A, 0x04),
               step_write(0xC049, 0x0A), step_copy(0xC048, 0x3100)};  // address 5 first
    for (uint8_t c : {0x0F, 0x1F, 0x2F, 0x3F}) s.steps.push_back(step_write(0xC049, c)), s.steps.push_back(step_copy(0xC048, 0x3100));
    s.steps.push_back(step_write(0xC049, 0x80));
    for (uint16_t k = 0; k < 3; k++) s.steps.push_back(step_copy(0xC048, static_cast<uint16_t>(0x3101 + k)));
    RunResult r = run(s, 3);
    EXPECT_EQ(r.cpu_mem(0, 0x3101), 0x11);
    EXPECT_EQ(r.cpu_mem(0, 0x3102), 0x22);
    EXPECT_EQ(r.cpu_mem(0, 0x3103), 0x33);
}

// A coin raises PIA 0's CA1; with its interrupt enabled the 6809 takes
// IRQs (acknowledged by reading port A); without the coin none come.
TEST_F(Spiders, PiaInterruptsReachTheCpu) {
    for (bool coin : {false, true}) {
        SpidersScene s;
        s.steps = {step_write(0xC045, 0x07)};
        s.irq_steps = {step_copy(0xC044, 0x3100)};
        RunOptions ro;
        if (coin) ro.keys = {{2, VK_COIN1, true}, {12, VK_COIN1, false}};
        RunResult r = run(s, 20, ro);
        const int irqs = r.cpu_mem(0, 0x3000) << 8 | r.cpu_mem(0, 0x3001);
        if (coin)
            EXPECT_GE(irqs, 1);
        else
            EXPECT_EQ(irqs, 0);
    }
}

TEST_F(Spiders, InputListAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_spiders, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_spiders), 7);
    RunResult r = run(SpidersScene{}, 2, {}, "spiders2");
    EXPECT_GE(r.frames_run, 2);
}

TEST_F(Spiders, GoldenPicture) {
    SpidersScene s;
    for (uint16_t k = 0; k < 32; k++) {
        s.steps.push_back(step_write(static_cast<uint16_t>(0x0400 + k), static_cast<uint8_t>(0x0F + k)));
        s.steps.push_back(step_write(static_cast<uint16_t>(0x4800 + k), static_cast<uint8_t>(0xF0 - k)));
        s.steps.push_back(step_write(static_cast<uint16_t>(0x8C00 + k), static_cast<uint8_t>(0x55 + 3 * k)));
    }
    RunOptions ro;
    ro.png_device_path = "\\spiders.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/spiders_golden.png"), "");
}

}  // namespace
