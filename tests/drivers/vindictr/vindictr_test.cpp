// Vindicators on its synthetic scene: the entry and its input list, the
// missing-file message, the interrupts and the JSA link, the alpha-margin
// scroll commands (the line they apply from, the vertical rule, rows never
// read), the single-stick tank, the colour-pair shadow, each sound chip
// reaching the PCM, the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/vindictr.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/vindictr.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "support/vindictr_scenes.h"

namespace {

using namespace vt::vindictr;

// Runs a small synthetic 68000 program on the Vindicators board and checks what it leaves in main
// RAM, in the picture, in the PCM and in the EEPROM file. A Scene picks the variations, regions()
// turns it into ROM images, and run() plays them and returns the result that the tests read. Tests
// of live video or interrupt state hook a frame with at_frames, drive the board functions from
// inside the run and compare the collected values once it has ended. A failed start would make
// later readings meaningless, so the result is checked before them.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// The caller's frames and capture_ranges are overwritten; other options, such as the root or the
// frame hook, pass through. Only 0x400 bytes from RAM are captured, so a value read back with
// word() has to lie there.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game("vindictr", regions(scene), ro);
}

TEST(VindictrBoard, EntryStartsAndTheInputListIsSound) {
    // The problem helpers return a description of what is wrong, so an empty string means a pass
    // and a failure prints its own reason.
    EXPECT_EQ(vt::input_list_problem(vindictr_input_list), "");
    EXPECT_EQ(vt::input_list_ports(vindictr_input_list), 6);
    const vt::RunResult r = run({}, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 2);
    EXPECT_EQ(vt::undumped_file_problem("vindictr", regions(), "vindictr.89.3"), "");
}

TEST(VindictrBoard, InterruptsAndTheLink) {
    const vt::RunResult r = run({}, 5);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    // Level 4 comes once a frame; the tolerance of 1 allows for the run starting or ending between
    // a frame and its interrupt.
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 1);
    // Level 6 is the sound side's interrupt, and one command gets one answer, so the count is
    // exactly 1.
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), 1);
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
    EXPECT_EQ(r.word(0, INPUTS) & 0xFF1C, 0xFF1C) << "player 2's word; bit 4 (reads 0) always inverted";
}

TEST(VindictrBoard, InterruptLevels) {
    std::vector<int> levels;
    vt::RunOptions ro;
    // The states are forced inside a running frame, when the machine exists. The sound state wins
    // while both are set (6), the video state alone gives 4, and neither gives 0. If the hook did
    // not run, levels would stay empty and the comparison would fail.
    ro.on_frame = vt::at_frames({{2, [&] {
        atari_video_int_state = atari_sound_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(vindictr_irq_level());
        atari_sound_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(vindictr_irq_level());
        atari_video_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(vindictr_irq_level());
    }}});
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(levels, (std::vector<int>{6, 4, 0}));
}

TEST(VindictrBoard, SingleStickDrivesTheTreads) {
    struct Case {
        uint32_t stick, tread;
    };
    // One stick bit clears two of bits 12-15: 0x1 turns 0xFFFF into 0xCFFF. The diagonals clear
    // one: 0x5 gives 0xDFFF, bit 13 alone. With bits 0 and 1 both set, 0x3 gives the same value as
    // 0x1, so bit 0 wins.
    const Case cases[] = {
        {0x0, 0xFFFF}, {0x1, 0xCFFF}, {0x2, 0x3FFF}, {0x4, 0x9FFF}, {0x8, 0x6FFF},
        {0x5, 0xDFFF}, {0x9, 0xEFFF}, {0x6, 0x7FFF}, {0xA, 0xBFFF}, {0x3, 0xCFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(vindictr_tread_value(0xFFFF, c.stick), c.tread) << c.stick;
}

// A command in alpha row 5 is read at line 40 and applies from line 48 (row
// 0's command sets the scroll back to 0 from line 8).
TEST(VindictrVideo, ScrollCommandAppliesFromTheNextBand) {
    Scene scene;
    scene.scroll_command = true;
    const vt::RunResult r = run(scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {COLUMN_X, 8, FIELD},
                          {COLUMN_X, 40, FIELD},
                          {COLUMN_X, 47, FIELD},
                          {COLUMN_X - COMMAND_SCROLL, 47, 0},
                          {COLUMN_X - COMMAND_SCROLL, 48, FIELD},
                          {COLUMN_X, 48, 0},
                      },
                      "command");
}

// Vertical commands subtract the next band's line (wrapped at 240); rows
// 31 and beyond (the link table) are never read.
TEST(VindictrVideo, VerticalCommandsAndRowsNeverRead) {
    std::vector<int32_t> got;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        // Alpha RAM has 64 words a row and is addressed in bytes, hence the doubling: row 29,
        // column 42 is byte 3796.
        auto put = [](int row, int col, uint16_t v) {
            std::memcpy(vindictr_alpha_ram + (row * 64 + col) * 2, &v, 2);
        };
        put(29, 42, 0x7E00 | 10);
        vindictr_scanline_tick(232);
        got.push_back(vindictr_pf_state().vscroll);
        put(28, 42, 0x7E00 | 10);
        // Row 28's next band starts at 232, so 10 - 232 = -222, which the 9-bit mask turns into
        // 290.
        vindictr_scanline_tick(224);
        got.push_back(vindictr_pf_state().vscroll);
        put(31, 42, 0x7600 | 5);
        put(31, 43, 0x7400 | 3);
        vindictr_scanline_tick(248);
        got.push_back(vindictr_pf_state().hscroll);
        got.push_back(vindictr_pf_state().param0);
        // The words are cleared again so that the rest of the run does not take them as commands.
        put(29, 42, 0), put(28, 42, 0), put(31, 42, 0), put(31, 43, 0);
    }}});
    const vt::RunResult r = run({}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<int32_t>{10, (10 - 232) & 0x1FF, 0, 0}));
}

TEST(VindictrVideo, SceneShadowAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\vindictr.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {80, 80, FIELD},
                          {OBJECT_X, OBJECT_Y, OBJECT},
                          {OBJECT_X + 4, OBJECT_Y, PAIRED},  // pen 1: the other colour of the pair
                          {OBJECT_X + 7, OBJECT_Y + 7, PAIRED},
                          {OBJECT_X + 8, OBJECT_Y, FIELD},
                          {COLUMN_X, 200, FIELD},
                          {80, 8, ALPHA},
                          {96, 8, ALPHA_ZERO},
                          {112, 8, 0},
                      },
                      "vindictr");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/vindictr_golden.png"), "");
}

// In colour 0 the object's ordinary pen still draws, but the half that shows PAIRED in the golden
// scene now leaves FIELD visible.
TEST(VindictrVideo, ColourZeroObjectKeepsThePlayfieldColour) {
    Scene scene;
    scene.object_colour = 0;
    const vt::RunResult r = run(scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(OBJECT_X, OBJECT_Y), OBJECT);
    EXPECT_EQ(r.rgb(OBJECT_X + 5, OBJECT_Y + 3), FIELD);
}

TEST(VindictrBoard, EachSoundChipReachesThePcm) {
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run(scene, 8);
        // EXPECT is used because ASSERT returns without a value, which a lambda returning a number
        // cannot do.
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, pokey;
    ym.ym2151 = true;
    pokey.pokey = true;
    // The scene with neither chip sets the floor: below 1 here, so a level above 50 must come from
    // the chip switched on.
    EXPECT_LT(loudness({}), 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_GT(loudness(pokey), 50.0);
}

TEST(VindictrBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    // Nothing is stored under the fresh root yet, so the program sees a blank word. The same root
    // serves all three runs, which is how the second can find what the first saved.
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    // resize_file throws if the file does not exist, so this step also proves that the earlier
    // runs wrote one. At 100 bytes it is refused, and the third run reads blank again.
    std::filesystem::resize_file(root.nvram_file("vindictr"), 100);
    const vt::RunResult third = run({}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
