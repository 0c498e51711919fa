// The dec0 boards end to end on synthetic scenes: the 68000 program writes
// the palette, playfields, sprites and registers through each map and
// sleeps between frames; its interrupt counts frames and copies the inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/dec0.h"
#include "boardvideo/dec0.h"
#include "core/machine.h"
#include "support/board_harness.h"
#include "support/dec0_scenes.h"

namespace {

using vt::Dec0Map;

class Dec0 : public ::testing::Test {
protected:
    void SetUp() override {
        dec0_reset_state();
        dec0_video_reset_state();
    }
    static vt::RunResult run(const char* game, const vt::Dec0Scene& sc, int frames, vt::RunOptions ro = {}) {
        const vt::Dec0Addresses& a = vt::dec0_addresses(vt::dec0_map_of(game));
        ro.frames = frames;
        ro.capture_ranges.push_back({0, a.ram, a.ram + 0x3FF});
        return vt::run_game(game, vt::dec0_images(game, sc), ro);
    }
};

TEST_F(Dec0, HeavyBarrelSceneDrawsCountsFramesAndReadsInputs) {
    vt::RunOptions ro;
    ro.keys = {{2, vt::VK_LEFT, true}};
    vt::RunResult r = run("hbarrel", vt::Dec0Scene{}, 10, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const vt::Dec0Addresses& a = vt::dec0_addresses(Dec0Map::STANDARD);
    vt::M68kBoardScene s = vt::dec0_board_scene(Dec0Map::STANDARD, {});
    EXPECT_EQ(r.word(0, vt::m68k_level_count(s, 6)), r.frames_run);
    EXPECT_EQ(r.word(0, vt::m68k_exception_count(s)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0xFFFB);  // port 0 left held, port 1
    (void)a;
    auto c = [&](int set, int colour, int pen) {
        return vt::dec0_colour_rgb(Dec0Map::STANDARD, vt::dec0_first_colour(Dec0Map::STANDARD, set) + 16 * colour + pen);
    };
    EXPECT_EQ(r.rgb(100, 100), c(2, 0, 6));
    EXPECT_EQ(r.rgb(36, 52), c(1, 9, 5));
    EXPECT_EQ(r.rgb(44, 52), c(1, 9, 12));
    EXPECT_EQ(r.rgb(9, 9), c(0, 1, 3));
    EXPECT_EQ(r.rgb(14, 14), c(0, 1, 2));
    EXPECT_EQ(r.rgb(142, 142), c(3, 2, 10));
    EXPECT_EQ(r.rgb(152, 152), c(3, 2, 9));
}

}  // namespace
