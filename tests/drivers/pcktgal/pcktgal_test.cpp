// The Pocket Gal board end to end on synthetic 6502 programs: the two bank
// windows and the sound bank, tiles through the exchanged tile ROM halves,
// sprites (y byte 0xF8 never drawn), the ADPCM nibble order and its IRQ,
// the NMI of each frame, inputs, the YM2203 tone, the golden picture and
// the ROM sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/pcktgal.h"
#include "core/driver.h"
#include "drivers/pcktgal.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/pcktgal_scenes.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt::pcktgal;
using vt::step_copy;
using vt::step_write;

class Pcktgal : public ::testing::Test {
protected:
    void SetUp() override { pcktgal_reset_state(); }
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

// The windows before any write, after 3 and after 0; the sound bank before
// a write, after 4 and after 0.
TEST_F(Pcktgal, BankWindows) {
    Scene s;
    s.steps = {step_copy(0x4000, RAM + 0x20), step_copy(0x6000, RAM + 0x21), step_write(0x1C00, 3),
               step_copy(0x4000, RAM + 0x22), step_copy(0x6000, RAM + 0x23), step_write(0x1C00, 0),
               step_copy(0x4000, RAM + 0x24), step_copy(0x6000, RAM + 0x25)};
    s.sound_steps = {step_copy(0x4000, RAM + 0x20), step_write(0x2000, 4), step_copy(0x4000, RAM + 0x21),
                     step_write(0x2000, 0), step_copy(0x4000, RAM + 0x22)};
    vt::RunResult r = run(s, 3, true);
    const uint8_t main_want[] = {0xB0, 0xB2, 0xA4, 0xA6, 0xB0, 0xB2};
    for (int i = 0; i < 6; i++) EXPECT_EQ(r.cpu_mem(0, RAM + 0x20 + i), main_want[i]) << i;
    const uint8_t sound_want[] = {0xC0, 0xC4, 0xC0};
    for (int i = 0; i < 3; i++) EXPECT_EQ(r.cpu_mem(1, RAM + 0x20 + i), sound_want[i]) << i;
}

TEST_F(Pcktgal, TilesAndSprites) {
    for (const char* game : {"pcktgal", "pcktgalb", "spool3"}) {
        Scene s;
        s.game = game;
        s.sprites = {{0xF8, 0x10, 60, 1}, {140, 0x10, 140, 1}, {140, 0x24, 100, 1}};
        vt::RunResult r = run(s, 3);
        EXPECT_EQ(r.rgb(81, 84), colour_of(256 + 16 + 1)) << game << ": tile, left";
        EXPECT_EQ(r.rgb(86, 84), colour_of(256 + 16 + 2)) << game << ": tile, right";
        EXPECT_EQ(r.rgb(102, 104), colour_of(4 + 1)) << game << ": sprite";
        EXPECT_EQ(r.rgb(112, 104), colour_of(4 + 2)) << game;
        EXPECT_EQ(r.rgb(142, 104), colour_of(8 + 2)) << game << ": mirrored";
        EXPECT_EQ(r.rgb(184, 100), colour_of(256)) << game << ": y byte 0xF8 not drawn";
    }
}

// The byte goes out high nibble first, then zero nibbles.
TEST_F(Pcktgal, AdpcmHighNibbleFirst) {
    pcktgal_adpcm_data_w(0, 0xA5);
    pcktgal_adpcm_vclk(0);
    EXPECT_EQ(pcktgal_adpcm_byte, 0x50);
    EXPECT_EQ(pcktgal_adpcm_toggle, 1);
    pcktgal_adpcm_vclk(0);
    EXPECT_EQ(pcktgal_adpcm_byte, 0x00);
    EXPECT_EQ(pcktgal_adpcm_toggle, 0);
}

// 384 kHz / 48 sample clocks, an IRQ every second one, the voice in the
// PCM; the NMI of each frame.
TEST_F(Pcktgal, AdpcmIrqsAndNmis) {
    for (bool adpcm : {false, true}) {
        Scene s;
        s.tone = false;
        s.adpcm = adpcm;
        vt::RunResult r = run(s, 20, true);
        const double voice = vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 2));
        if (!adpcm) {
            EXPECT_LT(voice, 20.0) << "silence without the voice";
            continue;
        }
        EXPECT_GT(voice, 100.0);
        const int irqs = r.cpu_mem(1, RAM + 1) | r.cpu_mem(1, RAM + 2) << 8;
        const double want = 4000.0 * (r.frames_run + 1) / 60.0;  // with the frame the run stops in
        EXPECT_NEAR(irqs, want, want * 0.05);
        EXPECT_NEAR(r.cpu_mem(0, RAM), r.frames_run & 0xFF, 1) << "NMIs";
    }
}

// The inputs at rest (dips at their defaults) and the YM2203 tone.
TEST_F(Pcktgal, ToneAndInputs) {
    Scene s;
    s.steps = {step_copy(0x1800, RAM + 0x10), step_copy(0x1A00, RAM + 0x11), step_copy(0x1C00, RAM + 0x12)};
    vt::RunResult r = run(s, 20, true);
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x10), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x11), 0xFF);
    EXPECT_EQ(r.cpu_mem(0, RAM + 0x12), 0xBF);
    const double period = r.pcm_rate * 16.0 * 100 / 2000000.0;
    EXPECT_NEAR(vt::tone_period(r.pcm, r.pcm.size() / 2, r.pcm.size()), period, period * 0.02);
}

TEST_F(Pcktgal, GoldenPicture) {
    Scene s;
    s.sprites = {{0xF8, 0x10, 60, 1}, {140, 0x10, 140, 1}, {140, 0x24, 100, 1}};
    vt::RunOptions ro;
    ro.sound = false;
    ro.frames = 3;
    ro.png_device_path = "\\pcktgal.png";
    vt::RunResult r = vt::run_game("pcktgal", regions(s), ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/pcktgal_golden.png"), "");
}

TEST(PcktgalEntries, SetsStartAndFilesAreChecked) {
    for (const char* name : {"pcktgal", "pcktgalb", "pcktgal2", "spool3", "spool3i"}) {
        pcktgal_reset_state();
        Scene s;
        s.game = name;
        vt::RunOptions ro;
        ro.sound = false;
        ro.frames = 2;
        vt::RunResult r = vt::run_game(name, regions(s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << name;
    }
    EXPECT_EQ(vt::input_list_problem(input_ports_pcktgal, 1), "");
    EXPECT_EQ(vt::input_list_ports(input_ports_pcktgal), 3);
}

}  // namespace
