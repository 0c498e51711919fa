// The mcr1, mcr2 and journey boards end to end.
#include <gtest/gtest.h>

#include "boardlogic/mcr.h"
#include "support/board_harness.h"
#include "support/mcr_scenes.h"

namespace {

using namespace vt;

RunResult run(const char* game, const McrScene& s, int frames = 8, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, mcr_images(game, s), o);
    EXPECT_EQ(r.result, 0) << game << ": " << r.output;
    return r;
}

TEST(McrSmoke, Runs) {
    for (const char* game : {"solarfox", "tron", "journey"}) {
        McrScene s;
        RunResult r = run(game, s, 10);
        const McrLayout l = mcr_layout(game);
        EXPECT_EQ(mcr_count(r, l), r.frames_run) << game;
        const std::vector<uint8_t> pal = mcr_standard_palette(l.board);
        EXPECT_EQ(r.rgb(20, 20), mcr_colour(l.board, pal, mcr_standard_tile(1 * 32 + 1))) << game;
    }
}

}  // namespace
