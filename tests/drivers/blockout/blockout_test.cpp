// The Block Out board end to end: the two planes (the back plane shown
// where the front is 0), writes outside the visible lines, the overlay, the
// input reads, the sound command, the sound chips, the input list and
// entries, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/blockout.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/blockout.h"
#include "support/blockout_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_blockout, driver_blckout2;

namespace {

using namespace vt;
using namespace vt::blockout;

RunResult run(const M68kBoardScene& s, int frames = 3, RunOptions ro = {}, const SoundOptions& sound = {},
              const char* game = "blockout") {
    ro.frames = frames;
    ro.color_depth = 16;
    ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
    RunResult r = run_game(game, images(game, s, sound), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

M68kBoardScene scene_of(std::vector<M68kStep> more) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps();
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

// Front word 0x0000 shows both back pixels; 0x0100 front colour 1, then
// back colour 256 + the back word's low byte. A back write redraws the
// pair under a front word too.
TEST(Blockout, PlanesAndTheirOrder) {
    struct Case {
        uint16_t front, back;
        uint32_t left, right;
    } cases[] = {{0x0000, 0x0507, 256 + 5, 256 + 7}, {0x0100, 0x0507, 1, 256 + 7}, {0x0203, 0x0507, 2, 3},
                 {0x0003, 0x0A00, 256 + 10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        RunResult r = run(scene_of({m68k_write_w(front_at(100, 50), c.front), m68k_write_w(back_at(100, 50), c.back)}));
        EXPECT_EQ(r.rgb(100, 50), colour_rgb(c.left));
        EXPECT_EQ(r.rgb(101, 50), colour_rgb(c.right));
        EXPECT_EQ(r.rgb(102, 50), colour_rgb(256));
    }
}

// Plane writes to lines outside 8-247 draw nothing; the overlay draws on
// every line, leftmost pixel in bit 7.
TEST(Blockout, OutsideLinesAndOverlay) {
    RunResult r = run(scene_of({m68k_write_w(front_at(40, 4), 0x0505), m68k_write_w(front_at(40, 250), 0x0505),
                                m68k_write_w(front_at(40, 100), 0x0505), m68k_write_w(overlay_at(10, 4), 0x00A0),
                                m68k_write_w(overlay_at(10, 100), 0x0081), m68k_write_w(overlay_at(11, 252), 0x0001)}));
    EXPECT_EQ(r.rgb(40, 100), colour_rgb(5));
    EXPECT_NE(r.rgb(40, 4), colour_rgb(5));
    EXPECT_NE(r.rgb(40, 250), colour_rgb(5));
    EXPECT_EQ(r.rgb(80, 4), colour_rgb(512));
    EXPECT_NE(r.rgb(81, 4), colour_rgb(512));
    EXPECT_EQ(r.rgb(82, 4), colour_rgb(512));
    EXPECT_EQ(r.rgb(80, 100), colour_rgb(512));
    EXPECT_EQ(r.rgb(87, 100), colour_rgb(512));
    EXPECT_EQ(r.rgb(84, 100), colour_rgb(256));
    EXPECT_EQ(r.rgb(95, 252), colour_rgb(512));
}

// Inputs at 0x100000-0x100008; 0x10000A logs and reads 0. The command at
// 0x100014 reaches the Z80 with an NMI; 0x100016 does nothing.
TEST(Blockout, InputsAndSoundCommand) {
    M68kBoardScene s = scene_of({m68k_write_w(0x100016, 0x0033), m68k_write_w(0x100014, 0x0042)});
    s.reads = {0x100000, 0x100002, 0x100004, 0x100006, 0x100008, 0x10000A};
    errorlog_capture(true);
    errorlog_clear_captured();
    RunResult r = run(s, 4);
    bool logged = false;
    for (const std::string& l : errorlog_captured()) logged = logged || l.find("read input port 10000a") != std::string::npos;
    errorlog_capture(false);
    EXPECT_TRUE(logged);
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(r.word(0, m68k_copy(s, i)), 0x00FF) << i;
    EXPECT_EQ(r.word(0, m68k_copy(s, 5)), 0);
    EXPECT_EQ(r.cpu_mem(1, SOUND_COMMAND), 0x42);
    EXPECT_EQ(cpu_word(r, 1, SOUND_NMIS), 1);
    EXPECT_EQ(blockout_input_r(0x0C), 0u);
}

// The YM2151's timer interrupts the Z80 and its sine comes out at A4; the
// OKIM6295's sample plays.
TEST(Blockout, SoundChips) {
    SoundOptions tone;
    tone.tone = true;
    RunResult t = run(scene_of({}), 10, {}, tone);
    EXPECT_GE(cpu_word(t, 1, SOUND_IRQS), 5);
    ASSERT_GT(t.pcm_rate, 0);
    EXPECT_NEAR(mean_period(t.pcm, t.pcm.size() / 2, t.pcm.size()), t.pcm_rate / 440.0, t.pcm_rate / 440.0 * 0.03);
    RunResult quiet = run(scene_of({}), 8);
    SoundOptions sample;
    sample.sample = true;
    RunResult played = run(scene_of({}), 8, {}, sample);
    EXPECT_EQ(played.cpu_mem(1, SOUND_STATUS) & 1, 1);
    EXPECT_GT(rms(ac_part(played.pcm, 0, played.pcm.size() / 2)), rms(ac_part(quiet.pcm, 0, quiet.pcm.size() / 2)) + 100.0);
}

TEST(Blockout, InputListEntriesAndBoot) {
    EXPECT_EQ(input_list_problem(input_ports_blockout, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_blockout), 5);
    for (const GameEntry* g : {&driver_blockout, &driver_blckout2}) {
        SCOPED_TRACE(g->name);
        M68kBoardScene s;
        s.ram = RAM;
        RunResult r = run(s, 4, {}, {}, g->name);
        EXPECT_GE(r.word(0, m68k_level_count(s, 5)), r.frames_run - 1);
        EXPECT_GE(r.word(0, m68k_level_count(s, 6)), r.frames_run - 1);
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
    }
    EXPECT_EQ(missing_file_problem("blockout", blank_regions(&driver_blockout), "bo29e2-0.bin"), "");
    EXPECT_EQ(vt::undumped_file_problem("blckout2", blank_regions(&driver_blckout2), "blckout2.82.0"), "");
}

TEST(Blockout, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\blockout.png";
    RunResult r = run(showcase(), 12, ro);  // the scene takes some frames to draw
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/blockout_golden.png"), "");
}

}  // namespace
