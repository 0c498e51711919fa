// Off the Wall on its synthetic scene: the entries, input list and
// missing-file message, the rotated program window and its bank-select
// reads, the object-list fill-up and the status bit of known instructions,
// the 32-bit reply, the playfield with objects in front, the YM2151 through
// the JSA board, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "drivers/offtwall.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/offtwall_scenes.h"

namespace {

using namespace vt::offtwall;

class OfftwallBoard : public ::testing::Test {
protected:
    void SetUp() override { offtwall_board_reset_for_tests(); }
};

vt::RunResult run(const char* game, const Scene& sc, int frames, vt::RunOptions o = {}) {
    o.frames = frames;
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}, {0, LIST, COUNT + 1}};
    return vt::run_game(game, regions(game, sc), o);
}

TEST_F(OfftwallBoard, EntriesStartAndAMissingFileIsReported) {
    // Each start shares its bit with the player's button 1.
    EXPECT_EQ(vt::input_list_problem(offtwall_input_list, {{0, 0x0002}, {0, 0x0200}, {1, 0x0200}}), "");
    for (const char* game : {"offtwall", "offtwalc"}) {
        SCOPED_TRACE(game);
        offtwall_board_reset_for_tests();
        vt::RunOptions o;
        o.capture_memory = false;
        const vt::RunResult r = run(game, {}, 2, o);
        EXPECT_EQ(r.result, 0) << r.output;
        EXPECT_GE(r.frames_run, 2);
    }
    EXPECT_EQ(vt::undumped_file_problem("offtwall", regions("offtwall"), "offtwall.89.5"), "");
}

// Reading 037EC6 rotates the window by 0x4000: offset 0 shows 0x3C000 and
// offset 0x5000 wraps to 0x39000. The count's fill-up and the status bit
// answer only the known instructions; the reply is the stored value.
TEST_F(OfftwallBoard, WindowFillUpStatusAndReply) {
    const vt::RunResult r = run("offtwall", {}, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::M68kBoardScene s = scene();
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(offtwall_rom_bank(), 0x4000);
    EXPECT_EQ(r.word(0, WINDOW_EARLY), MARK_3E000) << "offset 0x6000 from low code: the program word";
    EXPECT_EQ(r.word(0, WINDOW_0), MARK_3C000);
    EXPECT_EQ(r.word(0, WINDOW_5000), MARK_39000);
    EXPECT_EQ(r.word(0, COUNT_SEEN_EARLY), 0x045A) << "no fill-up for other instructions";
    EXPECT_EQ(r.word(0, STATUS_SEEN_EARLY) & 0x100, 0) << "status bit 8 only for 0x5C5E-0xC432";
    EXPECT_EQ(r.word(0, COUNT_SEEN), 0x065A) << "30 + 8 + 8 = 46: two entries appended";
    EXPECT_EQ(r.word(0, STATUS_SEEN) & 0x100, 0x100);
    for (uint32_t e : {4u, 5u}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(r.word(0, LIST + 8 * e), 0xA800);
        EXPECT_EQ(r.word(0, LIST + 8 * e + 2), 0x7870);
        EXPECT_EQ(r.word(0, LIST + 8 * e + 4), 0);
    }
    EXPECT_EQ(uint32_t(r.word(0, REPLY_SEEN)) << 16 | r.word(0, REPLY_SEEN + 2), REPLY_VALUE);
}

TEST_F(OfftwallBoard, AListSumming39IsLeftAlone) {
    Scene sc;
    sc.heights = {8, 8, 8, 8, 7};
    const vt::RunResult r = run("offtwall", sc, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, COUNT_SEEN), 0x055A);
    EXPECT_EQ(r.word(0, LIST + 8 * 5), 0);
}

TEST_F(OfftwallBoard, PlayfieldObjectsAndTheYm2151) {
    vt::RunOptions o;
    o.capture_memory = false;
    o.png_device_path = "\\offtwall_golden.png";
    const vt::RunResult r = run("offtwall", {}, 20, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(BLOCK_COL * 8, BLOCK_ROW * 8 + 2), RED);
    EXPECT_EQ(r.rgb(BLOCK_COL * 8 + 31, BLOCK_ROW * 8 + 31), RED);
    EXPECT_EQ(r.rgb(OBJECT_X, OBJECT_Y), MARK);
    EXPECT_EQ(r.rgb(OBJECT_X + 15, OBJECT_Y + 15), BLUE);
    EXPECT_EQ(r.rgb(OBJECT_X + 16, OBJECT_Y + 15), 0u);
    int peak = 0;
    for (size_t i = r.pcm.size() / 2; i < r.pcm.size(); i++) peak = std::max(peak, std::abs(int(r.pcm[i])));
    EXPECT_GT(peak, 500) << "the YM2151 tone";
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/offtwall_golden.png"), "");
}

}  // namespace
