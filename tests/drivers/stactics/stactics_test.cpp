// The Space Tactics board end to end: the speed latch, the beam's travel,
// arrival and return, the playfield offset under the stick and back to 0,
// the offset reads, the character re-decoding and the per-plane redraws,
// the input list and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/stactics.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "drivers/stactics.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/stactics_scenes.h"

namespace {

using namespace vt;

class Stactics : public ::testing::Test {
protected:
    void SetUp() override { stactics_reset_state(); }
    RunResult run(const StacticsScene& s, int frames = 4, RunOptions ro = {}) {
        ro.frames = frames;
        stactics_reset_state();
        RunResult r = run_game("stactics", stactics_images(s), ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
};

TEST_F(Stactics, SpeedLatchCountsFallingEdges) {
    const struct {
        uint8_t latch;
        int speed;
    } cases[] = {{0x55, 9}, {0xFF, 0}, {0x00, 0}, {0x01, 2}};
    for (const auto& c : cases) {
        stactics_speed_latch_w(0, c.latch);
        EXPECT_EQ(stactics_state().beam_speed, c.speed) << int(c.latch);
    }
}

// At speed 9 the beam goes 135 -> 144 and raises arrive once (cleared, it
// stays clear at 153); from 250 it passes 255 and returns to standby at 0.
TEST_F(Stactics, BeamArrivesOnceAndReturnsToStandby) {
    std::vector<StacticsState> seen;
    int last = -1, set_at = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 1) return;
        last = f;
        seen.push_back(stactics_state());
        if (set_at < 0) {
            stactics_set_beam(135, 9, 0);
            set_at = static_cast<int>(seen.size());
        }
        if (static_cast<int>(seen.size()) == set_at + 1) stactics_shot_flag_clear_w(0, 0);
        if (static_cast<int>(seen.size()) == set_at + 3) stactics_set_beam(250, 9, 0);
    };
    run(StacticsScene{}, 10, ro);
    ASSERT_GT(seen.size(), static_cast<size_t>(set_at + 4));
    EXPECT_EQ(seen[set_at].beam_position, 144);
    EXPECT_EQ(seen[set_at].shot_arrive, 1);
    EXPECT_EQ(seen[set_at + 1].beam_position, 153);
    EXPECT_EQ(seen[set_at + 1].shot_arrive, 0);
    EXPECT_EQ(seen[set_at + 3].beam_position, 0);
    EXPECT_EQ(seen[set_at + 3].shot_standby, 1);
}

// With the move flag on and left and up held the offsets stop at 127 and
// -128 (read back as 255 and 240; 112 and 128 at 0); with the flag off they
// step back toward 0 once a frame.
TEST_F(Stactics, PlayfieldOffsetFollowsTheStickAndReturns) {
    StacticsScene s;
    s.main.pokes = {{0x6016, 1}};
    s.main.reads = {0x9000, 0xA000};
    std::vector<StacticsState> seen;
    int last = -1;
    RunOptions ro;
    ro.keys = {{1, VK_LEFT, true}, {1, VK_UP, true}};
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 1) return;
        last = f;
        seen.push_back(stactics_state());
        if (f == 140) *stactics_move_enable = 0;
    };
    RunResult r = run(s, 145, ro);
    ASSERT_GT(seen.size(), 140u);
    EXPECT_EQ(seen[138].horiz_pos, 127);
    EXPECT_EQ(seen[138].vert_pos, -128);
    const StacticsState end = seen.back();
    EXPECT_EQ(end.horiz_pos, 127 - (static_cast<int>(seen.size()) - 140));
    EXPECT_EQ(end.vert_pos, -128 + (static_cast<int>(seen.size()) - 140));
    stactics_reset_state();
    EXPECT_EQ(stactics_vert_pos_r(0), 112u);
    EXPECT_EQ(stactics_horiz_pos_r(0), 128u);
}

TEST_F(Stactics, VerticalReadAtTheLowerLimit) {
    StacticsScene s;
    s.main.pokes = {{0x6016, 1}};
    RunOptions ro;
    ro.keys = {{1, VK_UP, true}};
    ro.on_frame = [] {};
    run(s, 140, ro);
    EXPECT_EQ(stactics_state().vert_pos, -128);
    EXPECT_EQ(stactics_vert_pos_r(0), 240u);
}

// A changed character is decoded once for all its cells; a colour-nibble
// change of a plane B byte redraws that cell of plane B alone; a palette
// select write of the current value redraws nothing, a new one everything.
TEST_F(Stactics, RedecodeAndPerPlaneRedraws) {
    std::vector<StacticsState> seen;
    int last = -1;
    RunOptions ro;
    ro.on_frame = [&] {
        const int f = current_frame_number();
        if (f == last || f < 1) return;
        last = f;
        seen.push_back(stactics_state());
        const size_t n = seen.size();
        if (n == 8) stactics_chardata_b_w(8 * 0x11 + 3, 0x81);
        if (n == 10) stactics_videoram_b_w(5, 0x21);
        if (n == 12) stactics_palette_w(0, 0);
        if (n == 14) stactics_palette_w(0, 1);
    };
    run(StacticsScene{}, 20, ro);
    ASSERT_GT(seen.size(), 15u);
    EXPECT_EQ(seen[7].decodes, 0);
    EXPECT_EQ(std::vector<int>(seen[7].cells_drawn, seen[7].cells_drawn + 4), (std::vector<int>{0, 0, 0, 0}))
        << "the scene is drawn and settled";
    EXPECT_EQ(seen[8].decodes, 1);
    EXPECT_EQ(seen[8].cells_drawn[0], 100) << "every plane B cell of character 0x11";
    EXPECT_EQ(seen[9].decodes, 0);
    EXPECT_EQ(std::vector<int>(seen[10].cells_drawn, seen[10].cells_drawn + 4), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(seen[12].cells_drawn, seen[12].cells_drawn + 4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(seen[14].cells_drawn, seen[14].cells_drawn + 4),
              (std::vector<int>{1024, 1024, 1024, 1024}));
}

TEST_F(Stactics, InputListEntryAndIrq) {
    RunResult r = run(StacticsScene{}, 10);
    EXPECT_NEAR(r.cpu_mem(0, 0x4000) | r.cpu_mem(0, 0x4001) << 8, r.frames_run, 2) << "one IRQ a frame";
    EXPECT_EQ(input_list_problem(input_ports_stactics, 1), "");
    EXPECT_EQ(input_list_ports(input_ports_stactics), 5);
    EXPECT_NE(game_list[find_game("stactics")]->flags & GAME_SILENT, 0u);
}

TEST_F(Stactics, GoldenPicture) {
    StacticsScene s;
    s.main.pokes = {{0x6016, 1}, {0x6061, 1}, {0x6062, 2}, {0x6063, 3}, {0x6067, 0x0E}, {0x6040, 0}, {0x6030, 0x55}};
    RunOptions ro;
    ro.png_device_path = "\\stactics.png";
    RunResult r = run(s, 6, ro);
    ASSERT_FALSE(r.png.empty()) << r.output;
    EXPECT_EQ(compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/stactics_golden.png"), "");
}

}  // namespace
