// The mcr3 board and its sound-board variants end to end.
#include <gtest/gtest.h>

#include <string>

#include "boardlogic/mcr.h"
#include "core/driver.h"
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

constexpr const char* MCR3_GAMES[] = {"tapper", "tappera", "sutapper", "rbtapper", "timber", "destderb",
                                      "destderm", "sarge", "rampage", "rampage2", "powerdrv", "maxrpm"};

TEST(Mcr3, EverySetStarts) {
    for (const char* game : MCR3_GAMES) {
        RunResult r = run(game, McrScene{}, 6);
        EXPECT_EQ(mcr_count(r, mcr_layout(game)), r.frames_run) << game;
        const McrBoard b = mcr_layout(game).board;
        const int base = b == McrBoard::mono ? 48 : 0;
        EXPECT_EQ(r.rgb(20, 20), mcr_colour(b, mcr_standard_palette(b), base + mcr_standard_tile(33))) << game;
    }
}

}  // namespace
