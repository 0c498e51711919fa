// The Real Ghostbusters board end to end on synthetic programs: the bank
// and enable writes, one IRQ and answer per held coin, the playfield with
// and without row scroll, a wide sprite at the bottom edge, the text, the
// YM2203 tone, the golden picture and the three sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/dec8mcu.h"
#include "boardvideo/dec8.h"
#include "core/driver.h"
#include "drivers/dec8.h"
#include "support/board_harness.h"
#include "support/dec8_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::dec8;
using vt::step_copy;
using vt::step_write;

// Board and microcontroller state sits in globals that outlive a run, so each test starts from a
// reset; a test that runs several scenes has to repeat it itself.
class Ghostb : public ::testing::Test {
protected:
    void SetUp() override {
        dec8_mcu_reset_state();
        dec8_reset_state();
    }
    // Failure is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value; the caller still gets the result and goes on to its own checks.
    vt::RunResult run(const Scene& s, int frames, bool sound = false, std::vector<vt::KeyEvent> keys = {}) {
        vt::RunOptions ro;
        ro.frames = frames;
        ro.sound = sound;
        ro.keys = std::move(keys);
        vt::RunResult r = vt::run_game(s.game, regions(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

// 0x30 picks bank 3 with both enables off; 0x33 also turns on the NMI.
TEST_F(Ghostb, BankWritesAndNmiEnable) {
    for (uint8_t v : {0x30, 0x33}) {
        // The framework calls this once per test, so without the call here the second pass would
        // start with the first one's bank and enables.
        SetUp();
        Scene s;
        // The order matters: the same window address is copied before and after the write, so the
        // two RAM bytes show the bank on either side of it.
        s.steps = {step_copy(0x4000, RAM + 0x40), step_write(0x3840, v), step_copy(0x4000, RAM + 0x41)};
        vt::RunResult r = run(s, 10);
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x40), 0xD0) << "bank 0 at reset";
        EXPECT_EQ(r.cpu_mem(0, RAM + 0x41), 0xD3);
        const int nmis = r.cpu_mem(0, RAM + 4) << 8 | r.cpu_mem(0, RAM + 5);
        if (v == 0x33)
            EXPECT_NEAR(nmis, r.frames_run, 1);
        else
            EXPECT_EQ(nmis, 0);
    }
}

// The key goes down at frame 5 and is never released, so a count of 1 after 20 frames shows that
// the press raises the IRQ, not the held level.
TEST_F(Ghostb, HeldCoinGivesOneIrqAndItsAnswer) {
    Scene s;
    s.reads = {0x3840, 0x3860};
    vt::RunResult r = run(s, 20, false, {{5, vt::VK_COIN1, true}});
    EXPECT_EQ(r.cpu_mem(0, RAM + 1), 1);
    EXPECT_EQ(r.cpu_mem(0, RAM + 8), 0x80);
    EXPECT_EQ(r.cpu_mem(0, RAM + 9), 0x01);
}

// Rows 80-95 (row-scroll values 40-47) moved 16 pixels left.
TEST_F(Ghostb, PlayfieldRowScroll) {
    for (bool rows : {false, true}) {
        SetUp();
        Scene s;
        if (rows) {
            s.steps.push_back(step_write(0x3820, 4));
            // Each entry is a big-endian word covering two rows, and only its low byte is written:
            // k = 40 gives 0x2C51 for rows 80 and 81, k = 47 gives 0x2C5F.
            for (int k = 40; k < 48; k++) s.steps.push_back(step_write(uint16_t(0x2C01 + 2 * k), 16));
        }
        vt::RunResult r = run(s, 3);
        const uint32_t tile = colour_of(512 + 32 + 1), bg = colour_of(512);
        // Row 84 uses entry 42. Scrolled by 16, x 70 shows what stood at 86, inside the tile, and
        // x 90 what stood at 106, past it.
        EXPECT_EQ(r.rgb(70, 84), rows ? tile : bg);
        EXPECT_EQ(r.rgb(90, 84), rows ? bg : tile);
        EXPECT_EQ(r.rgb(26, 26), colour_of(8 + 5)) << "text";
        EXPECT_EQ(r.rgb(244, 244), colour_of(256 + 3)) << "wide sprite, y word 0x8000";
    }
}

TEST_F(Ghostb, YmTone) {
    vt::RunResult r = run(Scene{}, 20, true);
    // The period is in samples, about 94 at a rate of 44,100; only the second half of the sound is
    // measured, which leaves out the start.
    const double period = r.pcm_rate * 16.0 * 100 / 750000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), period, period * 0.02);
}

TEST_F(Ghostb, GoldenPicture) {
    vt::RunOptions ro;
    ro.sound = false;
    ro.frames = 3;
    ro.png_device_path = "\\ghostb.png";
    vt::RunResult r = vt::run_game("ghostb", regions(Scene{}), ro);
    // Stops here when no picture was written, so the run's output is reported instead of a failed
    // comparison.
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ghostb_golden.png"), "");
}

TEST(GhostbEntries, SetsStartAndFilesAreChecked) {
    for (const char* name : {"ghostb", "ghostb3", "meikyuh"}) {
        dec8_mcu_reset_state();
        Scene s;
        s.game = name;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(name, regions(s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    for (const InputPortTemplate* l : {input_ports_ghostb, input_ports_meikyuh}) {
        EXPECT_EQ(vt::input_list_problem(l, 1), "");
        EXPECT_EQ(vt::input_list_ports(l), 6);
    }
}

}  // namespace
