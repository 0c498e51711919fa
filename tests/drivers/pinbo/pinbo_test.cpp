// The Pinbo board end to end: the coin's NMI at the frame's first interrupt
// and the IRQ at vblank, the sprite tile bits, the flip register's redraw,
// characters with their colour-RAM tile bits, the sound command's IRQ and
// tone, the input lists and the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/pinbo.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/pinbo.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pinbo_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

class Pinbo : public ::testing::Test {
protected:
    void SetUp() override { pinbo_reset_state(); }
    RunResult run(const PinboScene& s, int frames = 4, RunOptions ro = {}, const char* game = "pinbo") {
        ro.frames = frames;
        pinbo_reset_state();
        RunResult r = run_game(game, pinbo_images(game, s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// A coin held for several frames: one NMI, early in the frame; the IRQ once
// a frame. The
// sound command interrupts the Z80, which sets the tone it names.
TEST_F(Pinbo, CoinNmiFrameIrqAndSoundCommand) {
    PinboScene s;
    s.sound_command = 100;
    s.main.reads = {m6502_irq_count(s.main)};  // the IRQ count when the NMI came
    RunOptions ro;
    ro.keys = {{3, VK_COIN1, true}, {8, VK_COIN1, false}};
    RunResult r = run(s, 20, ro);
    EXPECT_EQ(r.cpu_mem(0, m6502_nmi_count(s.main)), 1);
    EXPECT_EQ(r.cpu_mem(0, m6502_copy(s.main, 0)), 3)
        << "the coin is held from the end of frame 3: its NMI comes before frame 4's IRQ";
    const int irqs = r.cpu_mem(0, m6502_irq_count(s.main)) | r.cpu_mem(0, m6502_irq_count(s.main) + 1) << 8;
    EXPECT_NEAR(irqs, r.frames_run, 2);
    EXPECT_EQ(cpu_word(r, 1, 0xF002), 1) << "one IRQ for the command";
    EXPECT_EQ(r.cpu_mem(1, 0xF004), 100);
    ASSERT_GT(r.pcm.size(), 1000u);
    EXPECT_NEAR(tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), r.pcm_rate * 16.0 * 100 / 1250000.0, 0.5);
}

// Sprite bytes 0x00, 0x30: tile 0x1C0, the characters 0x700-0x703 as its
// quarters. A character's colour byte adds tile bits 9-11.
TEST_F(Pinbo, SpriteTileAndCharacterBits) {
    PinboScene s;
    const uint8_t sprite[4] = {100, 0x00, 0x30, 60};
    for (int k = 0; k < 4; k++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1000 + k), sprite[k]));
    s.main.steps.push_back(step_write(0x0400 + 10 * 32 + 20, 0x03));
    s.main.steps.push_back(step_write(0x0800 + 10 * 32 + 20, 0x12));  // colour 2, tile 0x203
    RunResult r = run(s);
    const int q[4][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(r.rgb(60 + q[k][0] + 2, 140 + q[k][1] + 2), pinbo_rgb(pinbo_char_pen(0x700 + k))) << k;
    EXPECT_EQ(r.rgb(163, 83), pinbo_rgb(16 + pinbo_char_pen(0x203)));
}

// The flip register: the same value again redraws nothing; a new one
// redraws every cell, mirrored.
TEST_F(Pinbo, FlipRegisterRedraws) {
    PinboScene s;
    s.main.steps.push_back(step_write(0x0400 + 10 * 32 + 20, 0x03));
    s.main.steps.push_back(step_write(0x0800 + 10 * 32 + 20, 0x02));
    std::vector<int> redrawn;
    int last = -1, same = -1, changed = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last) return;
        last = f;
        redrawn.push_back(pinbo_cells_redrawn());
        if (f == 3) pinbo_flipscreen_w(0, 0), same = static_cast<int>(redrawn.size());
        if (f == 5) pinbo_flipscreen_w(0, 3), changed = static_cast<int>(redrawn.size());
    };
    RunResult r = run(s, 8, ro);
    ASSERT_GT(changed, 0);
    ASSERT_GT(redrawn.size(), static_cast<size_t>(changed));
    EXPECT_EQ(redrawn[same], 0);
    EXPECT_EQ(redrawn[changed], 1024);
    EXPECT_EQ(r.rgb(8 * 11 + 3, 8 * 21 + 3), pinbo_rgb(16 + pinbo_char_pen(3))) << "column 20 row 10, mirrored";
}

TEST_F(Pinbo, InputListsAndEntries) {
    EXPECT_EQ(input_list_problem(input_ports_pinbo, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_pinbos, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_pinbo), 4);
    RunResult r = run(PinboScene{}, 2, {}, "pinbos");
    EXPECT_GE(r.frames_run, 2);
}

TEST_F(Pinbo, GoldenPicture) {
    PinboScene s;
    for (int c = 0; c < 32; c++) {
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x0400 + 12 * 32 + c), static_cast<uint8_t>(1 + c)));
        s.main.steps.push_back(step_write(static_cast<uint16_t>(0x0800 + 12 * 32 + c), static_cast<uint8_t>(c % 16)));
    }
    const uint8_t sprites[8] = {100, 0x00, 0x30, 60, 180, 0x45, 0x03, 150};
    for (int k = 0; k < 8; k++) s.main.steps.push_back(step_write(static_cast<uint16_t>(0x1000 + k), sprites[k]));
    RunOptions ro;
    ro.png_device_path = "\\pinbo.png";
    RunResult r = run(s, 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pinbo_golden.png"), "");
}

}  // namespace
