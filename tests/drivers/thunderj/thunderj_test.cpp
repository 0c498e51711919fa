// ThunderJaws on its synthetic scene: the entry, input list and
// missing-file message, playfield priorities over objects, the strip object,
// the tile bank, the opaque alphanumerics tile 0, the latch and the second
// CPU (held in reset, its view of port 2 and of the first CPU's ROM), the
// YM2151 through the JSA board, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "boardvideo/thunderj.h"
#include "drivers/thunderj.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/thunderj_scenes.h"

namespace {

using namespace vt::thunderj;

class ThunderjBoard : public ::testing::Test {
protected:
    void SetUp() override { thunderj_video_reset_for_tests(); }
};

vt::RunResult run(const Scene& sc, int frames, vt::RunOptions o = {}) {
    o.frames = frames;
    // Bank 1 is one memory for both CPUs: read it through CPU 1's view.
    o.capture_ranges = {{0, RAM, RAM + 0x3FF}, {1, SHARED, SHARED + 0x3FF}};
    return vt::run_game("thunderj", regions(sc), o);
}

TEST_F(ThunderjBoard, EntryStartsAndAMissingFileIsReported) {
    // Each start shares its bit with the player's button 1.
    EXPECT_EQ(vt::input_list_problem(thunderj_input_list, {{1, 0x0100}, {2, 0x0100}}), "");
    EXPECT_EQ(vt::undumped_file_problem("thunderj", regions(), "thunderj.8b.0"), "");
}

// A priority-2 tile covers priority-0 and -1 objects with pens 8-15 only and
// a priority-3 object not at all; an alphanumerics word 0x8000 draws tile 0
// opaque; the second playfield's pen 0 is transparent in bank 0.
TEST_F(ThunderjBoard, PrioritiesStripAndAlphanumerics) {
    vt::RunOptions o;
    o.png_device_path = "\\thunderj_golden.png";
    const vt::RunResult r = run({}, 20, o);
    ASSERT_EQ(r.result, 0) << r.output;
    for (int row : {ROW_P0, ROW_P1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(r.rgb(TILE_COL * 8 + 1, row * 8 + 3), BLUE) << "pen 3 does not cover";
        EXPECT_EQ(r.rgb(TILE_COL * 8 + 6, row * 8 + 3), GREEN) << "pen 9 covers";
    }
    EXPECT_EQ(r.rgb(TILE_COL * 8 + 1, ROW_P3 * 8 + 3), BLUE);
    EXPECT_EQ(r.rgb(TILE_COL * 8 + 6, ROW_P3 * 8 + 3), BLUE);
    EXPECT_EQ(r.rgb(0, STRIP_Y + 2), BLUE) << "the strip starts left of the screen";
    EXPECT_EQ(r.rgb(STRIP_RIGHT, STRIP_Y + 2), BLUE);
    EXPECT_EQ(r.rgb(STRIP_RIGHT + 1, STRIP_Y + 2), 0u);
    EXPECT_EQ(r.rgb(ALPHA_COL * 8 + 3, ALPHA_ROW * 8 + 3), WHITE);
    EXPECT_EQ(r.rgb(PF2_COL * 8, PF2_ROW * 8 + 3), 0u);
    // Both CPUs read the same sound bits; CPU 1 sees CPU 0's 060000.
    EXPECT_EQ(r.word(1, PORT2_CPU1) & 0x1C, r.word(0, PORT2_CPU0) & 0x1C);
    EXPECT_EQ(r.word(0, PORT2_CPU0) & 0x10, 0x10) << "bit 4 inverted";
    EXPECT_EQ(r.word(1, ROM_060000_CPU1), MARK_060000);
    int peak = 0;
    for (size_t i = r.pcm.size() / 2; i < r.pcm.size(); i++) peak = std::max(peak, std::abs(int(r.pcm[i])));
    EXPECT_GT(peak, 500) << "the YM2151 tone";
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/thunderj_golden.png"), "");
}

TEST_F(ThunderjBoard, StripEdgesInEitherOrder) {
    Scene sc;
    sc.strip_right_first = true;
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run(sc, 3, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.rgb(0, STRIP_Y + 2), BLUE);
    EXPECT_EQ(r.rgb(STRIP_RIGHT, STRIP_Y + 2), BLUE);
    EXPECT_EQ(r.rgb(STRIP_RIGHT + 1, STRIP_Y + 2), 0u);
}

// Tile bank 1: pen 0 of second-playfield colour 1 is opaque, and object
// colours move up 1,024 entries.
TEST_F(ThunderjBoard, TileBankOne) {
    Scene sc;
    sc.tile_bank = true;
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run(sc, 3, o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(thunderj_pf2_bank(), 1024);
    EXPECT_EQ(r.rgb(PF2_COL * 8, PF2_ROW * 8 + 3), YELLOW);
    EXPECT_EQ(r.rgb(TILE_COL * 8 + 1, ROW_P3 * 8 + 3), MAGENTA);
}

TEST_F(ThunderjBoard, OkiSampleThroughTheJsa) {
    Scene sc;
    sc.oki = true;
    vt::RunOptions o;
    o.capture_memory = false;
    const vt::RunResult r = run(sc, 20, o);
    ASSERT_EQ(r.result, 0) << r.output;
    int peak = 0;
    for (int16_t v : r.pcm) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 200);
}

// Bit 0 clear on the low byte holds CPU 1; the same write to the upper byte
// only changes nothing.
TEST_F(ThunderjBoard, LatchHoldsTheSecondCpu) {
    struct Case {
        bool upper_only;
        bool runs;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.upper_only);
        Scene sc;
        sc.latch_upper_only = c.upper_only;
        sc.latch = 0x0000;
        vt::RunOptions o;
        o.capture_memory = true;
        const vt::RunResult r = run(sc, 2, o);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(1, ROM_060000_CPU1) == MARK_060000, c.runs);
    }
}

}  // namespace
