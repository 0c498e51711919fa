// Pixel probes of a run's picture: a point in the game's coordinates and
// the colour it must show.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board_harness.h"

namespace vt {

struct Probe {
    int x, y;
    uint32_t rgb;
};

// Every probe checked against the picture; a failure names `what`, the
// point and both colours.
inline void expect_probes(const RunResult& r, const std::vector<Probe>& probes, const std::string& what) {
    for (const Probe& p : probes)
        EXPECT_EQ(r.rgb(p.x, p.y), p.rgb) << what << " at " << p.x << "," << p.y << std::hex << " got "
                                          << r.rgb(p.x, p.y) << " want " << p.rgb;
}

// Points of a picture to check: every step_x-th column of [x0, x1) on every
// step_y-th row of [y0, y1).
struct Grid {
    int x0, x1, step_x;
    int y0, y1, step_y;
};

// The picture checked against want(x, y) at every point of the grid; the
// first five differences are reported, naming `what`, the point and both
// colours. Returns how many points differ.
template <typename Want>
int picture_differences(const RunResult& r, const Grid& g, Want want, const std::string& what) {
    int wrong = 0;
    for (int y = g.y0; y < g.y1; y += g.step_y)
        for (int x = g.x0; x < g.x1; x += g.step_x) {
            const uint32_t got = r.rgb(x, y), expected = want(x, y);
            if (got != expected && wrong++ < 5)
                ADD_FAILURE() << what << " at " << x << "," << y << std::hex << " got " << got << " want " << expected;
        }
    return wrong;
}

}  // namespace vt
