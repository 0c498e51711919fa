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

}  // namespace vt
