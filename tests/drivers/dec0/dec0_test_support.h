// Shared pieces of the dec0 tests: a run of a scene with the scene's RAM
// captured, and the expected colour of a pen of a graphics set.
#pragma once
#include <gtest/gtest.h>

#include "boardlogic/dec0.h"
#include "boardvideo/dec0.h"
#include "support/board_harness.h"
#include "support/dec0_scenes.h"

namespace dec0t {

class Dec0Test : public ::testing::Test {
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

// The colour of pen `pen` of colour code `colour` of graphics set `set`.
inline uint32_t colour(vt::Dec0Map map, int set, int code, int pen) {
    return vt::dec0_colour_rgb(map, vt::dec0_first_colour(map, set) + 16 * code + pen);
}
inline uint32_t std_colour(int set, int code, int pen) { return colour(vt::Dec0Map::STANDARD, set, code, pen); }

}  // namespace dec0t
