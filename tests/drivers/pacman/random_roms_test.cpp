// The whole program on ROMs of seeded random bytes: whatever the program
// makes of them, the game runs its 600 frames and ends (the sanitizer build
// checks every memory access on the way).
#include <gtest/gtest.h>

#include <random>

#include "core/driver.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

class PacmanRandomRoms : public ::testing::TestWithParam<uint32_t> {};

TEST_P(PacmanRandomRoms, SixHundredFramesRunAndEnd) {
    const int index = find_game("pacman");
    ASSERT_GE(index, 0);
    RegionImages images = blank_regions(game_list[index]);
    std::mt19937 random(GetParam());
    for (auto& [region, bytes] : images)
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    RunOptions o;
    o.frames = 600;
    o.capture_memory = false;
    const RunResult r = run_game("pacman", images, o);
    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_GE(r.frames_run, 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PacmanRandomRoms, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
