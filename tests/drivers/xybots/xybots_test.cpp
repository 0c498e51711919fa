// Xybots on its synthetic scene: the entry and its input list, the
// missing-file message, the interrupts and the JSA link, the flipping status
// bit, the 008000 window, object placement and colours, the cover test and
// the playfield shown through a covered object, the YM2151 reaching the PCM,
// the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/xybots.h"
#include "drivers/xybots.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "support/xybots_scenes.h"

namespace {

using namespace vt::xybots;

// Only the RAM base is filled in, which is enough to look up where the program keeps its exception
// and interrupt counters. It has to match the base the scene's program was built with.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The frame count and capture range in the caller's options are replaced. Words read later through
// r.word must lie between RAM and RAM + 0x3FF, and the result code is left for each test to check.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game("xybots", regions(scene), ro);
}

TEST(XybotsBoard, EntryStartsAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(xybots_input_list), "");
    const vt::RunResult r = run({}, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
    EXPECT_EQ(vt::undumped_file_problem("xybots", regions(), "xybots.89.0"), "");
}

TEST(XybotsBoard, InterruptsTheLinkAndTheWindow) {
    std::vector<int> levels;
    std::vector<uint32_t> window;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        // With both sources raised the sound level, 2, wins over the video level, 1; dropping them
        // one at a time gives 2, 1, 0. The level is worked out in atari_update_interrupts, so it
        // is called after each change.
        atari_video_int_state = atari_sound_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(xybots_irq_level());
        atari_sound_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(xybots_irq_level());
        atari_video_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(xybots_irq_level());
        // Bank 0 comes last, so the callback leaves the window on the bank it has after reset.
        for (int bank : {2, 3, 0}) {
            atari_rom_window_set_bank(bank);
            window.push_back(atari_rom_window_r(0));
            window.push_back(atari_rom_window_r(0x6000));  // 00E000: the window repeats
        }
    }}});
    const vt::RunResult r = run({}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)), r.frames_run, 1);
    EXPECT_GE(r.word(0, vt::m68k_level_count(s, 2)), 1);
    // The sound command comes back over the link in the low byte, with the high byte reading 0xFF.
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
    EXPECT_EQ(levels, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(r.word(0, WINDOW_0), bank_marker(0));
    EXPECT_EQ(r.word(0, WINDOW_1), bank_marker(0)) << "bank 0 after reset, every 8 KB";
    EXPECT_EQ(window, (std::vector<uint32_t>{bank_marker(2), bank_marker(2), bank_marker(3), bank_marker(3),
                                             bank_marker(0), bank_marker(0)}));
}

TEST(XybotsBoard, StatusBitTenFlipsOnEveryRead) {
    std::vector<uint32_t> reads;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        // The running program may have read the port any number of times by now, so the toggle is
        // put back to make the first read here a 0.
        xybots_reset_toggle_for_tests();
        for (int i = 0; i < 3; i++) reads.push_back(xybots_special_input_r(0) & 0x400);
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(reads, (std::vector<uint32_t>{0, 0x400, 0}));
}

TEST(XybotsVideo, ObjectPlacementAndColours) {
    struct Case {
        uint16_t word3;
        int32_t x;
    };
    // The position sits in bits 7 to 15, and values from 336 up have 512 taken off: 335 stays, 336
    // becomes -176, 511 becomes -1. The vertical field runs the other way: 512 - 424 is 88, and
    // the result is 8 less, 80.
    const Case cases[] = {{uint16_t(335 << 7), 335}, {uint16_t(336 << 7), -176}, {uint16_t(504 << 7), -8},
                          {uint16_t(505 << 7), -7},  {uint16_t(511 << 7), -1}};
    for (const Case& c : cases) {
        const uint16_t words[4] = {0, 0, uint16_t((512 - 88) << 7), c.word3};
        int32_t x = 0, y = 0;
        xybots_mo_position(words, &x, &y);
        EXPECT_EQ(x, c.x) << c.word3;
        EXPECT_EQ(y, 80);
    }
    // Colours 0x8 to 0xF map in reverse onto 39 down to 32, so 0x8 gives 39 and 0xF gives 32,
    // while 0x5 passes through.
    EXPECT_EQ(xybots_mo_colour(0x0005), 5);
    EXPECT_EQ(xybots_mo_colour(0x0008), 39);
    EXPECT_EQ(xybots_mo_colour(0x000F), 32);
    // x 505-511 shows the object's right part; 504 and below nothing.
    Scene left;
    // 508 means x = -4, so of the object's eight columns the last four land on pixels 0 to 3 and
    // pixel 4 is already black.
    left.object_x = 508;
    left.priority = 0;  // colour-0 tiles lie under it there
    const vt::RunResult r = run(left, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, OBJECT_Y), OBJECT);
    EXPECT_EQ(r.rgb(3, OBJECT_Y + 15), OBJECT);
    EXPECT_EQ(r.rgb(4, OBJECT_Y), 0u);
}

// Priority 3: the colour-1 column shows through the object, the colour-5
// column does not; priority 0 is never covered, 15 by both columns.
TEST(XybotsVideo, CoveredObjectsAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\xybots.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The object straddles both playfield columns: its pixels 0 to 3 lie over the LOW one and 4 to
    // 7 over the HIGH one, so one scene shows the covered and the uncovered case.
    vt::expect_probes(r,
                      {
                          {LOW_X, FIELD_Y, LOW},
                          {HIGH_X + 7, FIELD_Y + 15, HIGH},
                          {OBJECT_X, OBJECT_Y, LOW},
                          {OBJECT_X + 3, OBJECT_Y + 15, LOW},
                          {OBJECT_X + 4, OBJECT_Y, OBJECT},
                          {OBJECT_X + 7, OBJECT_Y + 15, OBJECT},
                          {80, 8, ALPHA},
                          {96, 8, ALPHA_ZERO},
                          {112, 8, 0},
                      },
                      "xybots");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/xybots_golden.png"), "");
    struct Case {
        int priority;
        uint32_t left, right;
    };
    for (const Case& c : {Case{0, OBJECT, OBJECT}, Case{15, LOW, HIGH}}) {
        Scene scene;
        scene.priority = c.priority;
        const vt::RunResult p = run(scene, 3);
        ASSERT_EQ(p.result, 0) << p.output;
        EXPECT_EQ(p.rgb(OBJECT_X, OBJECT_Y), c.left) << c.priority;
        EXPECT_EQ(p.rgb(OBJECT_X + 7, OBJECT_Y + 8), c.right) << c.priority;
    }
}

TEST(XybotsBoard, Ym2151ReachesThePcm) {
    // The lambda returns a value, so it can use EXPECT but not ASSERT. Taking the AC part first
    // keeps a constant offset in the PCM from counting as sound.
    auto loudness = [](bool ym) {
        Scene scene;
        scene.ym2151 = ym;
        const vt::RunResult r = run(scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    EXPECT_LT(loudness(false), 1.0);
    EXPECT_GT(loudness(true), 50.0);
}

TEST(XybotsBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    // All three runs share this directory, so it must outlive them; the EEPROM file written by one
    // is what the next one finds.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    // The program notes what it reads before it stores its own value, so a run without a usable
    // file sees 0xFFFF and only the following run sees EEPROM_VALUE.
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // Cut to 100 bytes, the file is dropped as a whole: the third run sees 0xFFFF again, as on a
    // first start.
    std::filesystem::resize_file(root.nvram_file("xybots"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
