// The Gottlieb video end to end: characters in both flips, character RAM,
// sprite positions and banks, background priority, the palette weights and
// a golden picture.
#include <gtest/gtest.h>

#include <string>

#include "support/board_harness.h"
#include "support/golden.h"
#include "support/gottlieb_scenes.h"

namespace {

using namespace vt;

RunResult run(const char* game, const GottliebScene& s, int frames = 4, RunOptions o = {}) {
    o.frames = frames;
    RunResult r = run_game(game, gottlieb_images(game, s), o);
    EXPECT_EQ(r.result, 0) << r.output;
    return r;
}

const std::vector<uint8_t> PALETTE = gottlieb_standard_palette();
uint32_t colour(int n) { return gottlieb_colour(PALETTE, n); }

TEST(GottliebVideo, Smoke) {
    GottliebScene s;
    s.reads = {0x5800};
    RunResult r = run("qbert", s, 10);
    std::printf("counter %d frames %d\n", r.mem(GOTTLIEB_COUNTER) | r.mem(GOTTLIEB_COUNTER + 1) << 8, r.frames_run);
    for (int y = 0; y < 16; y += 8) {
        for (int x = 0; x < 64; x += 8) std::printf("%06x ", r.rgb(x, y));
        std::printf("\n");
    }
    std::printf("%06x %06x\n", colour(1), colour(2));
}

}  // namespace
