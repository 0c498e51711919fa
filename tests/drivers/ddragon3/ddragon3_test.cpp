// The Double Dragon 3 and Combatribes boards end to end: the I/O registers
// (sound command and NMI, the video control word), sprite columns (x wrap,
// y base, height, flips), the background bank, the layer order, the input
// reads of the three layouts, the sound chips and the OKIM6295 bank, the
// input lists and entries, and a golden picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/ddragon3.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "drivers/ddragon3.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/ddragon3_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/z80_board_scene.h"

extern const GameEntry driver_ddragon3, driver_ddrago3b, driver_ctribe, driver_ctribeb;

namespace {

using namespace vt;
using namespace vt::ddragon3;

class Ddragon3 : public ::testing::Test {
protected:
    void SetUp() override { ddragon3_reset_state(); }
    void TearDown() override { ddragon3_reset_state(); }
    RunResult run(const M68kBoardScene& s, int frames = 3, RunOptions ro = {}, const SoundOptions& sound = {},
                  const char* game = "ddragon3") {
        ro.frames = frames;
        ro.color_depth = 16;
        ro.capture_ranges.push_back({0, RAM, RAM + 0x3FF});
        ddragon3_reset_state();  // the registers outlive a machine
        RunResult r = run_game(game, images(game, s, sound), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

M68kBoardScene scene_of(std::vector<M68kStep> more, bool ctribe = false) {
    M68kBoardScene s;
    s.ram = RAM;
    s.steps = base_steps(ctribe);
    s.steps.insert(s.steps.end(), more.begin(), more.end());
    return s;
}

void add(std::vector<M68kStep>& to, const std::vector<M68kStep>& more) { to.insert(to.end(), more.begin(), more.end()); }

uint32_t bg_rgb(uint32_t colour, uint32_t pen) { return colour_rgb(256 + 16 * (16 + colour) + pen); }
uint32_t sprite_rgb(uint32_t colour, uint32_t pen) { return colour_rgb(16 * colour + pen); }

// A byte write to the low half of register 1 changes that byte only and
// sends it with an NMI; register 0 is the video control word.
TEST_F(Ddragon3, IoRegisters) {
    RunResult r = run(scene_of({m68k_write_w(0x100002, 0x1234), m68k_write_b(0x100003, 0x56),
                                m68k_write_w(0x100000, 0x0040)}),
                      4);
    EXPECT_EQ(ddragon3_io_reg[1], 0x1256);
    EXPECT_EQ(ddragon3_vreg, 0x0040);
    EXPECT_EQ(r.cpu_mem(1, SOUND_COMMAND), 0x56);
    EXPECT_EQ(cpu_word(r, 1, SOUND_NMIS), 2);
    errorlog_capture(true);
    errorlog_clear_captured();
    EXPECT_EQ(ddragon3_io_r(8), 0xFFFFu);  // unknown: logged, all ones
    ASSERT_EQ(errorlog_captured().size(), 1u);
    EXPECT_EQ(errorlog_captured()[0], "INPUT 1800[08] \n");
    errorlog_capture(false);
    EXPECT_EQ(ddrago3b_io_r(8), 0xFFFFu);
}

// x 0x90 with attribute bit 2 lies at -112, off the screen (without the bit
// at 144); 0xF8 with it at -8. An 8-tile column from y 240 reaches 128;
// bit 1 moves the base to 495.
TEST_F(Ddragon3, SpritePositions) {
    std::vector<M68kStep> steps = sprite(0, 0x90, 0, 0x0005, 2, 1);
    add(steps, sprite(1, 0x90, 100, 0x0001, 3, 2));
    add(steps, sprite(2, 0xF8, 100, 0x0005, 3, 3));
    add(steps, sprite(3, 200, 0, 0x00E1, 4, 4));
    add(steps, sprite(4, 260 & 0xFF, 0xFF, 0x0027, 5, 5));
    RunResult r = run(scene_of(steps));
    EXPECT_EQ(r.rgb(150, 145), sprite_rgb(2, 3));
    EXPECT_EQ(r.rgb(3, 145), sprite_rgb(3, 3));
    EXPECT_EQ(r.rgb(9, 145), bg_rgb(0, 1));
    // Tile i is element code + i, drawn 16 i higher.
    EXPECT_EQ(r.rgb(205, 130), sprite_rgb(4, 11));  // the 8th tile, 128-143
    EXPECT_EQ(r.rgb(205, 125), bg_rgb(0, 1));
    EXPECT_EQ(r.rgb(205, 235), sprite_rgb(4, 5));   // the second, 224-239 (the first is below the screen)
    EXPECT_EQ(r.rgb(265, 230), sprite_rgb(5, 6));   // base 495 - 0xFF = 240: the second tile at 224
}

// Attribute bits 4 and 3 flip x and y.
TEST_F(Ddragon3, SpriteFlips) {
    struct Case {
        uint16_t attr;
        uint32_t top_left;
    } cases[] = {{0x01, 1}, {0x11, 3}, {0x09, 2}, {0x19, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        RunResult r = run(scene_of(sprite(0, 100, 140, c.attr, 2, 6)));
        EXPECT_EQ(r.rgb(102, 102), sprite_rgb(6, c.top_left));
    }
}

// A bank write at scroll offset 12 refetches every background tile: the
// elements move up by 4,096.
TEST_F(Ddragon3, BackgroundBank) {
    M68kBoardScene s = scene_of({});
    s.late_steps = {m68k_write_w(0x0C000C, 1)};
    s.late_count = 4;
    RunResult before = run(s, 2);
    EXPECT_EQ(before.rgb(50, 50), bg_rgb(0, 1));
    RunResult after = run(s, 5);
    EXPECT_EQ(ddragon3_bg_tilebase, 1);
    EXPECT_EQ(after.rgb(50, 50), bg_rgb(0, 14));
}

// Sprites go under the foreground unless video control bit 6 is set;
// The Combatribes always puts them on top. The foreground's pen 0 shows the
// background.
TEST_F(Ddragon3, LayerOrder) {
    struct Case {
        const char* game;
        uint16_t vreg;
        bool sprite_on_top;
    } cases[] = {{"ddragon3", 0, false}, {"ddragon3", 0x40, true}, {"ctribe", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.vreg));
        const bool ctribe = c.game[0] == 'c';
        std::vector<M68kStep> steps = fg_cell(6, 6, 0x0002, 7);
        add(steps, fg_cell(7, 6, 0x0002, 0));
        add(steps, sprite(0, 100, 240 - 100, 0x0001, 3, 1, ctribe));
        add(steps, sprite(1, 116, 240 - 100, 0x0001, 3, 1, ctribe));
        steps.push_back(m68k_write_w(ctribe ? 0x140000 : 0x100000, c.vreg));
        RunResult r = run(scene_of(steps, ctribe), 3, {}, {}, c.game);
        // Both sprites show the same pen where they are on top.
        EXPECT_EQ(r.pen(102, 102) == r.pen(118, 102), c.sprite_on_top);
        if (ctribe) continue;  // its palette format differs
        EXPECT_EQ(r.rgb(102, 102), c.sprite_on_top ? sprite_rgb(1, 3) : colour_rgb(256 + 32 + 7));
        EXPECT_EQ(r.rgb(118, 102), sprite_rgb(1, 3));  // the foreground's pen 0 lets it through
        EXPECT_EQ(r.rgb(140, 102), bg_rgb(0, 1));
    }
}

// The input words of the three layouts; the bootleg switches of port 4
// bits 6-7 stay above the CPU's word.
TEST_F(Ddragon3, InputReads) {
    {
        M68kBoardScene s = scene_of({});
        s.reads = {0x100000, 0x100002, 0x100004, 0x100006};
        RunResult r = run(s, 2);
        EXPECT_EQ(r.word(0, m68k_copy(s, 0)), 0xFFFF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 1)), 0xFFFF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 2)), 0xFFFF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 3)), 0xFFFF);
    }
    for (const char* game : {"ddrago3b", "ctribe"}) {
        SCOPED_TRACE(game);
        M68kBoardScene s = scene_of({}, true);
        s.reads = {0x180000, 0x180002, 0x180004, 0x180006};
        RunOptions ro;
        ro.dips = {{5, 0xC0, 0x40}};
        RunResult r = run(s, 2, ro, {}, game);
        EXPECT_EQ(r.word(0, m68k_copy(s, 0)) & 0xF0FF, game[1] == 'd' ? 0x0FFF & 0xF0FF : 0x07FF & 0xF0FF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 1)), 0x3FFF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 2)), 0x3FFF);
        EXPECT_EQ(r.word(0, m68k_copy(s, 3)), game[1] == 'd' ? 0x0100 : 0x4000);
    }
}

// The YM2151's timer interrupts the Z80 and its sine comes out at A4; the
// OKIM6295 plays the sample of the bank at 0x40000 only after the bank
// write.
TEST_F(Ddragon3, SoundChips) {
    SoundOptions tone;
    tone.tone = true;
    RunResult t = run(scene_of({}), 10, {}, tone);
    EXPECT_GE(cpu_word(t, 1, SOUND_IRQS), 5);
    ASSERT_GT(t.pcm_rate, 0);
    EXPECT_NEAR(mean_period(t.pcm, t.pcm.size() / 2, t.pcm.size()), t.pcm_rate / 440.0, t.pcm_rate / 440.0 * 0.03);
    SoundOptions unbanked;
    unbanked.sample = true;
    RunResult quiet = run(scene_of({}), 8, {}, unbanked);
    SoundOptions banked = unbanked;
    banked.oki_bank = 1;
    RunResult sample = run(scene_of({}), 8, {}, banked);
    EXPECT_EQ(sample.cpu_mem(1, SOUND_STATUS) & 1, 1);
    EXPECT_EQ(quiet.cpu_mem(1, SOUND_STATUS) & 1, 0);
    EXPECT_GT(rms(ac_part(sample.pcm, 0, sample.pcm.size() / 2)),
              rms(ac_part(quiet.pcm, 0, quiet.pcm.size() / 2)) + 100.0);
}

TEST_F(Ddragon3, InputListsEntriesAndBoot) {
    EXPECT_EQ(input_list_problem(input_ports_ddragon3, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_ddrago3b, 1), "");
    EXPECT_EQ(input_list_problem(input_ports_ctribe, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_ddragon3), 4);
    EXPECT_EQ(input_list_ports(input_ports_ddrago3b), 6);
    EXPECT_EQ(input_list_ports(input_ports_ctribe), 6);
    for (const GameEntry* g : {&driver_ddragon3, &driver_ddrago3b, &driver_ctribe, &driver_ctribeb}) {
        SCOPED_TRACE(g->name);
        M68kBoardScene s;
        s.ram = RAM;
        RunResult r = run(s, 4, {}, {}, g->name);
        EXPECT_GE(r.word(0, m68k_level_count(s, 5)), r.frames_run - 1);
        EXPECT_GE(r.word(0, m68k_level_count(s, 6)), r.frames_run - 1);
        EXPECT_EQ(r.word(0, m68k_exception_count(s)), 0);
    }
    EXPECT_EQ(missing_file_problem("ddragon3", blank_regions(&driver_ddragon3), "dd3.j7"), "");
    EXPECT_EQ(vt::undumped_file_problem("ctribeb", blank_regions(&driver_ctribeb), "ctribeb.92.0"), "");
}

TEST_F(Ddragon3, GoldenPicture) {
    RunOptions ro;
    ro.png_device_path = "\\ddragon3.png";
    RunResult r = run(showcase(), 3, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/ddragon3_golden.png"), "");
}

}  // namespace
