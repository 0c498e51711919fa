// Shuuz on its synthetic scene: the entries and their input lists, the
// missing-file message, the scanline interrupt through the video control,
// the trackball's sum and difference, the vblank bit in hblank, the
// latched tile colour, objects of colour 15 and 9 against the playfield,
// the OKIM6295 reaching the PCM, the EEPROM file. One golden picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "boardvideo/shuuz.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "drivers/shuuz.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/probes.h"
#include "support/shuuz_scenes.h"
#include "support/temp_root.h"

namespace {

using namespace vt::shuuz;

// Only the RAM base is set, which is enough for the m68k_*_count helpers to find the counters the
// scene's program keeps there.
vt::M68kBoardScene layout() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}

// Replaces the caller's frames and capture ranges; r.word can then read the first 0x400 bytes of
// RAM. Nothing is checked here, so each test asserts r.result itself before it trusts the rest.
vt::RunResult run(const Scene& scene, int frames, vt::RunOptions ro = {}, const char* game = "shuuz") {
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game(game, regions(scene, game), ro);
}

// Goes through the board's own decoder, so expected colours can be written as the palette words
// the scene uses and compared as 0xRRGGBB.
uint32_t rgb(uint16_t word) {
    uint8_t r, g, b;
    atari_rgb666_decode(word, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

TEST(ShuuzBoard, EntriesStartAndTheInputListsAreSound) {
    EXPECT_EQ(vt::input_list_problem(shuuz_input_list), "");
    EXPECT_EQ(vt::input_list_problem(shuuz2_input_list), "");
    for (const char* game : {"shuuz", "shuuz2"}) {
        const vt::RunResult r = run({}, 3, {}, game);
        ASSERT_EQ(r.result, 0) << game << r.output;
        const vt::M68kBoardScene s = layout();
        EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0) << game;
        // One level 4 interrupt a frame; the margin of 1 allows for a frame cut off at the start
        // or end of the run.
        EXPECT_NEAR(r.word(0, vt::m68k_level_count(s, 4)), r.frames_run, 1) << game;
    }
    EXPECT_EQ(vt::undumped_file_problem("shuuz", regions(), "shuuz.8a.0"), "");
}

TEST(ShuuzBoard, TrackballSumAndDifferenceAndTheHblankBit) {
    std::vector<uint32_t> got;
    int hblank_cleared = 0;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        // The handler keeps a value between reads, so whatever the running program read before
        // this hook must be dropped first.
        shuuz_trackball_reset_for_test();
        // The counters are signed bytes: 127 and -128. Their sum is -1, read as 0xFFFF, and their
        // difference is 255.
        input_port_set_analog(2, 0x7F);
        input_port_set_analog(3, 0x80);
        got.push_back(shuuz_trackball_r(0));
        got.push_back(shuuz_trackball_r(2));
        input_port_set_analog(2, 0x05);
        got.push_back(shuuz_trackball_r(2));  // the second word again: the same difference
        // Reading word 0 takes the inputs afresh and stores the difference for word 2. With 5 and
        // -128 the sum is -123 (0xFF85) and the difference 133 (0x0085). Without this read, word 2
        // would still give 255.
        got.push_back(shuuz_trackball_r(0));
        got.push_back(shuuz_trackball_r(2));
        // With all bits of the port set, a clear bit 11 can only come from the handler.
        input_port_set_value(0, 0xFFFF);
        // Where in the line the hook runs is not fixed, so either branch adds 1 for the right
        // answer. The final count of 1 also shows that the hook ran.
        if (atari_in_hblank()) {
            hblank_cleared += (shuuz_port0_r(0) & 0x0800) == 0;
        } else {
            hblank_cleared += (shuuz_port0_r(0) & 0x0800) != 0;  // outside hblank: as the port reads
        }
    }}});
    const vt::RunResult r = run({}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(got, (std::vector<uint32_t>{0xFFFF, 255, 255, 0xFF85, 0x0085}));
    EXPECT_EQ(hblank_cleared, 1);
}

TEST(ShuuzVideo, TheLatchColoursWrittenTiles) {
    std::vector<uint16_t> colours;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{1, [&] {
        // Tile 5's colour word lies 0x2000 bytes above its tile word. memcpy reads it in the
        // host's byte order, as the video RAM is held.
        auto colour_word = [] {
            uint16_t v;
            std::memcpy(&v, shuuz_pf_ram + 0x2000 + 2 * 5, 2);
            return v;
        };
        const uint16_t start = 0x12AB;
        // Set straight in the RAM, past the write handler, so the colour word has a known value
        // that no latch produced.
        std::memcpy(shuuz_pf_ram + 0x2000 + 2 * 5, &start, 2);
        shuuz_pfram_w(2 * 5, 0x0003);  // no latch: the colour word stays
        colours.push_back(colour_word());
        video_control_w(56, 0x0700);   // latch 1
        video_control_w(20, 0x0080);   // latches on
        shuuz_pfram_w(2 * 5, 0x0003);  // the tile word unchanged: the colour word still takes the latch
        colours.push_back(colour_word());
        video_control_w(20, 0x0000);   // latches off (-1)
        // A different tile word this time, so the write does change the cell and the colour must
        // stay even then.
        shuuz_pfram_w(2 * 5, 0x0004);
        colours.push_back(colour_word());
    }}});
    const vt::RunResult r = run({}, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The latch's 0x07 replaces the high byte only, and the low byte 0xAB survives from the start
    // value. The third entry equals the second because, with the latches off, a write leaves the
    // colour word alone.
    EXPECT_EQ(colours, (std::vector<uint16_t>{0x12AB, 0x07AB, 0x07AB}));
}

TEST(ShuuzVideo, ColourFifteenShowsThePlayfieldAndGoldenPicture) {
    vt::RunOptions ro;
    ro.png_device_path = "\\shuuz.png";
    const vt::RunResult r = run({}, 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // Offsets 0 and 4 of the object lie over colour 0 tiles, 16 and 20 over colour 12 tiles, so
    // its see-through and solid pixels are each tested on both. The last probe is the first pixel
    // right of the 32-pixel block and must be black.
    vt::expect_probes(r,
                      {
                          {BLOCK_X, BLOCK_Y, rgb(FIELD0_RGB)},
                          {BLOCK_X + 31, BLOCK_Y + 31, rgb(FIELD12_RGB)},
                          {OBJECT_X, OBJECT_Y, rgb(FIELD0_RGB)},       // pen 15: the playfield
                          {OBJECT_X + 4, OBJECT_Y, rgb(OBJECT_RGB)},
                          {OBJECT_X + 16, OBJECT_Y + 7, rgb(FIELD12_RGB)},
                          {OBJECT_X + 20, OBJECT_Y, rgb(OBJECT_RGB)},  // colour 15 is not covered
                          {BLOCK_X + 32, BLOCK_Y, 0},
                      },
                      "shuuz");
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/shuuz_golden.png"), "");
}

// The same object in colour 9 swaps two results of the test before: its pen 15 is now drawn in its
// own colour over colour 0, and over colour 12 the tiles hide its solid pixels too.
TEST(ShuuzVideo, ColourNineIsCoveredByHigherPlayfieldColours) {
    Scene scene;
    scene.object_colour = 9;
    const vt::RunResult r = run(scene, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    vt::expect_probes(r,
                      {
                          {OBJECT_X, OBJECT_Y, rgb(PEN15_RGB)},
                          {OBJECT_X + 4, OBJECT_Y, rgb(OBJECT_RGB)},
                          {OBJECT_X + 16, OBJECT_Y, rgb(FIELD12_RGB)},  // colour 12 tiles, whole and opaque
                          {OBJECT_X + 20, OBJECT_Y + 7, rgb(FIELD12_RGB)},
                      },
                      "colour 9");
}

TEST(ShuuzBoard, TheOkiReachesThePcmAndTheEepromSurvivesARun) {
    Scene oki;
    oki.oki = true;
    const vt::RunResult loud = run(oki, 8);
    ASSERT_EQ(loud.result, 0) << loud.output;
    // ac_part takes away the constant level, so a silent but offset output cannot pass as sound.
    EXPECT_GT(vt::rms(vt::ac_part(loud.pcm, loud.pcm.size() / 4)), 50.0);

    // Lives until the end of the test, so both runs work in the same directory and the second can
    // find the file the first left.
    const vt::TempRoot root;
    vt::RunOptions ro;
    ro.root = root.string();
    const vt::RunResult first = run({}, 2, ro);
    ASSERT_EQ(first.result, 0) << first.output;
    // An erased EEPROM reads as all ones. The first run must see that, or the value found by the
    // second would prove nothing.
    EXPECT_EQ(first.word(0, EEPROM_SEEN), 0xFFFF);
    // The two runs differ in this option alone; the scene and the root are the same.
    ro.settings_saved = true;
    const vt::RunResult second = run({}, 2, ro);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, EEPROM_SEEN), 0xFF00 | EEPROM_VALUE);
}

}  // namespace
