// Stadium Hero end to end on a synthetic scene: the 68000 program writes the
// palette, playfield, text, sprites and scroll, sends a sound command and
// sleeps between frames; its interrupt counts frames and copies the inputs.
#include <gtest/gtest.h>

#include <string>

#include "boardvideo/stadhero.h"
#include "core/errorlog.h"
#include "drivers/stadhero.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/deco_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_emitter.h"
#include "support/stadhero_scenes.h"

namespace {

using vt::deco_colour_rgb;
using E = vt::M68kEmitter;

class Stadhero : public ::testing::Test {
protected:
    void SetUp() override { stadhero_video_reset_state(); }
    static vt::RunResult run(const vt::StadheroScene& sc, int frames, vt::RunOptions ro = {}) {
        ro.frames = frames;
        ro.capture_ranges.push_back({0, 0xFF8000, 0xFF83FF});
        return vt::run_game("stadhero", vt::stadhero_images(sc), ro);
    }
};

// Colours: text from 0 (8 pens a code), tiles from 512 (8), sprites from 256 (16).
TEST_F(Stadhero, SceneDrawsCountsFramesReadsInputsAndMatchesItsGolden) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    ro.png_device_path = "\\stadhero.png";
    vt::RunResult r = run(vt::StadheroScene{}, 10, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = vt::stadhero_board_scene({});
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 5)), r.frames_run);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0xFFFB);  // ports 0 (left held) and 1
    // The system port in both bytes: 0x7F7F at the defaults outside vblank.
    const uint16_t system = r.word(0, vt::m68k_copy(s, 1));
    EXPECT_EQ(system & 0x7F7F, 0x7F7F);
    EXPECT_EQ(system >> 8, system & 0xFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xFFFF);  // the dips' defaults
    EXPECT_EQ(r.rgb(100, 100), deco_colour_rgb(512 + 4));
    EXPECT_EQ(r.rgb(36, 52), deco_colour_rgb(512 + 24 + 5));
    EXPECT_EQ(r.rgb(44, 52), deco_colour_rgb(512 + 24 + 6));
    EXPECT_EQ(r.rgb(9, 9), deco_colour_rgb(8 + 3));
    EXPECT_EQ(r.rgb(14, 14), deco_colour_rgb(8 + 2));
    EXPECT_EQ(r.rgb(142, 142), deco_colour_rgb(256 + 32 + 10));
    EXPECT_EQ(r.rgb(150, 150), deco_colour_rgb(256 + 32 + 9));
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/stadhero_golden.png"), "");
}

// Cell 256 starts page 1, the second 256-pixel square down the first column
// of the 1,024 x 1,024 bitmap: scrolled 240 down it shows at y 16.
TEST_F(Stadhero, PageOneLiesBelowPageZero) {
    vt::StadheroScene sc;
    sc.page_cell = 256;
    sc.scroll_y = 240;
    vt::RunResult r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(4, 20), deco_colour_rgb(512 + 24 + 5));
    EXPECT_EQ(r.rgb(12, 20), deco_colour_rgb(512 + 24 + 6));
    EXPECT_EQ(r.rgb(20, 20), deco_colour_rgb(512 + 4));
    // Scrolled 1,024 + 240 the picture is the same: the bitmap wraps.
    sc.scroll_y = 1024 + 240;
    stadhero_video_reset_state();
    r = run(sc, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(4, 20), deco_colour_rgb(512 + 24 + 5));
}

// Read 5 ms into the first frame, well clear of the vblank.
TEST_F(Stadhero, SystemWordIs7F7FAtTheDefaults) {
    vt::M68kBoardScene s = vt::stadhero_board_scene({});
    s.setup = [](E& e) {
        e.move(E::W, E::imm(4999), E::d(0));
        e.label("delay");
        e.dbra(0, "delay");  // 10 cycles a pass
        e.move(E::W, E::absl(0x30C002), E::absl(0xFF8200));
    };
    vt::RunOptions ro;
    ro.frames = 2;
    ro.capture_ranges.push_back({0, 0xFF8000, 0xFF83FF});
    vt::RunResult r = vt::run_game("stadhero", vt::stadhero_images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, 0xFF8200), 0x7F7F);
}

TEST_F(Stadhero, ControlReadsAndWritesOutsideTheirRegistersLog) {
    errorlog_capture(true);
    errorlog_clear_captured();
    stadhero_control_w(4, 0x1234);
    EXPECT_TRUE(errorlog_captured().empty());
    stadhero_control_w(8, 0x12);
    EXPECT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(stadhero_controls_r(6), 0xFFFFu);
    EXPECT_EQ(errorlog_captured().size(), 2u);
    errorlog_capture(false);
}

TEST_F(Stadhero, SoundBoardPlaysTheCommand) {
    vt::StadheroScene sc;
    sc.sound_command = 0x30;
    vt::RunResult r = run(sc, 30);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(1, 0x0200), 0x30);
    EXPECT_EQ(r.cpu_mem(1, 0x0201), 1);
    EXPECT_EQ(r.cpu_mem(1, 0x0203) & 1, 1);
    EXPECT_GT(r.cpu_mem(1, 0x0204), 0);
    ASSERT_GT(r.pcm_rate, 0);
    const double want = r.pcm_rate / (750000.0 / (16 * 0x30));
    EXPECT_NEAR(vt::centred_period(r.pcm, 15 * static_cast<size_t>(r.pcm_rate / 58), r.pcm.size()), want, want * 0.02);
}

TEST_F(Stadhero, SpriteRamMirrorWritesWholeWords) {
    vt::StadheroScene sc;
    sc.sprites = {};
    // Through the mirror: a sprite at (140, 140) written after the start.
    sc.late_steps = {vt::m68k_write_w(0xFFC800, 0x8000 | 100), vt::m68k_write_w(0xFFC802, 1),
                     vt::m68k_write_w(0xFFC804, 0x2000 | 100)};
    vt::RunResult r = run(sc, 8);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(142, 142), deco_colour_rgb(256 + 32 + 10));
}

TEST_F(Stadhero, EntryFilesAndInputList) {
    vt::RunOptions ro;
    ro.omit_files = {"stadhero.8b.0"};
    ro.sound = false;
    vt::RunResult r = run(vt::StadheroScene{}, 2, ro);
    EXPECT_EQ(vt::undumped_file_problem(r, "stadhero.8b.0"), "");
    EXPECT_NE(r.output.find("stadhero.81.1 NO GOOD DUMP KNOWN"), std::string::npos) << r.output;
    EXPECT_EQ(vt::input_list_problem(input_ports_stadhero, 1), "");
}

}  // namespace
