// Food Fight on its synthetic scene: the entry, its input list and the
// missing-file message, the interrupts, the analog multiplexer and switch
// port, the playfield (tile bank bit, shifted columns, dirty words, the
// redraw after a palette change), the objects' wrap at the right edge, the
// resistor palette, a POKEY tone, and one golden picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardlogic/foodf.h"
#include "boardlogic/nibble_nvram.h"
#include "boardvideo/foodf.h"
#include "drivers/foodf.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/foodf_scenes.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"

namespace {

using namespace vt::foodf;

// Board registers and NVRAM live outside the test objects, so both are cleared before each test;
// otherwise one test's writes would carry into the next.
class FoodfBoard : public ::testing::Test {
protected:
    void SetUp() override {
        foodf_board_reset_for_tests();
        nibble_nvram_reset_for_tests();
    }
};

// The frame count and capture range given here replace whatever the caller put in the options.
// Only the first 0x400 bytes of RAM are captured, so results that a scene stores must lie within
// them.
vt::RunResult run(const vt::M68kBoardScene& s, int frames, vt::RunOptions o = {}) {
    o.frames = frames;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}};
    return vt::run_game("foodf", regions(s), o);
}

TEST_F(FoodfBoard, EntryStartsAndAMissingFileIsReported) {
    EXPECT_EQ(vt::input_list_problem(foodf_input_list), "");
    EXPECT_EQ(vt::undumped_file_problem("foodf", default_regions(), "foodf.8a.0"), "");
}

// Four level-1 interrupts a frame, one level-2 after the last of them; a
// select at offset 6 reads port 0, at offset 0 port 3.
TEST_F(FoodfBoard, InterruptsAnalogChannelsAndSwitches) {
    vt::M68kBoardScene s = scene();
    // The port is 3 - offset / 2: offset 6 selects port 0, offset 0 port 3 and offset 4 port 1.
    // Each copy follows its select because the choice holds until the next one.
    s.steps.push_back(vt::m68k_write_w(ANALOG_SELECT + 6, 0));
    s.steps.push_back(vt::m68k_copy_w(ANALOG + 6, RAM + 0x110));
    s.steps.push_back(vt::m68k_write_w(ANALOG_SELECT + 0, 0));
    s.steps.push_back(vt::m68k_copy_w(ANALOG + 0, RAM + 0x112));
    // No new select comes before this read, so it must return port 3 again although its own offset
    // differs.
    s.steps.push_back(vt::m68k_copy_w(ANALOG + 2, RAM + 0x114));
    s.steps.push_back(vt::m68k_write_w(ANALOG_SELECT + 4, 0));
    s.steps.push_back(vt::m68k_copy_w(ANALOG + 6, RAM + 0x116));
    vt::RunOptions o;
    // Each port holds a different value, so a result names the port it came from: 0x11 for port 0,
    // 0x44 for port 3.
    o.dips = {{0, 0xFF, 0x11}, {1, 0xFF, 0x22}, {2, 0xFF, 0x33}, {3, 0xFF, 0x44}};
    const vt::RunResult r = run(s, 4, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    const int level1 = r.word(0, vt::m68k_level_count(s, 1)), level2 = r.word(0, vt::m68k_level_count(s, 2));
    // The run may end partway through a frame, so each count may be off by one frame's worth: four
    // for level 1, one for level 2.
    EXPECT_NEAR(level1, 4 * r.frames_run, 4);
    EXPECT_NEAR(level2, r.frames_run, 1);
    // This word holds the level-1 count as level 2 found it. A level 2 arriving between two level
    // 1s would leave a remainder.
    EXPECT_EQ(r.word(0, LEVEL1_SEEN) % 4, 0) << "level 2 follows the frame's fourth level 1";
    EXPECT_EQ(r.word(0, LEVEL1_SEEN), 4 * level2);
    EXPECT_EQ(r.word(0, RAM + 0x110) & 0xFF, 0x11);
    EXPECT_EQ(r.word(0, RAM + 0x112) & 0xFF, 0x44);
    EXPECT_EQ(r.word(0, RAM + 0x114) & 0xFF, 0x44) << "every even offset reads the selected channel";
    EXPECT_EQ(r.word(0, RAM + 0x116) & 0xFF, 0x22);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)) & 0xFF, 0xFF) << "switch port: nothing pressed, service off";
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0);
}

TEST_F(FoodfBoard, PlayfieldObjectsAndPalette) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    const vt::RunResult r = vt::run_game("foodf", default_regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(tile_x(BLOCK_COL), tile_y(BLOCK_ROW)), RED);
    // The first and last pixels of a square of four by four tiles, so a shifted or shortened block
    // fails one of the two.
    EXPECT_EQ(r.rgb(tile_x(BLOCK_COL + 3) + 7, tile_y(BLOCK_ROW + 3) + 7), RED);
    EXPECT_EQ(r.rgb(tile_x(BLOCK_COL - 1) + 7, tile_y(BLOCK_ROW)), 0u) << "column 4 is drawn at x 40";
    EXPECT_EQ(r.rgb(tile_x(HIGH_COL) + 3, tile_y(HIGH_ROW) + 3), GREEN) << "bit 15: tile 257";
    EXPECT_EQ(r.rgb(tile_x(BIT14_COL) + 3, tile_y(HIGH_ROW) + 3), GREEN) << "bit 14 ignored";
    // Palette word 0xFF: (255, 255, 222).
    EXPECT_EQ(r.rgb(EDGE_OBJECT_X + 5, EDGE_OBJECT_Y + 8), OBJECT);
    EXPECT_EQ(r.rgb(EDGE_OBJECT_X, EDGE_OBJECT_Y), MARK);
    // The object is 16 pixels wide, so its copy ends at x - 256 + 15; the next probe, one pixel
    // further, must be background.
    EXPECT_EQ(r.rgb(EDGE_OBJECT_X - 256 + 8, EDGE_OBJECT_Y + 8), OBJECT) << "also drawn at x - 256";
    EXPECT_EQ(r.rgb(EDGE_OBJECT_X - 256 + 16, EDGE_OBJECT_Y + 8), 0u);
    // MARK is the object's top left pixel, so mirroring moves it to column 15 of the same line.
    EXPECT_EQ(r.rgb(FLIPPED_OBJECT_X + 15, FLIPPED_OBJECT_Y), MARK) << "bit 15 mirrors";
    EXPECT_EQ(r.rgb(FLIPPED_OBJECT_X, FLIPPED_OBJECT_Y), OBJECT);
}

// A write of the same word marks nothing; a word changed behind the board's
// back shows only once a palette change has every word redrawn.
TEST_F(FoodfBoard, DirtyWordsAndTheRedrawAfterAPaletteChange) {
    // A byte offset into the playfield; the dirty flags are indexed by word, hence the halving
    // below.
    const uint32_t at = word_at(BLOCK_COL, BLOCK_ROW) - PLAYFIELD;
    for (bool palette_change : {false, true}) {
        SCOPED_TRACE(palette_change);
        // SetUp runs once for the whole test, so the second pass needs its own reset.
        foodf_board_reset_for_tests();
        // -2 is neither of the expected flag values, so the checks also fail if the frame callback
        // never runs.
        int same = -2, changed = -2;
        vt::RunOptions o;
        o.frames = 5;
        o.capture_memory = false;
        o.on_frame = vt::at_frames({{2, [&] {
                                        foodf_playfield_w(at, 0x0101);
                                        same = foodf_playfield_dirty(int(at / 2));
                                        foodf_playfield_w(at + 2, 0x0102);
                                        changed = foodf_playfield_dirty(int(at / 2 + 1));
                                        // The neighbour gets its old word back, so its redraw
                                        // leaves the picture as it was.
                                        foodf_playfield_w(at + 2, 0x0101);
                                        const uint16_t blank = 0;
                                        // Copying past the write handler clears the word without
                                        // marking it. The screen keeps the red tile until
                                        // something else forces a redraw.
                                        std::memcpy(foodf_playfield + at, &blank, 2);
                                        // Byte offset 80 is palette word 40. The block's lower
                                        // rows stay red afterwards, so what the test sees comes
                                        // from the redraw and not from a changed block colour.
                                        if (palette_change) foodf_palette_w(2 * 40, 0x01);
                                    }}});
        const vt::RunResult r = vt::run_game("foodf", default_regions(), o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(same, 0);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(r.rgb(tile_x(BLOCK_COL), tile_y(BLOCK_ROW)), palette_change ? 0u : RED);
        // The word below was never touched, so it must be red in both passes, even after
        // everything is drawn again.
        EXPECT_EQ(r.rgb(tile_x(BLOCK_COL), tile_y(BLOCK_ROW + 1)), RED);
    }
}

TEST_F(FoodfBoard, ThirdPokeyToneAtItsPeriod) {
    vt::M68kBoardScene s = scene();
    // POKEY registers sit on successive words: offset 0 is the first channel's divider and offset
    // 2 its control, where 0xAF means a pure tone at full volume.
    s.steps.push_back(vt::m68k_write_w(POKEY3 + 0, 0x10));
    s.steps.push_back(vt::m68k_write_w(POKEY3 + 2, 0xAF));
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run(s, 30, o);
    ASSERT_EQ(r.result, 0) << r.output;
    const size_t skip = size_t(r.pcm_rate) / 10;
    // This also guards the subtraction below: with fewer samples than skip, the unsigned size
    // would wrap round.
    ASSERT_GT(r.pcm.size(), skip * 3);
    // The 600 kHz clock is divided by 28, then by 0x10 + 1 = 17, and halved because the output
    // flips once per count: about 630.3 Hz. A divider off by one would miss by about 6 percent,
    // well outside the 1 percent allowed.
    const double hz = 600000.0 / (2 * 17 * 28);
    const double period = vt::mean_period(vt::ac_part(r.pcm, skip), 0, r.pcm.size() - skip);
    EXPECT_NEAR(r.pcm_rate / period, hz, hz * 0.01);
}

// This uses the same default scene and frame count as the pixel probes above, so a mismatch here
// while those pass points to a part of the picture they do not sample.
TEST_F(FoodfBoard, GoldenPicture) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\foodf_golden.png";
    const vt::RunResult r = vt::run_game("foodf", default_regions(), o);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/foodf_golden.png"), "");
}

}  // namespace
