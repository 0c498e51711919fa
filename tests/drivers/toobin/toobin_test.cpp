// Toobin' on its synthetic scene: the three entries and the input list, the
// missing-file message, the interrupt levels, the programmable scanline
// interrupt, the JSA link, the brightness rule, the priority tiles (which
// pens cover an object; also past the left edge), the object that ignores
// the scroll, each sound chip reaching the PCM, the EEPROM file. One golden
// picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/toobin.h"
#include "core/driver.h"
#include "core/machine.h"
#include "drivers/toobin.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/temp_root.h"
#include "support/toobin_scenes.h"
#include "video/palette.h"

namespace {

using namespace vt::toobin;

vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

vt::RunResult run(const char* game, const Scene& scene, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(game, scene), ro);
}

TEST(ToobinBoard, EntriesStartAndTheInputListIsSound) {
    EXPECT_EQ(vt::input_list_problem(toobin_input_list, {{0, 0x100}, {0, 0x200}}), "");
    EXPECT_EQ(vt::input_list_ports(toobin_input_list), 3);
    for (const char* name : {"toobin", "toobin2", "toobinp"}) {
        SCOPED_TRACE(name);
        const vt::RunResult r = run(name, {}, 2);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(layout())), 0);
    }
    EXPECT_EQ(vt::undumped_file_problem("toobin2", regions("toobin2"), "toobin2.8a.5"), "");
}

// The line written to FF8340 raises level 1 once a frame; the JSA answers
// the command, raising level 2 once.
TEST(ToobinBoard, InterruptsAndTheLink) {
    vt::RunOptions ro;
    const vt::RunResult r = run("toobin", {}, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = layout();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 1)) + r.word(0, vt::m68k_level_count(s, 3)), r.frames_run, 1);
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 2)) + r.word(0, vt::m68k_level_count(s, 3)), 1);
    EXPECT_EQ(r.word(0, ANSWER), 0xFF00 | SOUND_COMMAND);
    EXPECT_EQ(r.word(0, SPECIAL) & 0x1000, 0x1000) << "service mode off";
}

// Scanline and sound states asked together (3), then one at a time.
TEST(ToobinBoard, InterruptLevels) {
    std::vector<int> levels;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{4, [&] {
        atari_scanline_int_state = atari_sound_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(toobin_irq_level());
        atari_scanline_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(toobin_irq_level());
        atari_sound_int_state = 0;
        atari_scanline_int_state = 1;
        atari_update_interrupts(0);
        levels.push_back(toobin_irq_level());
        atari_scanline_int_state = 0;
        atari_update_interrupts(0);
        levels.push_back(toobin_irq_level());
    }}});
    const vt::RunResult r = run("toobin", {}, 5, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(levels, (std::vector<int>{3, 2, 1, 0}));
}

// Brightness 0 gives 31: a gun of 31 without bit 15 shows 247, with it 255.
// Colours past 575 are not recomputed: colour 600, written while the
// brightness was still 0, stays black.
TEST(ToobinVideo, BrightnessAndThePalette) {
    uint8_t r = 0, g = 0, b = 0;
    toobin_colour(0x7C00, 31, &r, &g, &b);
    EXPECT_EQ(r, 247);
    toobin_colour(0xFC00, 31, &r, &g, &b);
    EXPECT_EQ(r, 255);
    toobin_colour(0x0021, 31, &r, &g, &b);
    EXPECT_EQ(g, 45 * 31 >> 5) << "gun 1: 7 + 38";
    int colour3 = -1, colour600 = -1, bright = -1;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        colour3 = palette_rgb[3 * 3];
        colour600 = palette_rgb[600 * 3];
        bright = toobin_brightness();
    }}});
    const vt::RunResult run1 = run("toobin", {}, 3, ro);
    ASSERT_EQ(run1.result, 0) << run1.output;
    EXPECT_EQ(bright, 31);
    EXPECT_EQ(colour3, 247);
    EXPECT_EQ(colour600, 0);
}

// The palette reads back through the main CPU's map what was written to it.
TEST(ToobinVideo, ThePaletteReadsBackWhatWasWritten) {
    std::vector<int> got;
    vt::RunOptions ro;
    ro.on_frame = vt::poke_and_peek_at(2, 0, 0xC10010, {0x12, 0x34}, 2, got);
    const vt::RunResult r = run("toobin", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<int>{0x12, 0x34}));
}

TEST(ToobinVideo, SceneAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\toobin.png";
    const vt::RunResult r = run("toobin", {}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {80, 80, FIELD},
                          {16, 112, DIM_RED},
                          {96, OBJECT_Y, OVER},      // the priority tile's pen 9 covers the object
                          {100, OBJECT_Y, OBJECT},   // its pens 0-7 do not
                          {104, OBJECT_Y, OBJECT},
                          {111, OBJECT_Y + 15, OBJECT},
                          {FIXED_X, FIXED_Y, OBJECT},
                          {80, 8, ALPHA},
                      },
                      "toobin");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/toobin_golden.png"), "");
}

// Scroll 4: object 0 moves to x 0, object 1 (bit 15) stays; the priority
// tile of column 0 now starts at x -4 and still covers the object there.
TEST(ToobinVideo, ScrollEdgePriorityAndTheFixedObject) {
    Scene scene;
    scene.scroll = 4;
    scene.object_x = 4;
    const vt::RunResult r = run("toobin", scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {0, OBJECT_Y, OVER},
                          {3, OBJECT_Y + 7, OVER},
                          {4, OBJECT_Y, OBJECT},
                          {15, OBJECT_Y + 15, OBJECT},
                          {FIXED_X, FIXED_Y, OBJECT},
                          {FIXED_X - 4, FIXED_Y, 0},
                          {76, 80, FIELD},
                      },
                      "scrolled");
}

// A priority tile is drawn back over the objects with pens 0-7 transparent:
// of a tile holding every pen, pens 8-15 cover object 0 and pens 0-7 let it
// show. Colour 2's pen p has red 31 and green 2p at full intensity, so it
// shows as red 255 and green 7 x 2p + 38 (0 for a gun of 0).
TEST(ToobinVideo, PriorityTilePensEightToFifteenCoverTheObject) {
    Scene scene;
    scene.all_pens = true;
    const vt::RunResult r = run("toobin", scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
            const int pen = x + 8 * (y & 1);
            const uint32_t green = pen ? uint32_t(7 * 2 * pen + 38) : 0;
            const uint32_t want = pen >= 8 ? 0xFF0000 | green << 8 : OBJECT;
            EXPECT_EQ(r.rgb(ALL_PENS_X + x, ALL_PENS_Y + y), want) << "pen " << pen;
        }
}

// The scanline interrupt (line 100) switches the link register between
// chain 0 (object 0) and chain 2 (object 2): the list is captured again from
// that line, so one object shows above it and the other below.
TEST(ToobinVideo, LinkWriteMidFrameRecapturesFromThatLine) {
    Scene scene;
    scene.relink = true;
    const vt::RunResult r = run("toobin", scene, 4);
    ASSERT_EQ(r.result, 0) << r.output;
    const bool zero_above = r.rgb(106, 98) == OBJECT, two_above = r.rgb(RELINK_X, 98) == OBJECT;
    const bool zero_below = r.rgb(106, 106) == OBJECT, two_below = r.rgb(RELINK_X, 106) == OBJECT;
    EXPECT_NE(zero_above, two_above);
    EXPECT_EQ(zero_above, two_below);
    EXPECT_EQ(two_above, zero_below);
}

TEST(ToobinBoard, EachSoundChipReachesThePcm) {
    auto loudness = [](const Scene& scene) {
        const vt::RunResult r = run("toobin", scene, 8);
        EXPECT_EQ(r.result, 0) << r.output;
        return vt::rms(vt::ac_part(r.pcm, r.pcm.size() / 4));
    };
    Scene ym, pokey;
    ym.ym2151 = true;
    pokey.pokey = true;
    EXPECT_LT(loudness({}), 1.0);
    EXPECT_GT(loudness(ym), 50.0);
    EXPECT_GT(loudness(pokey), 50.0);
}

TEST(ToobinBoard, EepromSurvivesARunAndAWrongSizedFileIsIgnored) {
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run("toobin", {}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    ro.settings_saved = true;
    const vt::RunResult second = run("toobin", {}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
    std::filesystem::resize_file(root.nvram_file("toobin"), 100);
    const vt::RunResult third = run("toobin", {}, 2, ro);
    ASSERT_EQ(third.result, 0) << third.output;
    EXPECT_EQ(third.word(0, EEPROM_SEEN), 0xFFFF);
}

}  // namespace
