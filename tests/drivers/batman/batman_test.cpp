// Batman on its synthetic scene: the entry, input list and missing-file
// message, the playfield priorities over objects, the row scroll, the latch
// (sound CPU reset, alphanumerics bank), the sample banks, the YM2151
// through the JSA board, and one golden picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "boardvideo/batman.h"
#include "core/romload.h"
#include "drivers/batman.h"
#include "support/batman_scenes.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"

namespace {

using namespace vt::batman;

// The alphanumerics bank is reached through free functions, so it is not tied to one run.
// Resetting before each test keeps a bank set in one from showing in the next.
class BatmanBoard : public ::testing::Test {
protected:
    void SetUp() override { batman_video_reset_for_tests(); }
};

TEST_F(BatmanBoard, EntryStartsAndAMissingFileIsReported) {
    // Start and button 1 share bit 9 of the first port.
    EXPECT_EQ(vt::input_list_problem(batman_input_list, {{0, 0x0200}}), "");
    // Both helpers return a description of the problem, so an empty string is a pass.
    EXPECT_EQ(vt::undumped_file_problem("batman", regions(), "batman.92.3"), "");
}

// A priority-3 tile covers a priority-0 object with pens 1-15, a priority-1
// tile only with pens 1-7; nothing covers a priority-3 object.
TEST_F(BatmanBoard, PlayfieldPrioritiesOverObjects) {
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.png_device_path = "\\batman_golden.png";
    const vt::RunResult r = vt::run_game("batman", regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    const int y = TILE_ROW * 8 + 3;
    // The +1 probes hit pen 3 of the tile and the +6 probes pen 9. In the high column both tile
    // colours show, red and green. In the low column red still covers, but the object's blue
    // replaces green.
    EXPECT_EQ(r.rgb(HIGH_COL * 8 + 1, y), RED);
    EXPECT_EQ(r.rgb(HIGH_COL * 8 + 6, y), GREEN);
    EXPECT_EQ(r.rgb(MIDDLE_COL * 8 + 3, y), BLUE);
    EXPECT_EQ(r.rgb(LOW_COL * 8 + 1, y), RED) << "pen 3 of a priority-1 tile covers";
    EXPECT_EQ(r.rgb(LOW_COL * 8 + 6, y), BLUE) << "pen 9 of a priority-1 tile does not";
    // Same column as the first two probes, but here the object has priority 3, so its blue must
    // replace both tile pens.
    EXPECT_EQ(r.rgb(HIGH_COL * 8 + 1, COVER_ROW * 8 + 3), BLUE);
    EXPECT_EQ(r.rgb(HIGH_COL * 8 + 6, COVER_ROW * 8 + 3), BLUE);
    ASSERT_FALSE(r.png.empty());
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/batman_golden.png"), "");
}

// Pair i of alphanumerics row r applies from line 8r + i + 1.
TEST_F(BatmanBoard, RowScrollFromItsLine) {
    Scene sc;
    sc.row_scroll = true;
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    const vt::RunResult r = vt::run_game("batman", regions(sc), o);
    ASSERT_EQ(r.result, 0) << r.output;
    const int from = 8 * SCROLL_ROW + SCROLL_PAIR + 1;
    EXPECT_EQ(r.rgb(COLUMN_X, from - 1), YELLOW);
    EXPECT_NE(r.rgb(COLUMN_X, from), YELLOW);
    // The column must reappear SCROLL pixels to the left, which shows that it moved and did not
    // just vanish.
    EXPECT_EQ(r.rgb(COLUMN_X - SCROLL, from), YELLOW);
    EXPECT_EQ(r.rgb(COLUMN_X, 20), YELLOW) << "row 0's pair scrolls back to 0";
}

TEST_F(BatmanBoard, LatchBit4HoldsTheSoundCpu) {
    // A clear bit 4 holds the sound CPU in reset, so its counter stays 0; a set bit lets it run,
    // count and play.
    for (uint16_t latch : {uint16_t(0x0000), uint16_t(0x0010)}) {
        SCOPED_TRACE(latch);
        Scene sc;
        sc.latch = latch;
        vt::RunOptions o;
        o.frames = 20;
        o.capture_ranges = {{1, SOUND_COUNTER, SOUND_COUNTER}};
        const vt::RunResult r = vt::run_game("batman", regions(sc), o);
        ASSERT_EQ(r.result, 0) << r.output;
        if (latch & 0x10) {
            EXPECT_NE(r.ram(1, SOUND_COUNTER), 0);
            int peak = 0;
            // Only the second half of the samples is searched, so the tone must still be sounding
            // well after the start.
            for (size_t i = r.pcm.size() / 2; i < r.pcm.size(); i++) peak = std::max(peak, std::abs(int(r.pcm[i])));
            EXPECT_GT(peak, 500) << "the YM2151 tone";
        } else {
            EXPECT_EQ(r.ram(1, SOUND_COUNTER), 0) << "held in reset";
        }
    }
}

TEST_F(BatmanBoard, AlphaBankChangesOnlyWithBits12To14) {
    // No bank can equal -1, so the checks fail if the callback never runs.
    int32_t banks[3] = {-1, -1, -1};
    vt::RunOptions o;
    o.frames = 3;
    o.capture_memory = false;
    o.on_frame = vt::at_frames({{2, [&] {
        batman_latch_w(0, 0x2010);
        banks[0] = batman_alpha_bank();
        // Sets a bank that differs from the latch's 2. The next write, 0x2811, again has 2 in bits
        // 12-14, so the bank must stay 5; reloading it on every write would give 2 x 1024. The
        // last write changes the field to 4 and must take effect. Bit 4 stays set throughout, so
        // the sound CPU is not put in reset.
        batman_set_alpha_bank(5);
        batman_latch_w(0, 0x2811);  // bits 12-14 unchanged
        banks[1] = batman_alpha_bank();
        batman_latch_w(0, 0x4010);
        banks[2] = batman_alpha_bank();
    }}});
    const vt::RunResult r = vt::run_game("batman", regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(banks[0], 2 * 1024);
    EXPECT_EQ(banks[1], 5 * 1024);
    EXPECT_EQ(banks[2], 4 * 1024);
}

TEST_F(BatmanBoard, SampleBanksShareTheirUpperHalf) {
    uint8_t seen[8] = {};
    vt::RunOptions o;
    o.frames = 2;
    o.capture_memory = false;
    o.on_frame = [&] {
        const uint8_t* oki = memory_region_base(MEMREGION_SOUND1);
        // The highest read below is 0xE0100, inside the 0x100000 bytes required here. If the
        // region is missing or too small, seen stays zero and the comparison fails, as no wanted
        // byte is 0.
        if (!oki || memory_region_size(MEMREGION_SOUND1) < 0x100000) return;
        for (int b = 0; b < 4; b++) {
            seen[2 * b] = oki[0x40000 * b + 0x100];
            seen[2 * b + 1] = oki[0x40000 * b + 0x20100];
        }
    };
    const vt::RunResult r = vt::run_game("batman", regions(), o);
    ASSERT_EQ(r.result, 0) << r.output;
    // Each bank is 0x40000 bytes, read 0x100 into its lower and upper halves. Banks 0 and 1 also
    // have the same lower half, 0x11, while banks 2 and 3 have their own.
    const uint8_t want[8] = {0x11, 0x44, 0x11, 0x44, 0x22, 0x44, 0x33, 0x44};
    for (int i = 0; i < 8; i++) EXPECT_EQ(seen[i], want[i]) << "bank " << i / 2 << (i & 1 ? " upper" : " lower");
}

}  // namespace
